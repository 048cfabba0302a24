// What ties the referral programme to the rest of the game: the code that comes with the install, the own code fetched
// in the background when the main menu shows, the text that goes with every share, and the reset of everything that
// belongs to one login when another begins.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "referral/referral_center_config.h"
#include "referral/referral_services.h"
#include "telemetry/logic/analytic.h"

namespace platform {
class InstallReferrerPort;
}

namespace game {

// Once a launch, after sign-in: the referrer of the install is submitted as if typed, at most three times over
// launches.
struct ReferralInstallFlow {
    // Where it reads the referrer, how it submits the code, whether the device is online and where it reports; each
    // is the game's own while unset.
    struct Hooks {
        std::function<platform::InstallReferrerPort*()> Source;
        std::function<void(const std::string&, std::function<void(ReferralEnterCodeResult)>)> Submitter;
        std::function<bool()> Reachable;
        std::function<void(Analytic)> Analytics;
    };
    static Hooks& Collaborators();
    static void RunOnce();
    static void Reset();  // the defaults again, and it may run once more
};

struct ReferralOwnCodeWarmupTrigger {
    static void TryWarmUp();
    static bool HasOwnCode();
    static bool DeviceIsReachable();
};

struct ReferralShareText {
    static std::function<std::string(std::string_view)>& Localizer();  // the texts' own lookup while unset
    static std::function<std::string()>& PersistedCode();              // the account's row while unset
    static void Reset();
    static std::optional<std::string> ResolveCode();
    static std::optional<std::string> Build(const ReferralCenterConfig* config, std::string_view captionKey);
    static std::optional<std::string> Build(const ReferralCenterConfig* config, std::string_view captionKey,
                                            const std::optional<std::string>& code);
    static std::optional<std::string> ForResultScreen(const ReferralCenterConfig* config);
    static std::optional<std::string> ForResultScreen() { return ForResultScreen(ReferralCenterConfig::Shared()); }
};

struct ReferralLoginReset {
    static void ClearForNewLoginSession();
};

}  // namespace game
