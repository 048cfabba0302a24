// The two tabs of the referral centre, built from one configuration answer over the screen's settings: the join rows,
// the activity ladder, the invite rows and the invited friends, each reward a chip with its icon and name. Also what a
// referred player's progress tells analytics after a battle.
#pragma once

#include <functional>
#include <optional>

#include "backend/records/referral_config_body.h"
#include "referral/logic/referral_session.h"
#include "referral/referral_center_config.h"
#include "telemetry/logic/analytic.h"

namespace game {

using ReferralAvatarResolver = std::function<engine::Picture(const std::string& spriteKey)>;

struct ReferralRewardChipBuilder {
    static std::vector<ReferralRewardEntry> Build(const std::vector<JoinMissionRewardDto>& rewardItems,
                                                  const ReferralCenterConfig* config);
};

struct ReferralJoinRewardsTabBuilder {
    static ReferralJoinRewardsTab Build(const ReferralConfigBody* body, const ReferralCenterConfig* config);
    static std::optional<std::string> TitleKeyFor(const ReferralCenterConfig* config, const std::string& missionCode);
};

struct ReferralInviteFriendsTabBuilder {
    static constexpr char TowerItemType[] = "TOWER";
    static ReferralInviteFriendsTab Build(const ReferralConfigBody* body, const ReferralCenterConfig* config,
                                          const ReferralAvatarResolver& avatarResolver = {});
    static std::optional<std::string> TitleKeyFor(const ReferralCenterConfig* config, const std::string& missionCode);
};

struct ReferralInviteRowOverlay {
    static ReferralMissionRow Apply(const ReferralMissionRow& authored,
                                    const std::optional<ReferralInviteMissionState>& state);
};

struct ReferralInviteeProgressReporter {
    static constexpr int FirstMilestoneLevel = 11, SecondMilestoneLevel = 25;
    // Used in place of the account's saved referred flag and of the analytics when set.
    static std::function<bool()>& PersistedReferred();
    static std::function<void(Analytic event, int level)>& Analytics();
    static void Report(int level, bool isVictory, bool isFirstCompletion);
};

}  // namespace game
