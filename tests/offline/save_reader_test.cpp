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

constexpr std::int64_t kBrewMs = 120 * 60'000;

TEST_F(SaveReaderTest, RowsComeOutAsTheRecordsWhileThePlayersStateStaysAsItWas) {
    Given({.level = 20});
    const std::int64_t now = base::UnixNowMs();
    SnapshotStore::MutateAlchemyPot(
        2, [&](auto& pot) { pot = {2, now - kBrewMs, "ALCHEMIZING", "", "CURRENCY_GENES", 30}; });
    SnapshotStore::MutateAlchemyPot(
        3, [&](auto& pot) { pot = {3, now - kBrewMs + 1, "ALCHEMIZING", "", "TOWER_BOOSTER", 1}; });
    SnapshotStore::MutateTower("TOWER_CATERPILLAR", [](auto& row) { row.BoostingStats = "ATTACK,"; });
    SnapshotStore::MutateLuckySpin([&](auto& row) {
        row.LastFreeSpinAt = now;
        row.LastAdsSpinAt = now - 1000;
    });
    BrekDataManager& player = *BrekDataManager::Instance();
    const auto memory = [&player] {
        return base::JsonText(base::JsonObject{{"pots", base::ToJson(*player.GetAlchemistPotData())},
                                               {"towers", base::ToJson(player.GetTowerData()->NormalTowers())},
                                               {"wheel", base::ToJson(*User().GetLuckWheelData())}});
    };
    const std::string before = memory();

    const BrekAlchemistPotData pots = SaveReader::AlchemistPots();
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
    EXPECT_EQ(std::tuple(wheel.freeSpin, wheel.nextTimeSpinByAds, wheel.spinConfig.size()),
              std::tuple(false, now - 1000 + SystemConfig().LuckySpinAdsCooldownSeconds * 1000LL, 10u));
    EXPECT_EQ(memory(), before);

    SnapshotStore::RequireOpen().Execute("DELETE FROM user_lucky_spin_local");
    wheel = SaveReader::LuckyWheel();
    EXPECT_EQ(std::tuple(wheel.freeSpin, wheel.nextTimeSpinByAds), std::tuple(true, std::int64_t{0}))
        << "a player who never spun";
}

}  // namespace
}  // namespace game
