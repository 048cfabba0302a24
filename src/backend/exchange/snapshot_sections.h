// The player's whole state as the back end keeps it: eighteen named sections, one for each table of the save.
#pragma once

#include <vector>

#include "backend/exchange/section_records.h"
#include "store/user/pending_reward_dto.h"

namespace game {

// A section that is none is left out.
template <class TowerSection, class MissionSection, class TutorialTrackSection>
struct UserStateSections {
    std::optional<UserInfoDto> UserInfo;
    std::optional<UserPropertyDto> UserProperty;
    std::optional<DailyRewardDto> DailyReward;
    std::optional<ComeBackRewardDto> ComeBackReward;
    std::optional<TutorialProgressDto> TutorialProgress;
    std::optional<LuckySpinDto> LuckySpinState;
    std::optional<FlagsDto> Flags;
    std::optional<LevelProgressionDto> LevelProgression;
    TowerSection Towers;
    std::vector<PowerupDto> Powerups;
    MissionSection Missions;
    std::vector<AlchemyPotDto> AlchemyPots;
    std::vector<LevelCompletedDto> LevelCompleted;
    std::vector<MiniGameDto> MiniGames;
    std::vector<LeaderboardCollectedDto> LeaderboardCollected;
    std::vector<SlotRewardDto> SlotRewards;
    TutorialTrackSection TutorialTrack;
    std::optional<std::vector<AppliedRewardGroupDto>> AppliedRewardGroups;

    CAMEL_FIELDS(UserInfo, UserProperty, DailyReward, ComeBackReward, TutorialProgress, LuckySpinState, Flags,
                 LevelProgression, Towers, Powerups, Missions, AlchemyPots, LevelCompleted, MiniGames,
                 LeaderboardCollected, SlotRewards, TutorialTrack, AppliedRewardGroups);
};

struct TowersGrouped {
    std::vector<TowerDto> Normal;
    std::vector<TowerDto> Rent;
    CAMEL_FIELDS(Normal, Rent);
};

struct MissionsGrouped {
    std::vector<MissionDto> Daily;
    std::vector<MissionDto> Achievement;
    CAMEL_FIELDS(Daily, Achievement);
};

using UserStateSectionsPush =
    UserStateSections<std::vector<TowerDto>, std::vector<MissionDto>, std::optional<std::vector<TutorialTrackDto>>>;
// The tutorial tracks stay raw JSON, so that one bad element cannot spoil the whole answer.
using UserStateSectionsPull = UserStateSections<TowersGrouped, MissionsGrouped, base::Json>;

// The open store's state, for a push.
UserStateSectionsPush CapturePushSections();
// What SnapshotStore::OverwriteFromServer takes.
base::JsonObject ToSnapshotObject(const UserStateSectionsPull& sections);

}  // namespace game
