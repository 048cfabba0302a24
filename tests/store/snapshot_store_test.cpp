#include "base/json.h"
#include "base/wait_clock.h"
#include "offline/failing_write.h"
#include "store/device/app_meta_store.h"
#include "store/schema/schema_bootstrap.h"
#include "store/user/endgame_history_store.h"
#include "store/user/free_spin_ticket_store.h"
#include "store/user/offline_event_queue.h"
#include "store/user/shop_config_cache_store.h"
#include "store_test.h"
#include "support/full_disk.h"

namespace game {
namespace {

using namespace SnapshotStore;

class SnapshotStoreTest : public StoreTest {
protected:
    SnapshotStoreTest() { OpenWithoutAGarden("save.db"); }
};

// No write of the save can be made without saying what it is to the player: the forms that say nothing do not compile.
template <class Mutation>
concept MutatesWithoutAKind = requires(Mutation mutation) { MutateProperty(mutation); };
template <class Mutation>
concept MutatesWithAKind = requires(Mutation mutation) { MutateProperty(WriteKind::Aside, mutation); };
template <class Mutation>
concept UpsertsWithoutAKind = requires(Mutation mutation) { UpsertSingleton<UserPropertyLocal>(mutation); };
template <class Work>
concept WritesWithoutAKind = requires(Work work) { WriteInTx(work); } || requires(Work work) {
    WriteBatchInTx(work);
} || requires(Work work) { RunInTransaction(work); };
template <class Work>
concept CountsWithoutAKind = requires(Work work) { WriteRaw(work); };
template <class Code>
concept RowsWithoutAKind = requires(Code code) { RemovePowerup(code); } || requires(Code code) {
    MutateTower(code, RowMutation<UserTowerLocal>());
} || requires(Code code) { RecordTutorialTrack(code, code); };
static_assert(!MutatesWithoutAKind<RowMutation<UserPropertyLocal>>);
static_assert(MutatesWithAKind<RowMutation<UserPropertyLocal>>);
static_assert(!UpsertsWithoutAKind<RowMutation<UserPropertyLocal>>);
static_assert(!WritesWithoutAKind<std::function<void()>>);
static_assert(!CountsWithoutAKind<std::function<bool()>>);
static_assert(!RowsWithoutAKind<std::string>);

// Nor can a write that belongs inside a transaction be made outside one: it asks for the transaction's token, which
// only the transaction's work is handed.
template <class Mutation>
concept WritesWithoutATransaction = requires(Mutation mutation) { MutatePropertyInTx(mutation); } ||
                                    requires(Mutation mutation) { UpsertSingletonInTx<UserPropertyLocal>(mutation); };
static_assert(!WritesWithoutATransaction<RowMutation<UserPropertyLocal>>);
static_assert(!std::is_constructible_v<SaveTransaction, std::uint64_t>);

TEST_F(SnapshotStoreTest, OnlyChangesOfTheSnapshotRaiseTheRevision) {
    const struct {
        const char* write;
        void (*run)();
        int revisions;
    } cases[] = {
        {"a row", [] { MutateProperty(WriteKind::PlayersAction, [](auto& row) { row.Flower = 1; }); }, 1},
        {"a batch",
         [] {
             WriteBatchInTx(WriteKind::PlayersAction, [](const SaveTransaction& batch) {
                 MutatePropertyInTx(batch, [](auto&) {});
                 MutateLuckySpinInTx(batch, [](auto&) {});
             });
         },
         1},
        {"a marker twice",
         [] {
             RecordSlotRewardGranted(WriteKind::PlayersAction, 1);
             RecordSlotRewardGranted(WriteKind::PlayersAction, 1);
         },
         1},
        {"removing nothing", [] { RemovePowerup(WriteKind::PlayersAction, "POWERUP_HEAL"); }, 0},
        {"the bookkeeping", [] { UpdateSnapshotMeta([](auto& meta) { meta.CurrentVersion = 9; }); }, 0},
        {"an event", [] { OfflineEventQueue::Enqueue(OfflineEventTypes::AlchemyAction, "{}"); }, 0},
        {"a battle's history", [] { EndgameHistoryStore::Upsert("run", "{}"); }, 0},
        {"the waiting reward", [] { SavePendingCheckin("2026-06-10", 1, 1, "NECTAR", 200); }, 0},
        {"the shop's cache", [] { ShopConfigCacheStore::Save("{}", 1, 2, 3); }, 0},
        {"the back end's ledger", [] { ReplaceAppliedIapTx({4}); }, 0},
    };
    for (const auto& [write, run, revisions] : cases) {
        const std::int64_t before = Revision();
        run();
        EXPECT_EQ(Revision() - before, revisions) << write;
    }
}

TEST_F(SnapshotStoreTest, AnErrorUndoesEveryLevelOfATransaction) {
    EXPECT_THROW(WriteInTx(WriteKind::PlayersAction,
                           [] {
                               MutateProperty(WriteKind::PlayersAction, [](auto& row) { row.Flower = 1; });
                               MutateTower(WriteKind::PlayersAction, "TOWER_MANTIS",
                                           [](auto& row) { row.Type.clear(); });
                           }),
                 StoreError);
    EXPECT_FALSE(ReadSingleton<UserPropertyLocal>());
    EXPECT_FALSE(IsDirty());
}

TEST_F(SnapshotStoreTest, NothingIsWrittenAfterTheDatabaseGaveATransactionUp) {
    EXPECT_THROW(RunInTransaction(WriteKind::PlayersAction,
                                  [] {
                                      RequireOpen().ExecuteScript("ROLLBACK;");  // as on a full disk
                                      MutateProperty(WriteKind::PlayersAction, [](auto& row) { row.Flower = 1; });
                                  }),
                 StoreError);
    EXPECT_FALSE(ReadSingleton<UserPropertyLocal>());
}

TEST_F(SnapshotStoreTest, AChangeIsKeptOnlyWithTheRevisionThatGetsItPushed) {
    const struct {
        const char* write;
        void (*run)();
    } cases[] = {
        {"a row", [] { MutateProperty(WriteKind::PlayersAction, [](auto& row) { row.Flower = 7; }); }},
        {"a batch",
         [] {
             WriteBatchInTx(WriteKind::PlayersAction, [](const SaveTransaction& batch) {
                 MutatePropertyInTx(batch, [](auto& row) { row.Nectar = 3; });
                 MutateLuckySpinInTx(batch, [](auto& row) { row.LastFreeSpinAt = 2; });
             });
         }},
        {"a statement", [] { RecordSlotRewardGranted(WriteKind::PlayersAction, 4); }},
    };
    for (const auto& [write, run] : cases) {
        SCOPED_TRACE(write);
        FailEachWriteInTurn({[] {
                                 WipeUser("save.db");
                                 OpenForUser("save.db");
                             },
                             [run] {
                                 run();
                                 return true;
                             },
                             [] { return base::JsonText(CaptureFullState()); }});
    }
}

// The tests that refuse each write in turn stand on this: a statement that the save keeps compiled can be refused at
// any of its runs, not only at its first.
TEST_F(SnapshotStoreTest, AKeptStatementsWriteCanBeRefusedAtEachRun) {
    const std::string insert = "INSERT INTO user_slot_reward_local (reward_id) VALUES (?)";
    RequireOpen().Execute(insert, {1});
    const FailingWrite failure(1);
    RequireOpen().Execute(insert, {2});
    EXPECT_THROW(RequireOpen().Execute(insert, {3}), StoreError);
    EXPECT_TRUE(failure.Happened());
}

TEST_F(SnapshotStoreTest, OneSaveIsOpenAtATime) {
    EXPECT_THROW(OpenForUser("other.db"), std::logic_error);
    EXPECT_EQ(OpenDbName(), "save.db");
    WipeUser(OpenDbName());
    EXPECT_TRUE(std::filesystem::is_empty(SchemaBootstrap::UsersDirPath()));
    EXPECT_THROW(ReadActiveTowers(), std::logic_error);
}

TEST_F(SnapshotStoreTest, ASaveThatCannotBeRenamedStaysWholeUnderItsName) {
    MutateProperty(WriteKind::PlayersAction, [](auto& row) { row.Amber = 7; });
    std::filesystem::create_directories(SchemaBootstrap::UserDbPath("taken.db") / "in the way");
    EXPECT_FALSE(RenameUser("save.db", "taken.db"));
    EXPECT_TRUE(RenameUser("save.db", "linked.db"));
    OpenForUser("linked.db");
    EXPECT_EQ(Property().Amber, 7);
}

TEST_F(SnapshotStoreTest, APurchaseIsPaidOnceAndCannotOverflow) {
    const IapGrantedItems items = {{"FLOWER", 800}, {"gems", 5},   {"nectar", INT64_MAX},
                                   {"Nectar", 1},   {"amber", -3}, {"is_remove_ads", 1}};
    const IapGrantOnceResult first = ApplyIapGrantOnce(77, items);
    EXPECT_TRUE(first.Fresh && first.Apply.RemoveAdsGranted);
    EXPECT_EQ(first.Apply.UnknownKeys, std::vector<std::string>{"gems"});
    EXPECT_FALSE(ApplyIapGrantOnce(77, items).Fresh);
    EXPECT_EQ(std::tuple(Property().Flower, Property().Nectar, Property().Amber, Revision()),
              std::tuple(800, INT64_MAX, 0, 1));

    EXPECT_THROW(ReplaceAppliedIapTx({1, 1}), StoreError);
    EXPECT_EQ(ReadAppliedIapTxIds(), std::vector<std::int64_t>{77});
}

// What the database's own file holds, without the journal beside it, which is synced only now and then: a power cut
// may take back a commit that is in the journal alone.
SqlValue OnTheDisk(const std::filesystem::path& file, const std::string& query) {
    const std::filesystem::path copy = file.string() + ".copy";
    std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing);
    return SqlConnection(copy).Scalar(query);
}

// The store is told next that an order was paid, and the back end that a reward was; and a save whose account the
// device forgot would be found by no one.
TEST_F(SnapshotStoreTest, WhatIsToldOutsideIsOnTheDiskFirst) {
    const std::filesystem::path save = SchemaBootstrap::UserDbPath("save.db");
    const std::string flower = "SELECT flower FROM user_property_local";
    MutateProperty(WriteKind::PlayersAction, [](auto& row) { row.Flower = 5; });
    EXPECT_NE(OnTheDisk(save, flower).AsInt(), 5) << "a commit alone waits for the disk";

    RunInTransaction(WriteKind::PlayersAction, [] { ApplyIapGrantOnce(77, {{"flower", 800}}); });
    EXPECT_EQ(OnTheDisk(save, flower).AsInt(), 805);
    EXPECT_EQ(OnTheDisk(save, "SELECT tx_id FROM applied_iap_tx").AsInt(), 77);
    RecordRewardGroupApplied(WriteKind::PlayersAction, "referral", "join");
    EXPECT_EQ(OnTheDisk(save, "SELECT reward_group FROM applied_reward_group").AsText(), "JOIN");

    const std::string dbName = AppMetaStore::ResolveOrCreate(WriteKind::Aside, "device", "GUEST").row.DbName;
    EXPECT_EQ(OnTheDisk(SchemaBootstrap::AppMetaPath(), "SELECT db_name FROM user_account").AsText(), dbName);
}

// Another program reading the save holds the checkpoint back, and with it the journal's sync that it begins with.
TEST_F(SnapshotStoreTest, WhatIsToldOutsideIsOnTheDiskThoughAReaderHoldsTheFileBack) {
    Close();
    support::FullDisk disk;  // which tells whether the journal is on the disk
    OpenForUser("save.db");
    MutateProperty(WriteKind::PlayersAction, [](auto& row) { row.Flower = 5; });
    RequireOpen().PutOnDisk();  // a reader that starts now holds back every frame after
    SqlConnection reader(SchemaBootstrap::UserDbPath("save.db"));
    reader.ExecuteScript("BEGIN;");
    EXPECT_EQ(reader.Scalar("SELECT flower FROM user_property_local").AsInt(), 5);

    MutateProperty(WriteKind::PlayersAction, [](auto& row) { row.Flower = 6; });
    ASSERT_TRUE(disk.IsJournalWaiting()) << "a commit alone waits for the disk";
    ApplyIapGrantOnce(77, {{"flower", 800}});
    EXPECT_FALSE(disk.IsJournalWaiting());
    reader.ExecuteScript("COMMIT;");
    Close();
}

TEST_F(SnapshotStoreTest, AWaitingRewardIsNotReplacedByAnotherDays) {
    EXPECT_TRUE(SavePendingCheckin("2026-06-10", 1, 1, "NECTAR", 200));
    EXPECT_FALSE(SavePendingCheckin("2026-06-11", 1, 2, "ENERGY", 10));
    EXPECT_EQ(ReadPendingCheckin()->Amount, 200);
}

TEST_F(SnapshotStoreTest, ATicketIsSpentTogetherWithItsPrize) {
    using FreeSpinTicketStore::TrySpendTicketForReward;
    MutateProperty(WriteKind::PlayersAction, [](auto& row) { row.FreeSpin = 1; });
    EXPECT_EQ(base::EnumName(TrySpendTicketForReward("POLLEN", 5).code), "UNSUPPORTED_CURRENCY");
    EXPECT_EQ(base::EnumName(TrySpendTicketForReward("GENES", 0).code), "INVALID_AMOUNT");
    EXPECT_EQ(base::EnumName(TrySpendTicketForReward(" genes ", 50).code), "SUCCESS");
    EXPECT_EQ(base::EnumName(TrySpendTicketForReward("GENES", 50).code), "NO_TICKET");
    EXPECT_EQ(Property().Genes, 50);
    Close();
    EXPECT_EQ(base::EnumName(TrySpendTicketForReward("GENES", 50).code), "STORE_CLOSED");
}

// A full disk is the device's state, which the player is told of: the ticket stays with its prize unpaid, and nothing
// is logged as the game's fault.
TEST_F(SnapshotStoreTest, ATicketThatAFullDiskRefusesIsKeptAndLoggedAsNoFault) {
    using FreeSpinTicketStore::TrySpendTicketForReward;
    MutateProperty(WriteKind::PlayersAction, [](auto& row) { row.FreeSpin = 1; });
    Close();
    support::FullDisk disk;
    OpenForUser("save.db");
    disk.FillSaves();
    std::vector<std::string> errors;
    const base::Tracked listening;
    base::OnLogLine().Subscribe(&listening, [&](base::LogLevel level, std::string_view line) {
        if (level == base::LogLevel::Error) errors.emplace_back(line);
    });
    EXPECT_EQ(base::EnumName(TrySpendTicketForReward("GENES", 50).code), "WRITE_FAILED");
    base::OnLogLine().Unsubscribe(&listening);
    EXPECT_EQ(errors, std::vector<std::string>{});
    disk.Free();
    EXPECT_EQ(Property().FreeSpin, 1);
    EXPECT_EQ(Property().Genes, 0);
    Close();
}

// A wait that the save keeps, a brew's two hours begun, the clock set a day on while the game runs, the game closed,
// and the clock put right before it opens again: the brew still has its two hours to go, less the minute that really
// passed. The save's last look at its waits is the time that passed, not the clock as it was set.
TEST_F(SnapshotStoreTest, AClockSetOnWhileTheGameRunsEndsNoWaitOnceItIsPutRight) {
    constexpr std::int64_t kBrewMs = 2 * 3'600'000;
    constexpr std::int64_t kDayMs = 86'400'000;
    std::int64_t bootMs = 0;
    base::SetBootClock([&bootMs] { return bootMs; });
    const auto launch = [] {
        base::StartWaitClock();
        OpenForUser("save.db");
    };
    Close();
    launch();
    const std::int64_t brewEnds = base::WaitNowMs() + kBrewMs;
    now += kDayMs;  // the calendar set a day on; the boot clock stands still
    now += 60'000;  // and a minute passes
    bootMs += 60'000;
    Close();
    now -= kDayMs;
    launch();
    const std::int64_t seenNow = base::WaitNowMs();
    EXPECT_FALSE(base::SavedWaitWasOver(brewEnds, kBrewMs, seenNow)) << "the brew is ready at once";
    EXPECT_EQ(base::SavedWaitEndSeenAt(brewEnds, kBrewMs, seenNow) - seenNow, kBrewMs - 60'000);
    Close();
}

TEST_F(SnapshotStoreTest, TheQueueKeepsItsFiveKindsAndGivesUpAfterTwentySends) {
    OfflineEventQueue::Enqueue("TOWER_LEVEL_UP", "{}");
    const std::string oldest = OfflineEventQueue::Enqueue(OfflineEventTypes::AlchemyAction, "");
    for (int i = 0; i < 60; ++i, ++now) OfflineEventQueue::Enqueue(OfflineEventTypes::NonIapPurchase, "{}");
    EXPECT_EQ(OfflineEventQueue::QueuedCount(), 61);
    EXPECT_EQ(OfflineEventQueue::ReadBatch().size(), 50u);
    EXPECT_EQ(OfflineEventQueue::ReadBatch().front().EventId, oldest);

    for (int send = 1; send < 20; ++send) EXPECT_EQ(OfflineEventQueue::MarkBatchFailed({oldest}), 0);
    EXPECT_EQ(OfflineEventQueue::MarkBatchFailed({oldest}), 1);
}

TEST_F(SnapshotStoreTest, ABattlesLastHistoryBecomesOneEvent) {
    EndgameHistoryStore::Upsert("run", "first");
    EndgameHistoryStore::Upsert("run", "last");
    EndgameHistoryStore::PromoteAllToQueue();
    const std::vector<EventQueueRow> events = OfflineEventQueue::ReadBatch();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].EventId + " " + events[0].EventType + " " + events[0].EventPayload, "run ENDGAME_HISTORY last");
    EXPECT_EQ(EndgameHistoryStore::Count(), 0);
}

}  // namespace
}  // namespace game
