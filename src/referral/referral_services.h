// The referral programme's calls to the back end: the configuration, a friend's code, the three claims (asked of the
// economy port, which sends them in either mode) and the badge's poll of the home answer. Each endpoint carries one
// request at a time, gives up after 12 s, and drops an answer that belongs to an earlier login. A service settles its
// own state whatever happens on screen; the screen's callback is handed in owned by the screen, so it is skipped once
// that screen has gone.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/records/referral_records.h"
#include "base/event.h"
#include "referral/logic/referral_session.h"
#include "referral/logic/referral_wire.h"
#include "referral/referral_center_config.h"

namespace game {

NAMED_ENUM(ReferralConfigOutcome, Success, SessionExpired, Unknown, NoResponse);

struct ReferralConfigResult {
    ReferralConfigOutcome Outcome = ReferralConfigOutcome::Unknown;
    std::optional<ReferralConfigResponse> Response;
    bool IsOk() const { return Outcome == ReferralConfigOutcome::Success && Response.has_value(); }
    std::string ToString() const;
};

struct ReferralConfigService {
    static ReferralSubmitGate& Gate();
    static bool TryFetch(std::function<void(ReferralConfigResult)> onResult);
    static void Fetch(std::function<void(ReferralConfigResult)> onResult) { TryFetch(std::move(onResult)); }
    static bool IsInFlight() { return Gate().IsInFlight(); }
    static std::optional<ReferralConfigResponse>& Last();
    static void ClearLast() { Last().reset(); }
    static void PersistOwnCode(const ReferralConfigBody* body);
    static std::function<void(const std::string&)>& OwnCodePersister();
};

// Every configuration answer goes through here, whether fetched or carried by the state push.
struct ReferralConfigAcceptance {
    static bool Accept(const ReferralConfigResponse* body, int epoch, std::int64_t seq);
    static base::Event<const ReferralConfigResponse&>& OnAccepted();
};

struct ReferralConfigCacheFlag {
    static std::function<bool()>& Reader();
    static bool IsOn() { return Reader() && Reader()(); }
    static void Reset();
};

struct ReferralPushRunningProbe {
    static std::function<bool()>& Reader();
    static bool IsRunning() { return Reader() && Reader()(); }
    static void Reset();
};

// Whether the badge is fed by the configuration that rides on the user-state push, and not fetched: so where the
// cache flow is switched on, the device is the authority and the push runs (ReferralBadgeSourceRule).
struct ReferralBadgeChannel {
    static bool FromConfig();
};

// The two built tabs that the centre and its panels share.
struct ReferralRuntimeData {
    static const std::optional<ReferralJoinRewardsTab>& JoinRewards();
    static const std::optional<ReferralInviteFriendsTab>& InviteFriends();
    static void SetJoinRewards(std::optional<ReferralJoinRewardsTab> tab);
    static void SetInviteFriends(std::optional<ReferralInviteFriendsTab> tab);  // and keeps its code
    static bool HasData() { return JoinRewards() || InviteFriends(); }
    static void Clear();
    // Where the code of a new invite tab is kept; the account's row when none is set.
    static std::function<void(const std::string&)>& CodePersister();
    static void Reset();  // the store again
};

// The account's referred flag; the hooks stand in for its row when set.
struct ReferralAttributionStore {
    static void Remember(bool isReferred);
    static bool IsReferredPersisted();
    static std::function<void(bool)>& Persister();
    static std::function<bool()>& Reader();
    static void Reset();  // the store again
};

struct ReferralEmptyTabs {
    static ReferralJoinRewardsTab JoinRewards(const ReferralCenterConfig* config);
    static ReferralInviteFriendsTab InviteFriends(const ReferralCenterConfig* config);
};

// ---- Code entry and claims ----

struct ReferralEnterCodeResult {
    ReferralEnterCodeOutcome Outcome = ReferralEnterCodeOutcome::Unknown;
    std::optional<ReferredByDto> ReferredBy;
    std::vector<JoinMissionUpdateDto> JoinMissionsUpdated;
    bool IsOk() const { return Outcome == ReferralEnterCodeOutcome::Success; }
    std::string ToString() const;
};

struct ReferralClaimResult {
    ReferralClaimOutcome Outcome = ReferralClaimOutcome::Unknown;
    bool Granted = false;
    std::optional<PendingRewardDto> PendingReward;
    std::string MissionCode;
    bool IsOk() const { return Outcome == ReferralClaimOutcome::Success; }
    std::string ToString() const;
};

struct ReferralActivityClaimResult {
    ReferralActivityClaimOutcome Outcome = ReferralActivityClaimOutcome::Unknown;
    bool Granted = false;
    std::optional<PendingRewardDto> PendingReward;
    std::string MilestoneCode;
    bool IsOk() const { return Outcome == ReferralActivityClaimOutcome::Success; }
    std::string ToString() const;
};

struct ReferralInviteMissionClaimResult {
    ReferralInviteClaimOutcome Outcome = ReferralInviteClaimOutcome::Unknown;
    std::string MissionCode;
    int ClaimCountSent = 0;
    std::string EchoedRequestUuid;
    std::vector<JoinMissionRewardDto> DisplayReward;
    std::optional<PendingRewardDto> PendingReward;
    std::optional<InviteMissionStateDto> MissionState;
    bool IsSettled() const { return ReferralInviteClaimErrors::IsFinalPaidAnswer(Outcome); }
    std::string ToString() const;
};

struct ReferralEnterCodeService {
    static ReferralSubmitGate& Gate();
    static void EnterCode(const std::string& rawCode, std::function<void(ReferralEnterCodeResult)> onResult);
    static bool IsInFlight() { return Gate().IsInFlight(); }
};

struct ReferralClaimService {
    static ReferralSubmitGate& Gate();
    static bool TryClaim(const std::string& missionCode, std::function<void(ReferralClaimResult)> onResult);
    static bool IsInFlight() { return Gate().IsInFlight(); }
};

struct ReferralActivityClaimService {
    static ReferralSubmitGate& Gate();
    static bool TryClaim(const std::string& milestoneCode, std::function<void(ReferralActivityClaimResult)> onResult);
    static bool IsInFlight() { return Gate().IsInFlight(); }
};

struct ReferralInviteMissionClaimService {
    static ReferralSubmitGate& Gate();
    static bool TryClaim(const std::string& missionCode, int claimCount, const std::string& requestUuid,
                         std::function<void(ReferralInviteMissionClaimResult)> onResult);
    static bool IsInFlight() { return Gate().IsInFlight(); }
};

struct ReferralBadgeService {
    static ReferralSubmitGate& Gate();
    static bool TryRefresh();
    static bool IsInFlight() { return Gate().IsInFlight(); }
};

bool ReferralDeviceIsReachable();

}  // namespace game
