// What this login session knows of the referral programme: who referred the player, the join ladder's statuses, and
// what the player's own claims changed since the last configuration. The back end owns the ladders; a new login clears
// all of it. Also the single-flight gate that every referral request goes through.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "backend/push/logic/referral_config_refresh.h"
#include "backend/records/referral_config_body.h"

namespace game {

struct ReferralInviteMissionState {
    int PendingClaimCount = 0;
    std::optional<int> CompletedFriendCount;
    bool operator==(const ReferralInviteMissionState&) const = default;
};

class ReferralSession {
public:
    static ReferralSession& Current();

    const std::optional<ReferredByDto>& ReferredBy() const { return _referredBy; }
    bool IsReferred() const { return _referredBy.has_value(); }
    void ApplyReferredBy(const std::optional<ReferredByDto>& referredBy) {
        if (referredBy) _referredBy = referredBy;
    }
    void ClearReferredBy() { _referredBy.reset(); }

    void ApplyMissionStatus(const std::string& code, const std::string& status);
    void ApplyMilestoneStatus(const std::string& code, const std::string& status);
    void ApplyInviteMissionState(const std::string& code, ReferralInviteMissionState state);
    std::optional<std::string> TryGetMissionStatus(const std::string& code) const;
    std::optional<std::string> TryGetMilestoneStatus(const std::string& code) const;
    std::optional<ReferralInviteMissionState> TryGetInviteMissionState(const std::string& code) const;

    const std::map<std::string, std::string>& MissionStatusByCode() const { return _missionStatusByCode; }
    const std::map<std::string, std::string>& MilestoneStatusByCode() const { return _milestoneStatusByCode; }
    const std::map<std::string, ReferralInviteMissionState>& InviteMissionStateByCode() const {
        return _inviteMissionStateByCode;
    }

    void ClearInviteMissionStates() { _inviteMissionStateByCode.clear(); }
    void Clear();

private:
    std::optional<ReferredByDto> _referredBy;
    std::map<std::string, std::string> _missionStatusByCode;
    std::map<std::string, std::string> _milestoneStatusByCode;
    std::map<std::string, ReferralInviteMissionState> _inviteMissionStateByCode;
};

// An accepted configuration is the authority on attribution and on the join ladder.
struct ReferralConfigSessionHydrator {
    static void Apply(const ReferralConfigBody* body, ReferralSession* session);
    static void Apply(const ReferralConfigBody& body) { Apply(&body, &ReferralSession::Current()); }
};

// One request at a time per endpoint, and never held for longer than 12 s.
class ReferralSubmitGate {
public:
    static constexpr double HardCapSeconds = 12.0;

    bool IsInFlight() const { return _inFlight; }
    bool TryBegin(double nowSeconds);
    void Complete() { _inFlight = false; }
    bool ExpireIfStale(double nowSeconds);

private:
    bool _inFlight = false;
    double _beganAt = 0;
};

// The logic's trace lines, which go nowhere unless a sink is installed.
struct ReferralLogicTrace {
    static std::function<void(const std::string&)>& Sink();
    static void Trace(const std::string& message) {
        if (Sink()) Sink()(message);
    }
};

// The flows' own lines in the log.
struct ReferralFlowLog {
    static void Trace(std::string_view message);
};

}  // namespace game
