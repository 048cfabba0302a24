// The rows of an account's database, one record for each table. A field's column is its name in snake case.
// Times are Unix milliseconds (UTC), days are UTC "yyyy-MM-dd", flags are 0 or 1, and an empty text is "none".
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/fields.h"

namespace game {

namespace TowerRowStatus {
inline constexpr const char* Owning = "OWNING";
inline constexpr const char* Rented = "RENTED";        // hired for the next battle
inline constexpr const char* Unblocked = "UNBLOCKED";  // on offer for rent
inline constexpr const char* Deleted = "DELETED";      // only ever written by the back end
}  // namespace TowerRowStatus

namespace PotRowStatus {
inline constexpr const char* Blocked = "BLOCKED";
inline constexpr const char* Unblocked = "UNBLOCKED";
inline constexpr const char* Alchemizing = "ALCHEMIZING";  // stays so when done, until collected
}  // namespace PotRowStatus

namespace MissionRowStatus {
inline constexpr const char* Action = "ACTION";
inline constexpr const char* Completed = "COMPLETED";
inline constexpr const char* Collected = "COLLECTED";
}  // namespace MissionRowStatus

inline constexpr const char* kNoBoost = "NONE";

// Bookkeeping of the exchange with the back end; not itself part of the snapshot.
struct SnapshotMetaLocal {
    static constexpr const char* kTable = "snapshot_meta";

    int Id = 1;
    std::int64_t CurrentVersion = 0;
    std::string LastUpdateByDeviceId;
    int SchemaVersion = 1;
    std::int64_t LastSyncAttemptAt = 0;
    std::int64_t LastSyncSuccessAt = 0;
    int ConsecutiveSyncFailures = 0;
    std::int64_t LastUpdatedAt = 0;
    std::int64_t LocalRev = 0;   // raised by every change of the snapshot
    std::int64_t SyncedRev = 0;  // the revision that the back end is known to hold

    FIELDS(Id, CurrentVersion, LastUpdateByDeviceId, SchemaVersion, LastSyncAttemptAt, LastSyncSuccessAt,
           ConsecutiveSyncFailures, LastUpdatedAt, LocalRev, SyncedRev);
};

struct UserInfoLocal {
    static constexpr const char* kTable = "user_info_local";

    int Id = 1;
    std::string NickName;
    std::string AvatarName;
    std::string LanguageCode;  // empty until the player chooses: the device's language holds
    std::string LastCheckinDate;
    std::optional<std::int64_t> LastOpenAppDate;

    FIELDS(Id, NickName, AvatarName, LanguageCode, LastCheckinDate, LastOpenAppDate);
};

struct UserPropertyLocal {
    static constexpr const char* kTable = "user_property_local";

    int Id = 1;
    std::int64_t Flower = 0;
    std::int64_t Nectar = 0;
    std::int64_t Genes = 0;
    std::int64_t Amber = 0;
    std::int64_t Energy = 0;
    int TowerBooster = 0;
    int TowerSlots = 5;
    int TowerRentSlots = 0;
    int IsRemoveAds = 0;
    std::optional<std::int64_t> NextEnergyTime;
    std::int64_t FreeSpin = 0;

    FIELDS(Id, Flower, Nectar, Genes, Amber, Energy, TowerBooster, TowerSlots, TowerRentSlots, IsRemoveAds,
           NextEnergyTime, FreeSpin);
};

struct UserDailyRewardLocal {
    static constexpr const char* kTable = "user_daily_reward_local";

    int Id = 1;
    std::string LastClaimDate;
    int CurrentLadderIndex = 0;  // the ladder's day, less one

    FIELDS(Id, LastClaimDate, CurrentLadderIndex);
};

struct UserComeBackRewardLocal {
    static constexpr const char* kTable = "user_come_back_reward_local";

    int Id = 1;
    std::optional<std::int64_t> LastSeenAt;
    int CurrentLadderIndex = 0;
    std::optional<std::int64_t> NextEligibleAt;

    FIELDS(Id, LastSeenAt, CurrentLadderIndex, NextEligibleAt);
};

struct UserTutorialProgressLocal {
    static constexpr const char* kTable = "user_tutorial_progress_local";

    int Id = 1;
    int MainMenuIndex = -1;
    int GamePlayIndex = -1;

    FIELDS(Id, MainMenuIndex, GamePlayIndex);
};

struct UserLuckySpinLocal {
    static constexpr const char* kTable = "user_lucky_spin_local";

    int Id = 1;
    std::optional<std::int64_t> LastFreeSpinAt;
    std::optional<std::int64_t> LastAdsSpinAt;
    std::optional<std::int64_t> LastBuySpinAt;

    FIELDS(Id, LastFreeSpinAt, LastAdsSpinAt, LastBuySpinAt);
};

struct UserFlagsLocal {
    static constexpr const char* kTable = "user_flags_local";

    int Id = 1;
    int RatedApp = 0;
    int AlchemyUnlocked = 0;

    FIELDS(Id, RatedApp, AlchemyUnlocked);
};

struct UserLevelProgressionLocal {
    static constexpr const char* kTable = "user_level_progression_local";

    int Id = 1;
    int CurrentLevel = 1;  // the next level to be won
    int CurrentStage = 1;
    std::string UnlockedStagesCsv;

    FIELDS(Id, CurrentLevel, CurrentStage, UnlockedStagesCsv);
};

struct UserTowerLocal {
    static constexpr const char* kTable = "user_tower_local";

    std::string TowerCode;
    std::string Type;
    int CurrentLevel = 1;
    int CurrentAttack = 0;
    int CurrentDefense = 0;
    int CurrentSupport = 0;
    std::string Status = TowerRowStatus::Owning;
    std::string BoostingStats = kNoBoost;  // the stats boosted for the next battle, joined by commas

    FIELDS(TowerCode, Type, CurrentLevel, CurrentAttack, CurrentDefense, CurrentSupport, Status, BoostingStats);
};

struct UserPowerupLocal {
    static constexpr const char* kTable = "user_powerup_local";

    std::string PowerupCode;
    int Quantity = 0;
    int CurrentSkilltreeLevel = 1;             // the highest level that may be bought next
    std::string SkillstreeAttackLevels = "0";  // the levels bought, as in "0,2,4"
    std::string SkillstreeDefenseLevels = "0";
    std::string SkillstreeSupportLevels = "0";

    FIELDS(PowerupCode, Quantity, CurrentSkilltreeLevel, SkillstreeAttackLevels, SkillstreeDefenseLevels,
           SkillstreeSupportLevels);
};

struct UserAlchemyPotLocal {
    static constexpr const char* kTable = "user_alchemy_pot_local";

    int PotId = 0;
    std::int64_t StartAlchemizingTime = 0;
    std::string Status = PotRowStatus::Blocked;
    std::string SkippedBy;
    std::string RewardName;
    int RewardAmount = 0;

    FIELDS(PotId, StartAlchemizingTime, Status, SkippedBy, RewardName, RewardAmount);
};

struct UserMissionLocal {
    static constexpr const char* kTable = "user_mission_local";

    int MissionId = 0;
    std::string Kind;
    std::string Progress;  // a count in decimal digits
    std::string Status;
    std::optional<std::int64_t> ResetTime;

    FIELDS(MissionId, Kind, Progress, Status, ResetTime);
};

struct UserLevelCompletedLocal {
    static constexpr const char* kTable = "user_level_completed_local";

    int LevelId = 0;
    std::string MissionsPassed;  // the one-time missions already paid, joined by commas

    FIELDS(LevelId, MissionsPassed);
};

struct UserMiniGameLocal {
    static constexpr const char* kTable = "user_mini_game_local";

    std::string GameCode;
    int FreePlaysConsumedToday = 0;
    std::optional<std::int64_t> DailyResetAt;

    FIELDS(GameCode, FreePlaysConsumedToday, DailyResetAt);
};

struct UserLeaderboardCollectedLocal {
    static constexpr const char* kTable = "user_leaderboard_collected_local";

    int LeaderboardId = 0;
    std::int64_t CollectedAt = 0;

    FIELDS(LeaderboardId, CollectedAt);
};

struct UserSlotRewardLocal {
    static constexpr const char* kTable = "user_slot_reward_local";

    int RewardId = 0;

    FIELDS(RewardId);
};

struct UserTutorialCompletedTrackLocal {
    static constexpr const char* kTable = "user_tutorial_completed_track";

    std::string TrackCode;
    std::int64_t CompletedAt = 0;
    std::string Reason;

    FIELDS(TrackCode, CompletedAt, Reason);
};

struct AppliedIapTxLocal {
    static constexpr const char* kTable = "applied_iap_tx";

    std::int64_t TxId = 0;
    std::int64_t AppliedAt = 0;

    FIELDS(TxId, AppliedAt);
};

struct AppliedRewardGroupLocal {
    static constexpr const char* kTable = "applied_reward_group";

    std::string RewardSource;
    std::string RewardGroup;
    std::int64_t AppliedAt = 0;

    FIELDS(RewardSource, RewardGroup, AppliedAt);
};

// The rows from here on never leave the device in a snapshot.

struct UserLevelCompensatedLocal {
    static constexpr const char* kTable = "user_level_compensated_local";

    int LevelId = 0;
    std::int64_t CreditedAt = 0;
    std::string CreditedMissionsCsv;

    FIELDS(LevelId, CreditedAt, CreditedMissionsCsv);
};

// How many of the wheel's daily free spins were given on a UTC day. A day's record stays whatever day the clock shows
// in between, so that a visit to another day neither gives that day's again nor wipes it.
struct UserDailyGivenLocal {
    static constexpr const char* kTable = "user_daily_given_local";

    std::string GivenCode;  // "LUCKY_SPIN_FREE"
    std::string Day;        // "yyyy-MM-dd", UTC
    int Count = 0;

    FIELDS(GivenCode, Day, Count);
};

// A mini-game's window of free plays: opened by a free play made where no window counts, it ends at the local midnight
// after that play, as the device's zone had it then. Every window is kept, so that a clock set back between launches
// finds the one that counts then.
struct UserFreePlayWindowLocal {
    static constexpr const char* kTable = "user_free_play_window_local";

    std::string GameCode;
    std::int64_t EndsAt = 0;  // Unix ms, by the wait clock
    int Count = 0;            // the free plays charged to it

    FIELDS(GameCode, EndsAt, Count);
};

// The wait clock's time when the game last looked at this save's waits (as it was paused or closed): a wait over by
// then stays over, whatever the clock shows at the next launch (base/wait_clock.h).
struct UserWaitLookLocal {
    static constexpr const char* kTable = "user_wait_look_local";

    int Id = 1;
    std::int64_t LastLookAt = 0;

    FIELDS(Id, LastLookAt);
};

// The daily reward that has been decided but not yet paid.
struct UserDailyCheckinPendingLocal {
    static constexpr const char* kTable = "user_daily_checkin_pending";

    int Id = 1;
    std::string PendingDate;
    int ComebackDaysGap = 0;
    int RewardDay = 0;
    std::string Currency;
    int Amount = 0;

    FIELDS(Id, PendingDate, ComebackDaysGap, RewardDay, Currency, Amount);
};

struct EventQueueRow {
    static constexpr const char* kTable = "event_queue";

    std::string EventId;
    std::string EventType;
    std::string EventPayload;
    std::int64_t ClientTimestamp = 0;
    std::int64_t EnqueuedAt = 0;
    int SendAttempts = 0;
    std::optional<std::int64_t> LastSendAttemptAt;
    std::string TxId;
    std::string CorrelationMatchId;

    FIELDS(EventId, EventType, EventPayload, ClientTimestamp, EnqueuedAt, SendAttempts, LastSendAttemptAt, TxId,
           CorrelationMatchId);
};

struct EndgameHistoryWorkingRow {
    static constexpr const char* kTable = "endgame_history_working";

    std::string ClientUuid;
    std::string JsonPayload;
    std::optional<std::int64_t> CreatedDate;
    std::optional<std::int64_t> LastUpdateDate;
    std::string LastUpdateBy;

    FIELDS(ClientUuid, JsonPayload, CreatedDate, LastUpdateDate, LastUpdateBy);
};

}  // namespace game
