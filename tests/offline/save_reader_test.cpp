// The save's readers build the player's records from the rows alone, and leave the player's state to the appliers.
#include "offline/save/save_reader.h"
#include "base/calendar.h"
#include "core/config/system_config.h"
#include "core/player/alchemist_pot_data.h"
#include "core/player/tower_data.h"
#include "core/util/lists.h"
#include "offline/alchemy/alchemy_service.h"
#include "offline_test.h"

namespace game {
namespace {

using namespace std::string_literals;
using SaveReaderTest = OfflineTest;

// Checks what the save's readers make of pot, tower and wheel rows that the tests write through
// SnapshotStore. Times in the rows are set against one reading of the clock, taken before they are
// written, so results can be compared to the millisecond. The first test keeps the clock still and
// looks for changes in the player's memory; the other two move it with Pass to see when a brew
// becomes ready. The length here, 7,200,000 ms, has to equal the one the services use, or the
// boundary cases miss their edge.
constexpr std::int64_t kBrewMs = 120 * 60'000;

TEST_F(SaveReaderTest, RowsComeOutAsTheRecordsWhileThePlayersStateStaysAsItWas) {
    Given({.level = 20});
    const std::int64_t now = base::UnixNowMs();
    // Has run exactly 7,200,000 ms, the first moment that counts as done; pot 3 below has run
    // 7,199,999 ms.
    SnapshotStore::MutateAlchemyPot(WriteKind::PlayersAction, 2, [&](auto& pot) {
        pot = {2, now - kBrewMs, "ALCHEMIZING", "", "CURRENCY_GENES", 30};
    });
    SnapshotStore::MutateAlchemyPot(WriteKind::PlayersAction, 3, [&](auto& pot) {
        pot = {3, now - kBrewMs + 1, "ALCHEMIZING", "", "TOWER_BOOSTER", 1};
    });
    // The trailing comma is deliberate: the split keeps the empty piece after it, so one stat
    // comes out as two entries.
    SnapshotStore::MutateTower(WriteKind::PlayersAction, "TOWER_CATERPILLAR",
                               [](auto& row) { row.BoostingStats = "ATTACK,"; });
    SnapshotStore::MutateLuckySpin(WriteKind::PlayersAction, [&](auto& row) {
        row.LastFreeSpinAt = now;
        row.LastAdsSpinAt = now - 1000;
    });
    BrekDataManager& player = *BrekDataManager::Instance();
    // Rendered as text so that one string comparison covers all three records.
    const auto memory = [&player] {
        return base::JsonText(base::JsonObject{{"pots", base::ToJson(*player.GetAlchemistPotData())},
                                               {"towers", base::ToJson(player.GetTowerData()->NormalTowers())},
                                               {"wheel", base::ToJson(*User().GetLuckWheelData())}});
    };
    // Taken after the rows are written, so only what the readers do can make a difference.
    const std::string before = memory();

    const BrekAlchemistPotData pots = SaveReader::AlchemistPots();
    // All twelve pots come back though two were written here. Pot n sits at index n - 1, and a
    // short list stops the test before it is indexed.
    ASSERT_EQ(pots.pots.size(), 12u);
    EXPECT_EQ(
        std::tuple(pots.pots[1].status, pots.pots[1].statusEnum, pots.pots[1].rewardEnum, pots.pots[1].rewardAmount),
        std::tuple("ALCHEMIZED"s, AlchemistStatusPot::ALCHEMIZED, RewardList::CURRENCY_GENES, 30))
        << "brewed for its whole time";
    EXPECT_EQ(pots.pots[2].statusEnum, AlchemistStatusPot::ALCHEMIZING) << "a millisecond short";
    EXPECT_EQ(AlchemyService::ReadPot(2)->Status, "ALCHEMIZING") << "the row is not changed";

    const GetAllTowersResponse towers = SaveReader::Towers();
    const auto caterpillar = FindBy(towers.normalTowers, &TowerData::towerCode, "TOWER_CATERPILLAR");
    ASSERT_TRUE(caterpillar);
    EXPECT_EQ(caterpillar->boostingStats, (std::vector<std::string>{"ATTACK", ""}));

    LuckyWheelInfoResponse wheel = SaveReader::LuckyWheel();
    // The free spin was taken at this very moment, so none is offered; the ads spin was a second
    // ago, so the next comes one cooldown, in milliseconds, after that.
    EXPECT_EQ(std::tuple(wheel.freeSpin, wheel.nextTimeSpinByAds, wheel.spinConfig.size()),
              std::tuple(false, now - 1000 + SystemConfig().LuckySpinAdsCooldownSeconds * 1000LL, 10u));
    EXPECT_EQ(memory(), before);

    SnapshotStore::RequireOpen().ExecuteScript("DELETE FROM user_lucky_spin_local");
    wheel = SaveReader::LuckyWheel();
    EXPECT_EQ(std::tuple(wheel.freeSpin, wheel.nextTimeSpinByAds), std::tuple(true, std::int64_t{0}))
        << "a player who never spun";
}

// A brew that the clock's going back left more than its own length to go starts again from now as the pots are read,
// and is ready, and paid, once that length has gone. One within its length, one sped up for flower and a pot that
// brews nothing stay as they were.
TEST_F(SaveReaderTest, ABrewTheClockWentBackOnStartsAgainFromNow) {
    Given({.level = 20});
    constexpr std::int64_t kDay = 24 * 3'600'000LL;
    const std::int64_t now = base::UnixNowMs();
    // With 120 minutes to a brew, pot 1 would have 26 hours to go and restarts, while pot 3 has
    // one hour left and keeps its start.
    const struct {
        int pot;
        std::int64_t start;
        const char* status;
        const char* skippedBy;
        std::int64_t startAfter;
    } pots[] = {
        {1, now + kDay, "ALCHEMIZING", "", now},
        {2, now + 366 * kDay, "ALCHEMIZING", "", now},
        {3, now - kBrewMs / 2, "ALCHEMIZING", "", now - kBrewMs / 2},
        {4, now + kDay, "ALCHEMIZING", "RESOURCE", now + kDay},
        {5, now + kDay, "UNBLOCKED", "", now + kDay},
    };
    for (const auto& pot : pots) {
        SnapshotStore::MutateAlchemyPot(WriteKind::PlayersAction, pot.pot, [&](auto& row) {
            row = {pot.pot, pot.start, pot.status, pot.skippedBy, "CURRENCY_GENES", 30};
        });
    }
    const BrekAlchemistPotData read = SaveReader::AlchemistPots();
    for (const auto& pot : pots) {
        // The new start must be in the stored row as well as in the record returned, or each read
        // would begin the wait afresh.
        EXPECT_EQ(AlchemyService::ReadPot(pot.pot)->StartAlchemizingTime, pot.startAfter) << pot.pot;
        EXPECT_EQ(read.pots.at(pot.pot - 1).startAlchemizingTime, pot.startAfter) << pot.pot;
    }
    EXPECT_EQ(read.pots[0].statusEnum, AlchemistStatusPot::ALCHEMIZING);

    Pass(std::chrono::minutes(119));
    EXPECT_EQ(AlchemyService::TryCollectReward(1), AlchemyService::AlchemyResultCode::NOT_READY);
    // 119 + 1 minutes reach the full length, counted from the restarted time.
    Pass(std::chrono::minutes(1));
    SaveReader::AlchemistPots();
    EXPECT_EQ(AlchemyService::ReadPot(1)->StartAlchemizingTime, now) << "read again, it does not start again";
    EXPECT_EQ(AlchemyService::TryCollectReward(1), AlchemyService::AlchemyResultCode::SUCCESS);
    EXPECT_EQ(AlchemyService::TryCollectReward(1), AlchemyService::AlchemyResultCode::INVALID_STATE) << "paid once";
}

// The menu's badge, which asks before any screen reads the pots, comes when the brew's own length has gone.
TEST_F(SaveReaderTest, TheBadgeOfABrewTheClockWentBackOnComesAfterItsLength) {
    Given({.level = 20});
    const std::int64_t now = base::UnixNowMs();
    SnapshotStore::MutateAlchemyPot(WriteKind::PlayersAction, 1, [&](auto& pot) {
        pot = {1, now + 24 * 3'600'000LL, "ALCHEMIZING", "", "CURRENCY_GENES", 30};
    });
    // Asking is what restarts the brew here, so it must come before the clock moves; otherwise the
    // start would still lie 22 hours ahead.
    EXPECT_FALSE(AlchemyService::HasCollectablePot());
    Pass(std::chrono::minutes(120));
    EXPECT_TRUE(AlchemyService::HasCollectablePot());
}

}  // namespace
}  // namespace game
