// The offline game with its run-long managers and an open save, but no screens.
#pragma once

#include "core/player/data_manager.h"
#include "core/player/economy_applier.h"
#include "core/player/offline_mode_gate.h"
#include "offline/currency/currency_service.h"
#include "offline/save/save_loading.h"
#include "play/given_save.h"
#include "store/device/app_meta_store.h"
#include "store/schema/schema_bootstrap.h"
#include "store/user/snapshot_store.h"
#include "support/game_test.h"

namespace game {

// The builds before the windows of free plays, by the version of their saves.
enum class BuildBefore { NoRecord = 23, RecordWithoutEnds = 24, RecordWithEnds = 25 };

class OfflineTest : public support::GameTest {
protected:
    using Balances = std::array<std::int64_t, 5>;  // flower, nectar, genes, amber, energy

    void Given(const play::GivenSave& save) {
        BeforeFirstStart([save] { save.Write(); });
        StartOnStage();
        Load(AppMetaStore::ResolveActiveDbName());
    }

    static void Load(const std::string& dbName) {
        BrekOfflineModeGate::SetIsEnabled(true);
        SnapshotStore::OpenForUser(dbName);
        SaveLoading::HydrateFromStore();
    }

    // A row planted in the open save, as a write of its own.
    static void Plant(const std::string& sql, const SqlValues& values = {}) {
        SqlConnection& save = SnapshotStore::RequireOpen();
        save.RunInTransaction(WriteKind::PlayersAction, [&] { save.Execute(sql, values); });
    }

    // Closes the save, and opens a new copy of the one at `pristine` in its place.
    static void OpenCopyOf(const std::filesystem::path& pristine) {
        SnapshotStore::Close();
        SnapshotStore::WipeUser("attempt.db");
        std::filesystem::copy_file(pristine, SchemaBootstrap::UserDbPath("attempt.db"));
        Load("attempt.db");
    }

    // The open save, made as a build before the windows of free plays would have left it; the next opening brings it
    // forward. Each game's row says the window that counted last, as those builds kept it; the record of days given, by
    // its form, holds nothing (a build before it), each window's plays on a day of their own without the window's end,
    // or with it. The free spin's day is forgotten by the record too.
    static void AsLeftBy(BuildBefore build) {
        SqlConnection& save = SnapshotStore::RequireOpen();
        const auto windows = SnapshotStore::ReadAll<UserFreePlayWindowLocal>();
        save.RunInTransaction(WriteKind::PlayersAction, [&] {
            save.ExecuteScript(
                "DROP TABLE user_free_play_window_local; DELETE FROM user_daily_given_local;"
                "ALTER TABLE user_daily_given_local ADD COLUMN ends_at INTEGER;");
            for (const UserFreePlayWindowLocal& window : windows) {
                const std::string day = base::DateText(base::FromUnixMs(window.EndsAt - 86'400'000));
                save.Execute(
                    "INSERT INTO user_daily_given_local (given_code, day, count, ends_at) VALUES (?, ?, ?, ?);",
                    {window.GameCode, day, window.Count,
                     build == BuildBefore::RecordWithEnds ? SqlValue(window.EndsAt) : SqlValue()});
            }
            if (build == BuildBefore::NoRecord) save.Execute("DROP TABLE user_daily_given_local;");
            if (build == BuildBefore::RecordWithoutEnds)
                save.Execute("ALTER TABLE user_daily_given_local DROP COLUMN ends_at;");
            save.Execute("DELETE FROM schema_migrations WHERE version > ?;", {static_cast<int>(build)});
        });
    }

    static BrekUserData& User() { return *BrekDataManager::Instance()->GetUserData(); }
    static UserPropertyLocal Property() { return SnapshotStore::ReadSingleton<UserPropertyLocal>().value(); }
    static Balances InMemory() {
        return {User().Flower(), User().Nectar(), User().Genes(), User().Amber(), User().Energy()};
    }
    static Balances Stored() {
        const UserPropertyLocal row = Property();
        return {row.Flower, row.Nectar, row.Genes, row.Amber, row.Energy};
    }

    // "3 ACTION"; "none" without a row.
    static std::string Mission(int id) {
        const auto row = SnapshotStore::FindMission(id, id < 100 ? "DAILY" : "ACHIEVEMENT");
        return row ? row->Progress + " " + row->Status : "none";
    }

    void Pass(std::chrono::seconds time) { AdvanceClock(static_cast<double>(time.count())); }  // time passes
    // The game closed, its clock set on (or back), and opened again on the same save.
    void RelaunchWithClockSet(std::chrono::seconds by) {
        Quit();
        SetClock(static_cast<double>(by.count()));
        StartOnStage();
        Load(AppMetaStore::ResolveActiveDbName());
    }

    // Runs a service as the economy's offline form does: as one action, whose balances the applier then writes into
    // the player's state. Gives what the service answered.
    template <class Serve>
    static auto Act(Serve serve) {
        const CurrencyService::ActionBalances action;
        const auto apply = [] { EconomyApplier::Apply(CurrencyService::ActionBalances::Reply()); };
        if constexpr (std::is_void_v<decltype(serve())>) {
            serve();
            apply();
        } else {
            auto answer = serve();
            apply();
            return answer;
        }
    }
};

// Of both the store and the memory.
#define EXPECT_BALANCES(...)                      \
    EXPECT_EQ(Stored(), (Balances{__VA_ARGS__})); \
    EXPECT_EQ(InMemory(), (Balances{__VA_ARGS__}))

// Of the store, which is all that a service asked directly writes: the player's state takes its balances from the
// reply of the economy action.
#define EXPECT_STORED(...) EXPECT_EQ(Stored(), (Balances{__VA_ARGS__}))

}  // namespace game
