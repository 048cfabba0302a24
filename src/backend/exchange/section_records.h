// The rows of the player's snapshot as they travel to and from the back end. A member has the name of its field in
// store/user/user_rows.h, and a field that has no member here never leaves the device.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/exchange/camel_fields.h"
#include "backend/records/flexible_time.h"

namespace game {

using WireText = std::optional<std::string>;  // left out when it is none

struct UserInfoDto {
    WireText NickName;
    WireText AvatarName;
    WireText LanguageCode;
    WireText LastCheckinDate;
    FlexibleTime LastOpenAppDate;
    CAMEL_FIELDS(NickName, AvatarName, LanguageCode, LastCheckinDate, LastOpenAppDate);
};

struct UserPropertyDto {
    std::int64_t Flower = 0;
    std::int64_t Nectar = 0;
    std::int64_t Genes = 0;
    std::int64_t Amber = 0;
    std::int64_t Energy = 0;
    int TowerBooster = 0;
    int TowerSlots = 0;
    int TowerRentSlots = 0;
    int IsRemoveAds = 0;
    FlexibleTime NextEnergyTime;
    std::int64_t FreeSpin = 0;
    CAMEL_FIELDS(Flower, Nectar, Genes, Amber, Energy, TowerBooster, TowerSlots, TowerRentSlots, IsRemoveAds,
                 NextEnergyTime, FreeSpin);
};

struct DailyRewardDto {
    WireText LastClaimDate;
    int CurrentLadderIndex = 0;
    CAMEL_FIELDS(LastClaimDate, CurrentLadderIndex);
};

struct ComeBackRewardDto {
    FlexibleTime LastSeenAt;
    int CurrentLadderIndex = 0;
    FlexibleTime NextEligibleAt;
    CAMEL_FIELDS(LastSeenAt, CurrentLadderIndex, NextEligibleAt);
};

struct TutorialProgressDto {
    int MainMenuIndex = 0;
    int GamePlayIndex = 0;
    CAMEL_FIELDS(MainMenuIndex, GamePlayIndex);
};

struct LuckySpinDto {
    FlexibleTime LastFreeSpinAt;
    FlexibleTime LastAdsSpinAt;
    FlexibleTime LastBuySpinAt;
    CAMEL_FIELDS(LastFreeSpinAt, LastAdsSpinAt, LastBuySpinAt);
};

struct FlagsDto {
    int RatedApp = 0;
    CAMEL_FIELDS(RatedApp);
};

struct LevelProgressionDto {
    int CurrentLevel = 0;
    int CurrentStage = 0;
    WireText UnlockedStagesCsv;
    CAMEL_FIELDS(CurrentLevel, CurrentStage, UnlockedStagesCsv);
};

struct TowerDto {
    WireText TowerCode;
    WireText Type;
    int CurrentLevel = 0;
    int CurrentAttack = 0;
    int CurrentDefense = 0;
    int CurrentSupport = 0;
    WireText Status;
    WireText BoostingStats;
    CAMEL_FIELDS(TowerCode, Type, CurrentLevel, CurrentAttack, CurrentDefense, CurrentSupport, Status, BoostingStats);
};

struct PowerupDto {
    WireText PowerupCode;
    int Quantity = 0;
    int CurrentSkilltreeLevel = 0;
    WireText SkillstreeAttackLevels;
    WireText SkillstreeDefenseLevels;
    WireText SkillstreeSupportLevels;
    CAMEL_FIELDS(PowerupCode, Quantity, CurrentSkilltreeLevel, SkillstreeAttackLevels, SkillstreeDefenseLevels,
                 SkillstreeSupportLevels);
};

struct MissionDto {
    int MissionId = 0;
    WireText Kind;
    WireText Progress;
    WireText Status;
    FlexibleTime ResetTime;
    CAMEL_FIELDS(MissionId, Kind, Progress, Status, ResetTime);
};

struct AlchemyPotDto {
    int PotId = 0;
    std::int64_t StartAlchemizingTime = 0;
    WireText Status;
    WireText SkippedBy;
    WireText RewardName;
    int RewardAmount = 0;
    CAMEL_FIELDS(PotId, StartAlchemizingTime, Status, SkippedBy, RewardName, RewardAmount);
};

struct LevelCompletedDto {
    int LevelId = 0;
    WireText MissionsPassed;
    CAMEL_FIELDS(LevelId, MissionsPassed);
};

struct MiniGameDto {
    WireText GameCode;
    int FreePlaysConsumedToday = 0;
    FlexibleTime DailyResetAt;
    CAMEL_FIELDS(GameCode, FreePlaysConsumedToday, DailyResetAt);
};

struct LeaderboardCollectedDto {
    int LeaderboardId = 0;
    FlexibleTime CollectedAt;
    CAMEL_FIELDS(LeaderboardId, CollectedAt);
};

struct SlotRewardDto {
    int RewardId = 0;
    CAMEL_FIELDS(RewardId);
};

struct TutorialTrackDto {
    WireText TrackCode;
    std::int64_t CompletedAt = 0;
    WireText Reason;
    bool IsActive = true;
    CAMEL_FIELDS(TrackCode, CompletedAt, Reason, IsActive);
};

}  // namespace game
