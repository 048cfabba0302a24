// The layout of an account's database, step by step.
#include "store/logic/int_csv.h"
#include "store/logic/language_code_map.h"
#include "store/schema/migration.h"
#include "store/sql/sql_connection.h"
#include "store/user/new_garden.h"

namespace game {
namespace {

// This is the layout at version 1, not the present one: free_spin comes with step 14, for example,
// and a database made now passes through the same steps to reach it. Each table with CHECK (id =
// 1) can hold one row at most, and none is inserted here, so a column's default takes effect only
// once something writes that row.
void Migration_001_PerUserInitial(SqlConnection& connection) {
    // user_mission_local is keyed by mission_id and kind together, so mission 7 may have one row
    // for each of two kinds. The view leaves out towers whose status is DELETED, while their rows
    // stay in user_tower_local. The indexes come after event_queue, as SQLite can index only a
    // table that exists.
    connection.ExecuteScript(R"sql(
        CREATE TABLE IF NOT EXISTS snapshot_meta (
            id INTEGER PRIMARY KEY CHECK (id = 1),
            current_version INTEGER NOT NULL DEFAULT 0,
            last_update_by_device_id TEXT,
            schema_version INTEGER NOT NULL DEFAULT 1,
            last_sync_attempt_at INTEGER NOT NULL DEFAULT 0,
            last_sync_success_at INTEGER NOT NULL DEFAULT 0,
            consecutive_sync_failures INTEGER NOT NULL DEFAULT 0,
            last_updated_at INTEGER NOT NULL DEFAULT 0);
        CREATE TABLE IF NOT EXISTS user_info_local (
            id INTEGER PRIMARY KEY CHECK (id = 1),
            nick_name TEXT,
            avatar_name TEXT,
            language_code TEXT,
            last_checkin_date TEXT,
            last_open_app_date INTEGER);
        CREATE TABLE IF NOT EXISTS user_property_local (
            id INTEGER PRIMARY KEY CHECK (id = 1),
            flower INTEGER NOT NULL DEFAULT 0,
            nectar INTEGER NOT NULL DEFAULT 0,
            genes INTEGER NOT NULL DEFAULT 0,
            amber INTEGER NOT NULL DEFAULT 0,
            energy INTEGER NOT NULL DEFAULT 0,
            tower_booster INTEGER NOT NULL DEFAULT 0,
            tower_slots INTEGER NOT NULL DEFAULT 5,
            tower_rent_slots INTEGER NOT NULL DEFAULT 0,
            is_remove_ads INTEGER NOT NULL DEFAULT 0,
            next_energy_time INTEGER);
        CREATE TABLE IF NOT EXISTS user_daily_reward_local (
            id INTEGER PRIMARY KEY CHECK (id = 1),
            last_claim_date TEXT,
            current_ladder_index INTEGER NOT NULL DEFAULT 0);
        CREATE TABLE IF NOT EXISTS user_come_back_reward_local (
            id INTEGER PRIMARY KEY CHECK (id = 1),
            last_seen_at INTEGER,
            current_ladder_index INTEGER NOT NULL DEFAULT 0,
            next_eligible_at INTEGER);
        CREATE TABLE IF NOT EXISTS user_tutorial_progress_local (
            id INTEGER PRIMARY KEY CHECK (id = 1),
            main_menu_index INTEGER NOT NULL DEFAULT -1,
            game_play_index INTEGER NOT NULL DEFAULT -1);
        CREATE TABLE IF NOT EXISTS user_lucky_spin_local (
            id INTEGER PRIMARY KEY CHECK (id = 1),
            last_free_spin_at INTEGER,
            last_ads_spin_at INTEGER,
            last_buy_spin_at INTEGER);
        CREATE TABLE IF NOT EXISTS user_flags_local (
            id INTEGER PRIMARY KEY CHECK (id = 1),
            rated_app INTEGER NOT NULL DEFAULT 0);
        CREATE TABLE IF NOT EXISTS user_level_progression_local (
            id INTEGER PRIMARY KEY CHECK (id = 1),
            current_level INTEGER NOT NULL DEFAULT 1,
            current_stage INTEGER NOT NULL DEFAULT 1,
            unlocked_stages_csv TEXT);
        CREATE TABLE IF NOT EXISTS user_tower_local (
            tower_code TEXT NOT NULL PRIMARY KEY,
            type TEXT NOT NULL,
            current_level INTEGER NOT NULL DEFAULT 1,
            current_attack INTEGER NOT NULL DEFAULT 0,
            current_defense INTEGER NOT NULL DEFAULT 0,
            current_support INTEGER NOT NULL DEFAULT 0,
            status TEXT NOT NULL DEFAULT 'OWNING',
            boosting_stats TEXT NOT NULL DEFAULT 'NONE');
        CREATE VIEW IF NOT EXISTS user_tower_local_active AS
            SELECT * FROM user_tower_local WHERE status <> 'DELETED';
        CREATE TABLE IF NOT EXISTS user_powerup_local (
            powerup_code TEXT NOT NULL PRIMARY KEY,
            quantity INTEGER NOT NULL DEFAULT 0,
            current_skilltree_level INTEGER NOT NULL DEFAULT 1,
            skillstree_attack_levels TEXT NOT NULL DEFAULT '0',
            skillstree_defense_levels TEXT NOT NULL DEFAULT '0',
            skillstree_support_levels TEXT NOT NULL DEFAULT '0');
        CREATE TABLE IF NOT EXISTS user_alchemy_pot_local (
            pot_id INTEGER NOT NULL PRIMARY KEY,
            start_alchemizing_time INTEGER NOT NULL DEFAULT 0,
            status TEXT NOT NULL DEFAULT 'BLOCKED',
            skipped_by TEXT,
            reward_name TEXT,
            reward_amount INTEGER NOT NULL DEFAULT 0);
        CREATE TABLE IF NOT EXISTS user_mission_local (
            mission_id INTEGER NOT NULL,
            kind TEXT NOT NULL,
            progress TEXT,
            status TEXT,
            reset_time INTEGER,
            PRIMARY KEY (mission_id, kind));
        CREATE TABLE IF NOT EXISTS user_level_completed_local (
            level_id INTEGER NOT NULL PRIMARY KEY,
            missions_passed TEXT);
        CREATE TABLE IF NOT EXISTS user_mini_game_local (
            game_code TEXT NOT NULL PRIMARY KEY,
            free_plays_consumed_today INTEGER NOT NULL DEFAULT 0,
            daily_reset_at INTEGER);
        CREATE TABLE IF NOT EXISTS event_queue (
            event_id TEXT NOT NULL PRIMARY KEY,
            event_type TEXT NOT NULL,
            event_payload TEXT NOT NULL,
            client_timestamp INTEGER NOT NULL,
            enqueued_at INTEGER NOT NULL,
            send_attempts INTEGER NOT NULL DEFAULT 0,
            last_send_attempt_at INTEGER,
            tx_id TEXT,
            correlation_match_id TEXT);
        CREATE INDEX IF NOT EXISTS idx_event_queue_enqueued_at ON event_queue(enqueued_at);
        CREATE INDEX IF NOT EXISTS idx_event_queue_tx_id ON event_queue(tx_id);
        CREATE INDEX IF NOT EXISTS idx_event_queue_correlation ON event_queue(correlation_match_id);
        CREATE TABLE IF NOT EXISTS applied_iap_tx (
            tx_id INTEGER NOT NULL PRIMARY KEY,
            applied_at INTEGER NOT NULL);)sql");
}

void Migration_002_AlchemyUnlockedFlag(SqlConnection& connection) {
    // SQLite adds a NOT NULL column only with a default that is not NULL; a row already there then
    // reads 0. Nothing here looks for the column first, so a second run would fail on the
    // duplicate name: the record of version 2 is what prevents one.
    connection.ExecuteScript("ALTER TABLE user_flags_local ADD COLUMN alchemy_unlocked INTEGER NOT NULL DEFAULT 0;");
}

void Migration_003_SlotRewardsReceivedCsv(SqlConnection& connection) {
    // Nullable, so a row already there reads NULL. Step 7 moves the content into a table and drops
    // the column, so a database made now has it only between these two steps.
    connection.ExecuteScript("ALTER TABLE user_flags_local ADD COLUMN slot_rewards_received_csv TEXT;");
}

void Migration_005_LeaderboardScorePending(SqlConnection& connection) {
    // NOT NULL is spelled out beside PRIMARY KEY because SQLite otherwise lets a TEXT primary key
    // hold NULL. Only uuid is unique: the same date and level_id may stand in several rows.
    connection.ExecuteScript(R"sql(
        CREATE TABLE IF NOT EXISTS leaderboard_score_pending (
            uuid TEXT PRIMARY KEY NOT NULL,
            date TEXT NOT NULL,
            level_id INTEGER NOT NULL,
            mission_ids_csv TEXT NOT NULL,
            created_at INTEGER NOT NULL);)sql");
}

void Migration_006_LeaderboardCollectedLocal(SqlConnection& connection) {
    // An INTEGER PRIMARY KEY is the table's own rowid in SQLite, so the id needs no separate
    // index. A leaderboard has one row at most, and a second plain insert of its id fails.
    connection.ExecuteScript(R"sql(
        CREATE TABLE IF NOT EXISTS user_leaderboard_collected_local (
            leaderboard_id INTEGER PRIMARY KEY NOT NULL,
            collected_at INTEGER NOT NULL);)sql");
}

// The order matters: the table is made, the CSV is read and copied into it, and only then is the
// column dropped, since the drop takes its text along. All of it lies in the runner's transaction,
// so a failure at any point leaves the CSV where it was.
void Migration_007_UserSlotRewardLocal(SqlConnection& connection) {
    connection.ExecuteScript(
        "CREATE TABLE IF NOT EXISTS user_slot_reward_local (reward_id INTEGER PRIMARY KEY NOT NULL);");
    // A database made now has no row here yet, as its first rows are written after the steps have
    // run. There is then nothing to carry over.
    const SqlValue received = connection.Scalar("SELECT slot_rewards_received_csv FROM user_flags_local WHERE id = 1;");
    for (const int rewardId : ParseIntCsv(received.AsText())) {
        // An id listed twice is taken once: 3,5,3 gives the rows 3 and 5, where a plain INSERT
        // would fail on the second 3 and undo the whole step.
        connection.Execute("INSERT OR IGNORE INTO user_slot_reward_local (reward_id) VALUES (?);", {rewardId});
    }
    connection.ExecuteScript("ALTER TABLE user_flags_local DROP COLUMN slot_rewards_received_csv;");
}

void Migration_008_DirtyRev(SqlConnection& connection) {
    // Both counters start at 0, so a save from before this step begins with the two equal. Neither
    // ALTER checks for its column, so this too may run only once on a database.
    connection.ExecuteScript(R"sql(
        ALTER TABLE snapshot_meta ADD COLUMN local_rev INTEGER NOT NULL DEFAULT 0;
        ALTER TABLE snapshot_meta ADD COLUMN synced_rev INTEGER NOT NULL DEFAULT 0;)sql");
}

void Migration_010_EndgameHistoryWorking(SqlConnection& connection) {
    // One row for each client_uuid. The dates and last_update_by may be NULL, so a reader has to
    // allow for a row that has only its key and payload.
    connection.ExecuteScript(R"sql(
        CREATE TABLE IF NOT EXISTS endgame_history_working (
            client_uuid TEXT NOT NULL PRIMARY KEY,
            json_payload TEXT NOT NULL,
            created_date INTEGER,
            last_update_date INTEGER,
            last_update_by TEXT);)sql");
}

// Rewrites a language stored by its name into the code that LanguageCodeMap gives for it. The
// match is exact: other text, a name in another case and NULL stay as they are, and a table
// without a row is simply left empty.
void Migration_011_NormalizeLanguageCode(SqlConnection& connection) {
    for (const char* name : {"ENGLISH", "VIETNAMESE", "INDONESIAN", "FILIPINO", "THAI", "TRADITIONALCHINESE"}) {
        // The map is asked when the step runs, so a change to its answers for these six names also
        // changes what an older save is given here.
        connection.Execute("UPDATE user_info_local SET language_code = ? WHERE language_code = ?;",
                           {LanguageCodeMap::GetLanguageCodeFromName(name), name});
    }
}

void Migration_013_UserLevelCompensatedLocal(SqlConnection& connection) {
    // Keyed by the level alone, so a level has one row however many missions it was credited for;
    // those go together into credited_missions_csv, which may be NULL.
    connection.ExecuteScript(R"sql(
        CREATE TABLE IF NOT EXISTS user_level_compensated_local (
            level_id INTEGER NOT NULL PRIMARY KEY,
            credited_at INTEGER NOT NULL DEFAULT 0,
            credited_missions_csv TEXT);)sql");
}

void Migration_014_UserPropertyFreeSpin(SqlConnection& connection) {
    // Unlike steps 2, 3 and 8, this one accepts a database that already has the column: nothing is
    // altered, the counts in it stay, and the version is recorded all the same.
    SchemaMigrations::AddColumnIfMissing(connection, "user_property_local", "free_spin", "INTEGER NOT NULL DEFAULT 0");
}

void Migration_015_AppliedRewardGroup(SqlConnection& connection) {
    // The key is the pair, so the same reward_group under two sources makes two rows, while a
    // repeat of one pair is a conflict that the inserting code has to expect.
    connection.ExecuteScript(R"sql(
        CREATE TABLE IF NOT EXISTS applied_reward_group (
            reward_source TEXT NOT NULL,
            reward_group TEXT NOT NULL,
            applied_at INTEGER NOT NULL DEFAULT 0,
            PRIMARY KEY (reward_source, reward_group));)sql");
}

void Migration_021_UserTutorialCompletedTrack(SqlConnection& connection) {
    // No column has a default, so an insert must give the track, the time and the reason. A track
    // has one row at most.
    connection.ExecuteScript(R"sql(
        CREATE TABLE IF NOT EXISTS user_tutorial_completed_track (
            track_code TEXT PRIMARY KEY NOT NULL,
            completed_at INTEGER NOT NULL,
            reason TEXT NOT NULL);)sql");
}

void Migration_022_DailyCheckinPending(SqlConnection& connection) {
    // The single row means that one check-in at most can be pending: a second has to replace the
    // first. pending_date and currency have no default, so a row cannot be written without them.
    connection.ExecuteScript(R"sql(
        CREATE TABLE IF NOT EXISTS user_daily_checkin_pending (
            id INTEGER PRIMARY KEY CHECK (id = 1),
            pending_date TEXT NOT NULL,
            comeback_days_gap INTEGER NOT NULL DEFAULT 0,
            reward_day INTEGER NOT NULL DEFAULT 0,
            currency TEXT NOT NULL,
            amount INTEGER NOT NULL DEFAULT 0);)sql");
}

void Migration_023_ShopConfigCache(SqlConnection& connection) {
    // One row, so a newly saved config takes the place of the last. It keeps the server's time
    // beside the device's own time at the saving, both in milliseconds; 0 is what they hold when
    // the writer gives none.
    connection.ExecuteScript(R"sql(
        CREATE TABLE IF NOT EXISTS shop_config_cache (
            id INTEGER PRIMARY KEY CHECK (id = 1),
            payload_json TEXT NOT NULL,
            server_time_utc_ms INTEGER NOT NULL DEFAULT 0,
            device_utc_at_save_ms INTEGER NOT NULL DEFAULT 0,
            saved_at_ms INTEGER NOT NULL DEFAULT 0);)sql");
}

void Migration_024_DailyGivenAndWaitLook(SqlConnection& connection) {
    // A count is kept for each code on each day, so a new day starts a new row and the old ones
    // stay until something removes them. Steps 25 and 26 both reshape user_daily_given_local, so
    // its present columns are those that step 26 leaves.
    connection.ExecuteScript(R"sql(
        CREATE TABLE IF NOT EXISTS user_daily_given_local (
            given_code TEXT NOT NULL,
            day TEXT NOT NULL,
            count INTEGER NOT NULL DEFAULT 0,
            PRIMARY KEY (given_code, day));
        CREATE TABLE IF NOT EXISTS user_wait_look_local (
            id INTEGER PRIMARY KEY CHECK (id = 1),
            last_look_at INTEGER NOT NULL DEFAULT 0);)sql");
}

void Migration_025_DailyGivenEndsAt(SqlConnection& connection) {
    // Without a default, the rows written before this step read NULL. Step 26 relies on that: it
    // takes a window only from rows whose ends_at is set.
    SchemaMigrations::AddColumnIfMissing(connection, "user_daily_given_local", "ends_at", "INTEGER");
}

// The mini-games' free plays by their windows alone: each window kept with its end, from the record of days where it
// kept the ends, else from the game's own row, which a build before the windows kept as the running window. The record
// of days keeps the wheel's free spin alone.
void Migration_026_FreePlayWindows(SqlConnection& connection) {
    // The record of days is keyed by code and day, so one window that runs over midnight may stand
    // there twice. Grouping makes it one row with the higher count: W on two days, both ending at
    // 100, with counts 2 and 3, becomes W, 100, 3. Ungrouped, the second would break the new key
    // and undo the step. The second INSERT must come after the first, as it takes only games for
    // which the first found no window; a count of 0 is carried over by neither.
    connection.ExecuteScript(R"sql(
        CREATE TABLE IF NOT EXISTS user_free_play_window_local (
            game_code TEXT NOT NULL,
            ends_at INTEGER NOT NULL,
            count INTEGER NOT NULL DEFAULT 0,
            PRIMARY KEY (game_code, ends_at)) WITHOUT ROWID;
        INSERT INTO user_free_play_window_local (game_code, ends_at, count)
            SELECT given_code, ends_at, max(count) FROM user_daily_given_local
            WHERE given_code <> 'LUCKY_SPIN_FREE' AND ends_at IS NOT NULL AND count > 0
            GROUP BY given_code, ends_at;
        INSERT INTO user_free_play_window_local (game_code, ends_at, count)
            SELECT game_code, daily_reset_at, free_plays_consumed_today FROM user_mini_game_local
            WHERE daily_reset_at IS NOT NULL AND free_plays_consumed_today > 0
            AND game_code NOT IN (SELECT game_code FROM user_free_play_window_local);
        )sql");
    // The record of days made again as it was before it kept ends, with the free spin's days alone: a table made anew
    // costs the opening of a new save a fraction of a column dropped, which reads the whole schema again twice.
    const SqlResult spins = connection.Query(
        "SELECT given_code, day, count FROM user_daily_given_local WHERE given_code = 'LUCKY_SPIN_FREE';");
    // The free spin's rows have to be read before this, as the drop takes them all. SQLite undoes
    // a dropped table with its transaction, so if a later statement fails, the old table and its
    // rows are back.
    connection.ExecuteScript(R"sql(
        DROP TABLE user_daily_given_local;
        CREATE TABLE user_daily_given_local (
            given_code TEXT NOT NULL,
            day TEXT NOT NULL,
            count INTEGER NOT NULL DEFAULT 0,
            PRIMARY KEY (given_code, day));)sql");
    // The cells are bound by position, so the SELECT above and this INSERT must name their columns
    // in the same order. ends_at is not carried over, as the new table has no such column.
    for (const SqlValues& spin : spins.rows)
        connection.Execute("INSERT INTO user_daily_given_local (given_code, day, count) VALUES (?, ?, ?);", spin);
}

// The builds before this one gave each part of a new garden at the first loading that found its table without a row: a
// save that a kill or a full disk cut short before then was given the part at a later loading. What such a save still
// lacks is given now, once, as that loading would have given it; a save made now holds its whole garden from the start,
// and a table emptied since gives nothing again.
void Migration_029_OlderGardenGivenWhatItLacked(SqlConnection& connection) {
    // A step meets the layout of its own version, not the newest. A save at version 15 is given
    // steps 21 to 26, then this call, and only then a step added later, so what it calls can rely
    // only on tables and columns that exist by version 29.
    NewGarden::PlantWhatAnOlderBuildLeft(connection);
}

// The order must ascend: Run applies the entries as they stand, and MaxVersion takes the last for
// the highest. An entry put in below a version that a save has already recorded, such as 27 for a
// save at 29, would never run on that save. The first entry's description is more than a note:
// LayoutFrom compares it with the text stored in the database, so changing it would make existing
// saves count as Foreign.
constexpr Migration kMigrations[] = {
    {1, "Initial per-user schema: 14 data tables + event_queue + applied_iap_tx + snapshot_meta",
     Migration_001_PerUserInitial},
    {2, "Add user_flags_local.alchemy_unlocked latch column (QVT-5563)", Migration_002_AlchemyUnlockedFlag},
    {3, "Add user_flags_local.slot_rewards_received_csv (QVT-5570 Slice 2B)", Migration_003_SlotRewardsReceivedCsv},
    {5, "Add leaderboard_score_pending table (QVT-5608 Phase E2)", Migration_005_LeaderboardScorePending},
    {6, "Add user_leaderboard_collected_local table (QVT-5608 Phase E3 revised)",
     Migration_006_LeaderboardCollectedLocal},
    {7, "Move slot-reward dedup CSV -> user_slot_reward_local table + drop CSV column (QVT-5561)",
     Migration_007_UserSlotRewardLocal},
    {8, "Add local_rev/synced_rev to snapshot_meta for push dirty-gate (QVT-5682)", Migration_008_DirtyRev},
    {10, "Add endgame_history_working staging table (QVT-5707)", Migration_010_EndgameHistoryWorking},
    {11, "Normalize user_info_local.language_code legacy NAMEs to ISO codes", Migration_011_NormalizeLanguageCode},
    {13, "Add user_level_compensated_local (level-completion backfill dedup marker, QVT-5973)",
     Migration_013_UserLevelCompensatedLocal},
    {14, "Add user_property_local.free_spin (client-authoritative free-spin count, QVT-5983)",
     Migration_014_UserPropertyFreeSpin},
    {15, "Add applied_reward_group (local pending-reward acknowledgement set, QVT-5983)",
     Migration_015_AppliedRewardGroup},
    {21, "Add user_tutorial_completed_track (per-account tutorial completion keys)",
     Migration_021_UserTutorialCompletedTrack},
    {22, "Add user_daily_checkin_pending (decided-but-unclaimed daily check-in, local-only)",
     Migration_022_DailyCheckinPending},
    {23, "Add shop_config_cache (last saved shop config, local-only)", Migration_023_ShopConfigCache},
    {24, "Add user_daily_given_local and user_wait_look_local (days given, the waits' last look; local-only)",
     Migration_024_DailyGivenAndWaitLook},
    {25, "Add user_daily_given_local.ends_at (where a day's count of free plays ends; local-only)",
     Migration_025_DailyGivenEndsAt},
    {26, "Add user_free_play_window_local (the mini-games' windows of free plays; local-only)",
     Migration_026_FreePlayWindows},
    {29, "Give a save of an older build the parts of its new garden that the build had yet to give",
     Migration_029_OlderGardenGivenWhatItLacked, /*ForOlderDatabasesOnly=*/true},
};

}  // namespace

std::span<const Migration> MigrationRegistry::PerUser() {
    // The array lives as long as the program, so the span may be kept. LayoutFrom reads its first
    // entry as the mark of this kind of database, and MaxVersion its last.
    return kMigrations;
}

int MigrationRegistry::PerUserMaxVersion() {
    // Gives 29 for the list above, and follows by itself when a step is added at the end.
    return SchemaMigrations::MaxVersion(kMigrations);
}

}  // namespace game
