// The save as one JSON object of sections: taking it, and replacing it by the back end's.
#include "backend/exchange/row_json.h"
#include "backend/exchange/tutorial_track_merge.h"
#include "base/calendar.h"
#include "offline/towers/tower_type_healer.h"
#include "store/logic/language_code_map.h"
#include "store/user/daily_given_store.h"
#include "store/user/free_play_windows.h"
#include "store/user/snapshot_store.h"

namespace game::SnapshotStore {
namespace {

template <class Row>
void InsertFromJson(const base::Json& json) {
    InsertRow(RequireOpen(), RowFromJson<Row>(json));
}

template <>
void InsertFromJson<UserInfoLocal>(const base::Json& json) {
    auto row = RowFromJson<UserInfoLocal>(json);
    row.LanguageCode = LanguageCodeMap::NormalizeToCode(row.LanguageCode);
    InsertRow(RequireOpen(), row);
}

// Its time travels as a date like the others, but is the only one that must be there.
struct Collected {
    int LeaderboardId = 0;
    std::optional<std::int64_t> CollectedAt;
    FIELDS(LeaderboardId, CollectedAt);
};

template <>
void InsertFromJson<UserLeaderboardCollectedLocal>(const base::Json& json) {
    const auto [leaderboardId, collectedAt] = RowFromJson<Collected>(json);
    if (!collectedAt) throw base::JsonError("collectedAt: expected a time");
    InsertRow(RequireOpen(), UserLeaderboardCollectedLocal{leaderboardId, *collectedAt});
}

template <class Row>
base::JsonArray CaptureRows(const char* source) {
    base::JsonArray rows;
    for (const Row& row : SelectRows<Row>(RequireOpen(), std::string("SELECT * FROM ") + source)) {
        rows.push_back(RowToJson(row));
    }
    return rows;
}

enum class Shape {
    Singleton,
    List,
    GroupedList,  // a list that the back end may send as an object of lists
};

struct Section {
    const char* wireName;
    Shape shape;
    const char* table;
    const char* source;  // the table, or the view of it that is pushed
    base::JsonArray (*capture)(const char* source);
    void (*insert)(const base::Json& row);
};

template <class Row>
constexpr Section Of(const char* wireName, Shape shape, const char* source = Row::kTable) {
    return {wireName, shape, Row::kTable, source, CaptureRows<Row>, InsertFromJson<Row>};
}

constexpr Section kSections[] = {
    Of<UserInfoLocal>("userInfo", Shape::Singleton),
    Of<UserPropertyLocal>("userProperty", Shape::Singleton),
    Of<UserDailyRewardLocal>("dailyReward", Shape::Singleton),
    Of<UserComeBackRewardLocal>("comeBackReward", Shape::Singleton),
    Of<UserTutorialProgressLocal>("tutorialProgress", Shape::Singleton),
    Of<UserLuckySpinLocal>("luckySpinState", Shape::Singleton),
    Of<UserFlagsLocal>("flags", Shape::Singleton),
    Of<UserLevelProgressionLocal>("levelProgression", Shape::Singleton),
    Of<UserTowerLocal>("towers", Shape::GroupedList, "user_tower_local_active"),
    Of<UserPowerupLocal>("powerups", Shape::List),
    Of<UserAlchemyPotLocal>("alchemyPots", Shape::List),
    Of<UserMissionLocal>("missions", Shape::GroupedList),
    Of<UserLevelCompletedLocal>("levelCompleted", Shape::List),
    Of<UserMiniGameLocal>("miniGames", Shape::List),
    Of<UserLeaderboardCollectedLocal>("leaderboardCollected", Shape::List),
    Of<UserSlotRewardLocal>("slotRewards", Shape::List),
};

void InsertEach(const Section& section, const base::Json& list) {
    if (const base::JsonArray* rows = list.if_array()) std::ranges::for_each(*rows, section.insert);
}

void InsertSection(const Section& section, const base::Json& json) {
    if (section.shape == Shape::Singleton) {
        section.insert(json);
    } else if (section.shape == Shape::GroupedList && json.is_object()) {
        for (const auto& group : json.get_object()) InsertEach(section, group.value());
    } else {
        InsertEach(section, json);
    }
}

void ReplaceSection(const Section& section, const base::JsonObject& snapshot) {
    RequireOpen().Execute(std::string("DELETE FROM ") + section.table);
    const base::Json* json = snapshot.if_contains(section.wireName);
    if (!json || json->is_null()) return;
    try {
        InsertSection(section, *json);
    } catch (base::JsonError& error) {
        error.PrependPath(section.wireName);
        throw;
    }
}

}  // namespace

base::JsonObject CaptureFullState() {
    base::JsonObject snapshot;
    for (const Section& section : kSections) {
        base::JsonArray rows = section.capture(section.source);
        if (section.shape != Shape::Singleton) {
            snapshot[section.wireName] = std::move(rows);
        } else if (!rows.empty()) {
            snapshot[section.wireName] = std::move(rows.front());
        }
    }
    if (HasTutorialTrackRows()) snapshot[TutorialTrackSection] = TutorialTrackToWire(ReadTutorialTrackRows());
    return snapshot;
}

base::JsonArray TutorialTrackToWire(const std::vector<UserTutorialCompletedTrackLocal>& rows) {
    base::JsonArray tracks;
    for (const auto& row : rows) {
        tracks.push_back(base::JsonObject{{"trackCode", row.TrackCode},
                                          {"completedAt", row.CompletedAt},
                                          {"reason", row.Reason},
                                          {"isActive", true}});
    }
    return tracks;
}

void OverwriteFromServer(WriteKind kind, std::int64_t currentVersion, const base::JsonObject& snapshot) {
    bool serverHasTracks = false;
    // The player's garden as the back end has it, taken as they sign in: refused, none of it is taken.
    RunInTransaction(kind, [&] {
        for (const Section& section : kSections) ReplaceSection(section, snapshot);
        serverHasTracks = ReplaceTutorialTrackFromJson(snapshot);
        DailyGivenStore::KeepWhatTheRowsGaveInTx();  // the snapshot carries no record of days given
        UpdateSnapshotMeta([&](SnapshotMetaLocal& meta) {
            meta.CurrentVersion = currentVersion;
            meta.LastUpdatedAt = base::UnixNowMs();
            meta.SyncedRev = meta.LocalRev;
        });
        // Nor of windows of free plays. After the snapshot is marked as the back end's: a game's row that the record
        // of windows writes anew (runs the back end was not told of) leaves the save to be pushed.
        FreePlayWindows::TakeTheSnapshotsRowsInTx();
    });
    // Both leave the save dirty when the device knows better than the back end, so that the next push tells it.
    TowerTypeHealer::HealTypesFromCatalog();
    if (!serverHasTracks) WriteRaw(WriteKind::Aside, HasTutorialTrackRows);  // the save's bookkeeping
}

}  // namespace game::SnapshotStore
