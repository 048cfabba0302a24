// The fixture of the tests that run one economy action through both forms of the port: the online one against the
// test back end, or the offline one against the local store, from a guest in the same state.
#pragma once

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>
#include <ostream>
#include <string_view>

#include "core/player/data_manager.h"
#include "core/player/tower_data.h"
#include "core/player/user_data.h"
#include "core/units/tower.h"
#include "core/units/unit_config_manager.h"
#include "offline/logic/tower_cost_config.h"
#include "support/session_test.h"
#include "support/test_backend.h"

namespace game {
namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;

constexpr char kCaterpillar[] = "TOWER_CATERPILLAR";
inline int LevelTwoCost() {
    return TowerCostConfig::GetLevelUpCost(2);
}

// What a screen shows of the action: the tower's level in the player's state and in this run's copy, and the balances.
struct PlayerState {
    int level = 0;
    int runCopyLevel = 0;
    std::array<int, 5> balances{};  // flower, nectar, genes, amber, energy
    bool operator==(const PlayerState&) const = default;
};

void PrintTo(const PlayerState& state, std::ostream* out) {
    *out << fmt::format("level {} (copy {}), balances {}", state.level, state.runCopyLevel,
                        fmt::join(state.balances, "/"));
}

PlayerState State() {
    const BrekDataManager& player = *BrekDataManager::Instance();
    const BrekUserData& user = *player.GetUserData();
    return {player.GetTowerData()->GetTowerDataByCode(kCaterpillar)->currentTowerlevel,
            BrekUnitConfigManager::Instance()->GetConfigTowerByTowerCode(kCaterpillar)->level,
            {user.Flower(), user.Nectar(), user.Genes(), user.Amber(), user.Energy()}};
}

class EconomyPortTest : public support::SessionTest, public testing::WithParamInterface<std::string_view> {
protected:
    // The online guest of the test back end, or a guest of the local store in the same state, who has won the levels
    // before `level` where what is asked of the device opens later.
    void SignIn(int level = 1) {
        if (GetParam() == "offline"sv) {
            const std::string won = level > 1 ? fmt::format("level={} away=0 ", level) : "";
            Play("given " + won + "flower=300 nectar=4000 genes=120 amber=5 energy=20 towerLevel=2");
            Until("MainMenu");
            return;
        }
        support::TestBackend& backend = SignInAsGuest("online");
        backend.AnswerJson("/brek/user/gallery/tower/normal/level-up",
                           fmt::format(R"({{"currentTowerLevel": 3, "property": {{"flower": 300, "nectar": 4000,
                                       "genes": {}, "amber": 5, "energy": 20, "towerSlots": 5}}}})",
                                       120 - LevelTwoCost()));
    }
};

}  // namespace
}  // namespace game
