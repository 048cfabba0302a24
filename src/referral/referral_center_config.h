// The referral screens' settings, authored in content/Configs/ReferralCenterConfig.json: the rows that the back end's
// ladders are laid over, the catalog that gives every item code an icon and a name, the share text's links and keys,
// and the streak invitation's thresholds. The same records carry the tabs that are built from each answer.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/player/reward_list.h"
#include "engine/assets/picture.h"

namespace game {

NAMED_ENUM(ReferralRewardState, Claimed, Claimable, Locked);  // not the order of the milestone visuals
NAMED_ENUM(ReferralFriendStage, CompletedLevel1, CompletedLevel11, CompletedLevel25, JustJoined);

struct ReferralRewardEntry {
    RewardList Type = RewardList::CURRENCY_NECTAR;  // for an icon when Icon is empty
    int Amount = 0;
    engine::Picture Icon;
    std::string Label;  // a text key, or free text
    float IconScale = 1;
    FIELDS(Type, Amount, Icon, Label, IconScale);
};

struct ReferralRewardCatalogEntry {
    std::string ItemCode;
    RewardList Type = RewardList::CURRENCY_NECTAR;
    engine::Picture Icon;
    std::string Label;
    float IconScale = 1;
    FIELDS(ItemCode, Type, Icon, Label, IconScale);
};

struct ReferralMissionRow {
    std::string TitleText;
    std::string MissionCode;
    std::vector<ReferralRewardEntry> Rewards;
    ReferralRewardState State = ReferralRewardState::Locked;
    bool ShowRatio = false;
    int RatioCurrent = 0, RatioTotal = 0;
    int StackCount = 0;
    bool ShowNotification = false;
    FIELDS(TitleText, MissionCode, Rewards, State, ShowRatio, RatioCurrent, RatioTotal, StackCount, ShowNotification);
};

struct ReferralMilestoneEntry {
    int Points = 0;
    std::string MilestoneCode;
    ReferralRewardState Status = ReferralRewardState::Locked;
    bool Claimed = false;
    engine::Picture TowerBadge;
    std::vector<ReferralRewardEntry> Rewards;
    FIELDS(Points, MilestoneCode, Status, Claimed, TowerBadge, Rewards);
};

struct ReferralInvitedFriendEntry {
    std::string DisplayName;
    engine::Picture Avatar;
    ReferralFriendStage Stage = ReferralFriendStage::JustJoined;
};

struct ReferralJoinRewardsTab {
    std::string FriendCodePlaceholder;
    std::vector<ReferralMissionRow> Rows;
    FIELDS(FriendCodePlaceholder, Rows);
};

struct ReferralInviteFriendsTab {
    std::string MyReferralCode;
    std::vector<ReferralMilestoneEntry> Milestones;
    int CurrentPoints = 0;
    std::vector<ReferralMissionRow> Rows;
    int TotalFriendsInvited = 0;
    std::vector<ReferralInvitedFriendEntry> InvitedFriends;
    std::string StackNoteText;
    engine::Picture DefaultAvatar;
    FIELDS(MyReferralCode, Milestones, CurrentPoints, Rows, TotalFriendsInvited, StackNoteText, DefaultAvatar);
};

struct ReferralSharePackageSettings {
    std::string AndroidPackageId, PlayStoreUrlFormat, AppStoreUrl, CaptionKey, ResultCaptionKey, AndroidLabelKey,
        IosLabelKey, CodeLabelKey, CodeHintKey;
    FIELDS(AndroidPackageId, PlayStoreUrlFormat, AppStoreUrl, CaptionKey, ResultCaptionKey, AndroidLabelKey,
           IosLabelKey, CodeLabelKey, CodeHintKey);
};

struct ReferralStreakInviteSettings {
    int WinThreshold = 5;
    int LossThreshold = 3;
    std::string WinTitleKey, WinBodyKey, LossTitleKey, LossBodyKey, ShareButtonKey, CancelButtonKey;
    FIELDS(WinThreshold, LossThreshold, WinTitleKey, WinBodyKey, LossTitleKey, LossBodyKey, ShareButtonKey,
           CancelButtonKey);

    const std::string& TitleKeyFor(bool isWinStreak) const { return isWinStreak ? WinTitleKey : LossTitleKey; }
    const std::string& BodyKeyFor(bool isWinStreak) const { return isWinStreak ? WinBodyKey : LossBodyKey; }
};

struct ReferralCenterConfig {
    std::optional<ReferralJoinRewardsTab> JoinRewards = ReferralJoinRewardsTab();
    std::optional<ReferralInviteFriendsTab> InviteFriends = ReferralInviteFriendsTab();
    std::vector<ReferralRewardCatalogEntry> RewardCatalog;
    std::optional<ReferralSharePackageSettings> SharePackage = ReferralSharePackageSettings();
    std::optional<ReferralStreakInviteSettings> StreakInvite = ReferralStreakInviteSettings();
    FIELDS(JoinRewards, InviteFriends, RewardCatalog, SharePackage, StreakInvite);

    const ReferralRewardCatalogEntry* TryGetCatalogEntry(std::string_view itemCode) const;

    // The game's one asset, read once; none when the file is missing.
    static const ReferralCenterConfig* Shared();
};

}  // namespace game
