// What the back end is told of one battle of the offline game: the counts of the run, and the form of the text.
#include <gtest/gtest.h>

#include <regex>

#include "base/calendar.h"
#include "base/global.h"
#include "base/log.h"
#include "base/strings.h"
#include "battle/prep_results/endgame_history_collector.h"
#include "platform/device.h"
#include "play/temporary_folder.h"
#include "store/user/endgame_history_store.h"
#include "store/user/offline_event_queue.h"
#include "store/user/snapshot_store.h"

namespace game {
namespace {

// Each test starts from the same state: a fixed clock, a data folder of its own, an open gate, and
// a logger that keeps the last payload in `written`.
class EndgameHistoryTest : public testing::Test {
protected:
    EndgameHistoryTest() {
        base::SetConsoleLogEnabled(false);
        // This instant is 2026-06-10 12:00:00.017 in UTC, which `clientPlayedAt` must show. Its 17
        // ms also prove that the fraction is padded to three digits.
        base::SetCalendarClock([] { return base::FromUnixMs(1'781'092'800'017); });
        platform::Device().dataFolder = folder.Path();
        SnapshotStore::OpenForUser("save.db");
        EndgameHistoryCollector::GateProvider() = [] { return true; };
        EndgameHistoryCollector::PayloadLogger() = [this](const std::string& json) { written = json; };
    }
    // The body runs before the members are destroyed, so the globals are reset while `folder` and
    // `written`, which the logger reaches through `this`, still exist.
    ~EndgameHistoryTest() override { base::ResetGlobals(); }

    // The run's id is new every time.
    std::string WrittenWithoutId(const EndgameHistoryCollector& run) const {
        // The id must be 32 lowercase hex digits without dashes. Swapping it for a fixed word lets
        // the rest of the text be compared exactly.
        EXPECT_TRUE(std::regex_match(run.ClientUuid(), std::regex("[0-9a-f]{32}"))) << run.ClientUuid();
        return base::ReplaceAll(written, run.ClientUuid(), "ID");
    }

    play::TemporaryFolder folder;
    std::string written;
};

TEST_F(EndgameHistoryTest, ARunIsWrittenWithEveryMemberInOrderAndNoCountBelowZero) {
    EndgameHistoryCollector run;
    // Codes repeat here on purpose. The second mantis row leaves the status and levels of the
    // first alone, but the setup count ends at 2; the two aphid rows add up to 2. Of the power-up
    // levels, " 07" is written as "7" and "-3" as "0", while "2,0,1" stays as it is.
    run.StartRun("STANDARD", 7, 150,
                 {{"TOWER_MANTIS", "OWNING", 3, 1, 0, 2, 1, 0}, {"TOWER_MANTIS", "RENTED", 9, 9, 9, 9, 0, 2}},
                 {{"POWERUP_HEAL", "2,0,1", " 07", "-3"}, {"POWERUP_HEAL", "9", "9", "9"}},
                 {{"ENEMY_APHID", 1}, {"ENEMY_APHID", 1}}, /*isStartgameWatchads=*/true, /*isNoadsActive=*/true);
    // One deployment is set against four losses: one kill, one removal and two self-destructions.
    // Even with the two set up, the remainder would fall below zero, so the text must say 0.
    run.IncrementTowerDeploy("TOWER_MANTIS");
    run.IncrementTowerKilledByEnemy("TOWER_MANTIS");
    run.IncrementTowerDestroyedByPlayer("TOWER_MANTIS");
    for (int twice = 0; twice < 2; ++twice) run.IncrementTowerSelfDestructed("TOWER_MANTIS");
    run.EnsureTowerSeeded({"TOWER_MANTIS", "UNBLOCKED", 5});  // already seeded
    // A count for an unknown tower adds an entry with a null status and zero levels. One
    // deployment and no loss leave 1 remaining.
    run.IncrementTowerDeploy("TOWER_SHIELD_BUG");             // never seeded
    run.AddPowerupReceived("POWERUP_HEAL", 3);
    run.IncrementPowerupUsed("POWERUP_FREEZE");
    // Equal grants stay two entries of 50 and are not merged into one of 100.
    for (int twice = 0; twice < 2; ++twice) run.AddGoblinGrant("POLLEN", "POLLEN", 50);
    run.IncrementEnemyKilled("ENEMY_APHID");
    run.SetRemainingPollen(-5);
    run.SetTimePlay(61);
    // No Flush follows, yet the text holds this status, so setting it is what writes the run. It
    // therefore comes after every count.
    run.SetStatus("WIN");

    EXPECT_EQ(WrittenWithoutId(run),
              R"({"clientUuid":"ID","coreGameplay":"STANDARD","levelId":7,"status":"WIN","timePlay":61,)"
              R"("startPollen":150,"remainingPollen":0,"extraPollenWatchAds":0,"isExtraReward":0,)"
              R"("predatorRemaining":0,"predatorWatchAdsCount":0,"isStartgameWatchads":false,"isNoadsActive":true,)"
              R"("clientPlayedAt":"2026-06-10 12:00:00.017",)"
              R"("adsFlyingGoblin":[{"rewardCode":"POLLEN","rewardType":"POLLEN","rewardAmount":50},)"
              R"({"rewardCode":"POLLEN","rewardType":"POLLEN","rewardAmount":50}],)"
              R"("towers":[{"towerCode":"TOWER_MANTIS","towerStatus":"OWNING","towerLevel":3,"attackLevel":1,)"
              R"("defenseLevel":0,"supportLevel":2,"boosted":1,"amountSetup":2,"amountDeploy":1,"remainingAmount":0,)"
              R"("amountKilledByEnemy":1,"amountDestroyedByPlayer":1,"amountSelfDestructed":2},)"
              R"({"towerCode":"TOWER_SHIELD_BUG","towerStatus":null,"towerLevel":0,"attackLevel":0,"defenseLevel":0,)"
              R"("supportLevel":0,"boosted":0,"amountSetup":0,"amountDeploy":1,"remainingAmount":1,)"
              R"("amountKilledByEnemy":0,"amountDestroyedByPlayer":0,"amountSelfDestructed":0}],)"
              R"("powerups":[{"powerupCode":"POWERUP_HEAL","attackLevel":"2,0,1","defenseLevel":"7",)"
              R"("supportLevel":"0","amountUsed":0,"amountUsedFree":0,"amountReceived":3},)"
              R"({"powerupCode":"POWERUP_FREEZE","attackLevel":null,"defenseLevel":null,"supportLevel":null,)"
              R"("amountUsed":1,"amountUsedFree":0,"amountReceived":0}],)"
              R"("enemies":[{"enemyCode":"ENEMY_APHID","amountSetup":2,"amountKilled":1,)"
              R"("amountSpawnedFromObstacleOrBoss":0}]})");

    // The many calls above must leave a single event, which carries the run's own id. The size is
    // asserted first because `events[0]` on an empty batch would be undefined behaviour.
    EndgameHistoryStore::PromoteAllToQueue();
    const std::vector<EventQueueRow> events = OfflineEventQueue::ReadBatch();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].EventId, run.ClientUuid());
    EXPECT_EQ(events[0].EventType, "ENDGAME_HISTORY");
}

TEST_F(EndgameHistoryTest, NothingIsRecordedWithoutTheGateOrBeforeTheRun) {
    // The gate is still open here, so only the missing StartRun keeps this collector from
    // recording.
    EndgameHistoryCollector idle;
    idle.IncrementTowerDeploy("TOWER_MANTIS");
    idle.Flush();

    // Now the reverse: the run is started and given a status, but the gate is shut, so it never
    // becomes active. The checks on the text and the store cover both collectors.
    EndgameHistoryCollector::GateProvider() = [] { return false; };
    EndgameHistoryCollector online;
    online.StartRun("STANDARD", 7, 150, {}, {}, {}, false, false);
    online.SetStatus("LOSE");

    EXPECT_FALSE(online.IsRunActive());
    EXPECT_EQ(written, "");
    EXPECT_EQ(EndgameHistoryStore::Count(), 0);
}

}  // namespace
}  // namespace game
