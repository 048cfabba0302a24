// An invite travels as a store link whose referrer carries the inviter's code, and as a line with the code itself.
// These build that text, find the code again in the referrer text that comes with the install, decide whether to submit
// it, read the player's own code from a configuration, and decide when to fetch that code in the background.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend/records/referral_config_body.h"
#include "referral/logic/referral_wire.h"

namespace game {

struct ReferralReferrerParam {
    static constexpr char Key[] = "ref_code";
    static std::string Encode(std::string_view code);
};

struct ReferralInstallReferrerParser {
    static constexpr char EncodedEquals[] = "%3D";
    static constexpr char PairSeparator = '&';
    static constexpr char KeyValueSeparator = '=';
    static std::optional<std::string> TryParseCode(std::string_view referrerUrl);
    static std::string Unescape(std::string_view value);  // percent-decoding that never fails
};

// What an invite code looks like, so that a referrer from outside that holds anything else is never sent on: the
// letters and digits of the Latin alphabet and the marks - _ . ~, which a share link carries as they are (Encode), and
// no more of them than the join panel's code field takes.
struct ReferralCodeShape {
    static constexpr std::size_t MaxLength = 24;
    static bool Fits(std::string_view code);
};

struct ReferralInstallReferrerPolicy {
    static constexpr int MaxAttempts = 3;
    enum class Verdict { Consume = 0, Retry = 1 };
    static bool ShouldSubmit(bool consumed, int attempts, bool sessionSaysReferred, bool hasCode);
    static Verdict Decide(ReferralEnterCodeOutcome outcome, bool epochStale);
    static bool AttemptsExhausted(int attempts) { return attempts >= MaxAttempts; }
};

struct ReferralOwnCode {
    static std::optional<std::string> FromConfigBody(const ReferralConfigBody* body);
};

class ReferralOwnCodeWarmup {
public:
    static constexpr double EntryDeferralSeconds = 2.0;
    bool ShouldFetch(bool hasOwnCode, int currentEpoch, bool isReachable) const {
        if (hasOwnCode || !isReachable) return false;
        return !_attemptedEpoch || *_attemptedEpoch != currentEpoch;
    }
    void MarkAttempted(int epoch) { _attemptedEpoch = epoch; }

private:
    std::optional<int> _attemptedEpoch;
};

struct ReferralShareLabels {
    std::string Android, Ios, Code, CodeHint;  // translated already
};

struct ReferralSharePackage {
    static constexpr char LineSeparator = '\n';
    static constexpr std::string_view ReferrerMarkers[] = {"&referrer=", "?referrer="};

    static std::string Build(std::string_view caption, std::string_view code, std::string_view androidPackageId,
                             std::string_view playStoreUrlFormat, std::string_view appStoreUrl,
                             const ReferralShareLabels& labels);
    static std::string PlayLink(std::string_view code, std::string_view androidPackageId,
                                std::string_view playStoreUrlFormat);
    static std::string Join(std::string_view left, std::string_view right);
    static std::string WithoutReferrer(std::string_view link);
};

}  // namespace game
