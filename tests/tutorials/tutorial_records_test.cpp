/*
 * Checks what the game remembers of a player's lessons: single codes with the reason each was
 * finished, the seeds and sets that an account's level implies, the alchemist intro's decision,
 * and the cache of finished sets. The ledger and rule tests work on plain values. The store tests
 * run on the game fixture, call StartOnStage first, and read or plant the raw preference text
 * themselves, so they pin the saved format along with the behaviour.
 */
#include <gtest/gtest.h>

#include "base/json.h"
#include "core/tutorials/logic/tutorial_sets.h"
#include "core/tutorials/logic/tutorial_track_ledger.h"
#include "core/tutorials/tutorial_track.h"
#include "core/tutorials/tutorial_v2_cache.h"
#include "engine/preferences/preferences.h"
#include "support/game_test.h"

namespace game {
namespace {

using V = std::vector<std::string>;

TEST(TutorialTrackLedgerTest, KeepsTheFirstReasonOfEachCodeAndRefusesBlanks) {
    TutorialTrackLedger ledger;
    EXPECT_TRUE(ledger.TryAdd("L3_BOOST", "AUTO_SKIP", 5));
    EXPECT_FALSE(ledger.TryAdd("L3_BOOST", "FINISHED", 6));
    EXPECT_FALSE(ledger.TryAdd("", "FINISHED", 6));
    EXPECT_FALSE(ledger.TryAdd("L6_MEDICINE_USED", "", 6));
    EXPECT_EQ(ledger.ReasonOf("L3_BOOST"), "AUTO_SKIP");
    EXPECT_FALSE(ledger.Has("l3_boost"));  // codes are compared exactly
    // The exact text matters, as this is the form that is saved. The refused adds left no entry,
    // and the time is still 5, not the 6 of the second try.
    EXPECT_EQ(base::ToJsonText(ledger), R"({"entries":[{"code":"L3_BOOST","reason":"AUTO_SKIP","completedAt":5}]})");
    EXPECT_EQ(TutorialTrackLedger::StorageKey("U42"), "TUTORIAL_TRACK_U42");
    EXPECT_EQ(TutorialTrackLedger::StorageKey(""), "");

    InMemoryTutorialTrackStore memory;
    EXPECT_TRUE(memory.Add("L1_VICTORY_HINT_SEEN", "FINISHED"));
    EXPECT_FALSE(memory.Add("L1_VICTORY_HINT_SEEN", "SKIPPED"));
    EXPECT_EQ(memory.ReasonOf("L1_VICTORY_HINT_SEEN"), "FINISHED");
}

TEST(TutorialLevelProgressTest, AnAccountsLevelSaysWhatItWasTaught) {
    EXPECT_TRUE(TutorialLevelProgress::TrackSeeds(3).empty());
    // A code is seeded only once the account is past the level in its name: level 3 does not yet
    // give L3_BOOST, while level 7 gives the codes of levels 3 and 6.
    EXPECT_EQ(TutorialLevelProgress::TrackSeeds(7), (V{"L3_BOOST", "L6_MEDICINE_USED"}));
    EXPECT_EQ(TutorialLevelProgress::TrackSeeds(8).size(), 3u);
    // Level 5 counts levels 1 to 4 as taught and leaves out its own set, which the player has
    // still to meet.
    EXPECT_EQ(TutorialLevelProgress::CompletedSets(5),
              (V{"L1_MAIN", "L2_UPGRADE", "L2_GAMEPLAY", "L3_BOOST", "L3_GAMEPLAY", "L4_MAIN"}));
    EXPECT_TRUE(TutorialLevelProgress::CompletedSets(0).empty());
}

TEST(AlchemistIntroRuleTest, ShowsOnlyAtItsLevelAndOnlyOnce) {
    using enum AlchemistIntroRule::AlchemistIntroAction;
    const std::set<std::string> none;
    const std::set<std::string> guides{"MENU_L19_ALCHEMIST_GUIDE_SPEED_UP", "MENU_L19_ALCHEMIST_GUIDE_COLLECT",
                                       "MENU_L19_ALCHEMIST_GUIDE_ALCHEMIZE"};
    const std::set<std::string> intro{"MENU_L19_ALCHEMIST_INTRO"};
    // Below level 19 the intro hides without writing its key, so it can still show when the level
    // is reached. Past 19 the key is written instead.
    EXPECT_EQ(AlchemistIntroRule::Decide(&none, 18), Hide);
    EXPECT_EQ(AlchemistIntroRule::Decide(&none, 19), Show);
    EXPECT_EQ(AlchemistIntroRule::Decide(&none, 20), WriteKeyAndHide);
    // Guides already seen settle the matter before the level does: the key is written even at
    // level 5.
    EXPECT_EQ(AlchemistIntroRule::Decide(&guides, 5), WriteKeyAndHide);
    EXPECT_EQ(AlchemistIntroRule::Decide(&intro, 19), Hide);
    EXPECT_TRUE(AlchemistIntroRule::MustWriteOnViewOpen(nullptr));
}

using TutorialStoreTest = support::GameTest;

TEST_F(TutorialStoreTest, WithTheDatabaseClosedTheTrackLivesUnderTheUsersCodeOrNowhere) {
    StartOnStage();
    PrefsTutorialTrackStore prefs("U7");
    EXPECT_TRUE(prefs.Add("L6_MEDICINE_USED", "FINISHED"));
    EXPECT_FALSE(prefs.Add("L6_MEDICINE_USED", "FINISHED"));
    // Read from the preferences, not through the store, to prove that the entry was saved under
    // the key made from the user's code.
    const auto stored = base::FromJsonText<TutorialTrackLedger>(engine::Preferences::GetString("TUTORIAL_TRACK_U7"));
    // Stops the test here on failure, since the lines below call front() on the entries.
    ASSERT_TRUE(stored.entries && stored.entries->size() == 1);
    EXPECT_EQ(stored.entries->front().code, "L6_MEDICINE_USED");
    // Add takes no time, so the store stamps the entry itself; the test can only ask that the
    // stamp is set.
    EXPECT_GT(stored.entries->front().completedAt, 0);

    engine::Preferences::SetString("TUTORIAL_TRACK_U8", "not json");
    PrefsTutorialTrackStore damaged("U8");
    EXPECT_FALSE(damaged.Has("L3_BOOST"));
    EXPECT_TRUE(damaged.Add("L3_BOOST", "AUTO_SKIP"));  // the damaged ledger is replaced by one of one entry
    EXPECT_EQ(damaged.All(), std::set<std::string>{"L3_BOOST"});

    PrefsTutorialTrackStore::DeletePersisted("U7");
    EXPECT_FALSE(engine::Preferences::HasKey("TUTORIAL_TRACK_U7"));
}

TEST_F(TutorialStoreTest, TheSetRecordIsConvertedOnceAndSavedAsTheOlderVersionsReadIt) {
    StartOnStage();
    engine::Preferences::DeleteKey(TutorialV2Cache::DefaultKey);
    TutorialV2Cache fresh;
    fresh.Load();
    // True even with nothing to convert: the empty record is saved at schema 2.
    EXPECT_TRUE(fresh.MigrateIfNeeded([](auto codes) { return TutorialSetMigration::Migrate(codes); }));
    EXPECT_EQ(engine::Preferences::GetString("TUTORIAL_V2_CACHE"),
              R"({"completedCodes":[],"completedSets":[],"schema":2})");

    // An older record: schema 0, step codes alone and no list of sets. The six codes are together
    // the whole of L1_MAIN.
    engine::Preferences::SetString(
        "TUTORIAL_V2_CACHE",
        R"({"completedCodes":["L1_SELECT_TOWER","L1_PLAY_BUTTON","L1_DEPLOY","L1_COLLECT","L1_DEFEND","L1_COMPLETE"],"schema":0})");
    TutorialV2Cache older;
    older.Load();
    EXPECT_TRUE(older.MigrateIfNeeded([](auto codes) { return TutorialSetMigration::Migrate(codes); }));
    EXPECT_EQ(older.DoneSetIds(), V{"L1_MAIN"});
    // Already done through the conversion, so marking it again must not list it twice.
    older.MarkSetDone("L1_MAIN");
    older.MarkSetDone("L2_UPGRADE");
    // A second cache sees only what was saved, which shows that MarkSetDone writes without a
    // separate save call.
    TutorialV2Cache again;
    again.Load();
    // The saved schema is already 2, so the converter is not run and the sets marked since are
    // kept.
    EXPECT_FALSE(again.MigrateIfNeeded([](auto codes) { return TutorialSetMigration::Migrate(codes); }));
    EXPECT_EQ(again.DoneSetIds(), (V{"L1_MAIN", "L2_UPGRADE"}));

    engine::Preferences::SetString("TUTORIAL_V2_CACHE", "{not json");
    TutorialV2Cache damaged;
    damaged.Load();  // logged, deleted, and the player starts with nothing done
    EXPECT_TRUE(damaged.DoneSetIds().empty());
    EXPECT_FALSE(engine::Preferences::HasKey("TUTORIAL_V2_CACHE"));

    // Four ids go in and two are saved: the blank and the repeat are dropped, and the order of
    // first appearance stays.
    TutorialV2Cache::ResetPersisted(V{"L1_MAIN", "", "L1_MAIN", "L2_UPGRADE"});
    EXPECT_EQ(engine::Preferences::GetString("TUTORIAL_V2_CACHE"),
              R"({"completedCodes":[],"completedSets":["L1_MAIN","L2_UPGRADE"],"schema":2})");
}

}  // namespace
}  // namespace game
