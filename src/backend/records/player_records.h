// The whole of a player's state, as the online sign-in and the home screen's calls deliver it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/records/account_records.h"
#include "backend/records/gallery_records.h"
#include "backend/records/leaderboard_records.h"
#include "backend/records/reward_records.h"
#include "core/player/feature_flags.h"
#include "core/player/level_map_info.h"
#include "core/player/mini_game_data.h"
#include "core/player/mission_data.h"
#include "core/player/power_up_skill_tree_data.h"
#include "core/player/slot_tower_data.h"
#include "core/player/upgrade_tower_data.h"

namespace game {

// Copying this record copies the gallery, the skill trees and the play configuration, but shares
// the objects behind the three pointers: a change to levelInfo through one copy shows in the
// other.
struct BrekGameData {
    std::shared_ptr<BrekLevelMapInfo> levelInfo = std::make_shared<BrekLevelMapInfo>();
    BrekGalleryInfo galleryInfo;
    // Starts null, unlike levelInfo and userMissionRewardPortal, which begin as default objects;
    // check it before use.
    std::shared_ptr<BrekPriceUpgrade> priceUpgrade;
    PowerUpSkillTreeList powerupSkilltreeInfo;
    std::shared_ptr<BrekUserMissionRewardPortal> userMissionRewardPortal =
        std::make_shared<BrekUserMissionRewardPortal>();
    BrekGamePlayDataConfig gamePlayDataConfig;
    FIELDS(levelInfo, galleryInfo, priceUpgrade, powerupSkilltreeInfo, userMissionRewardPortal, gamePlayDataConfig);

    // Stores the new total and does not add to it: with 3 slots held, one more is passed as 4, not
    // 1. UpdateRentSlot works the same way.
    void UpdateTowerSlot(int towerSlot) { gamePlayDataConfig.bougthSlotsTower = towerSlot; }
    void UpdateRentSlot(int rentSlot) { gamePlayDataConfig.hiredSlotsTower = rentSlot; }
};

struct UserData {
    std::optional<UserProperty> userProperty;
    DailyReward dailyReward;
    std::vector<MiniGame> miniGames;
    bool alchemyCollectable = false;
    bool missionClaimable = false;
    bool ratedApp = false;
    WelcomeBackReward comeBackReward;
    UserInfo userInfo;
    UserSetting userSetting;
    TutorialProgress tutorialProgress;
    bool unblockAlchemy = false;
    bool freeSpin = false;
    // Null until a leaderboard is set. Being a pointer to a polymorphic base, it can also hold the
    // V3 record without slicing off its extra members.
    std::shared_ptr<LeaderboardInfo> leaderBoardInfo;
    FIELDS(userProperty, dailyReward, miniGames, alchemyCollectable, missionClaimable, ratedApp, comeBackReward,
           userInfo, userSetting, tutorialProgress, unblockAlchemy, freeSpin, leaderBoardInfo);
};

struct Data {
    UserData userData;
    // Can be null even when the Data around it exists, so code coming from LoginResponse has two
    // checks to make: first `data`, then this pointer.
    std::shared_ptr<BrekGameData> gameData;
    FIELDS(userData, gameData);

    // Both getters return references into this record, which dangle once it is destroyed; copy the
    // text to keep it longer.
    const std::string& GetNickName() const { return userData.userInfo.nickName; }
    const std::string& GetAvatarName() const { return userData.userInfo.avatarName; }
};

struct LoginResponse {
    std::optional<Data> data;
    std::string firstToken;    // the session's; never log it
    std::string refreshToken;  // nor this
    std::shared_ptr<FeatureFlags> featureFlags;
    std::int64_t lastValidation = 0;
    bool isLogin = false;
    // Separate from the dailyReward inside data->userData; changing one leaves the other as it
    // was.
    DailyReward dailyReward;
    FIELDS(data, firstToken, refreshToken, featureFlags, lastValidation, isLogin, dailyReward);
};

}  // namespace game
