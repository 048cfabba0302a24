// A fixture that starts the real game straight in a battle, on a level given in a few lines:
//
//     TEST_F(CaterpillarTest, KillsAnAphid) {
//         StartBattle();                                  // an empty lawn on which no wave ever comes
//         Deploy("TOWER_CATERPILLAR", 1, 2);
//         const auto aphid = Spawn("ENEMY_APHID", 7, 2);
//         Until([&] { return IsGone(aphid); });
//         Shot(pictures.Path() / "aphid.png");       // a play::TemporaryFolder: a test leaves no file behind
//     }
//
// The player is a new guest of the offline game, with an open store. Wait and Until count real seconds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/core/end_game_manager.h"
#include "battle/core/game_play_manager.h"
#include "support/game_test.h"

namespace game {
class BrekEnemyController;
}

namespace support {

class BattleTest : public GameTest {
protected:
    using Outcome = game::BrekEndGameManager::Outcome;
    using TowerRef = base::Ref<game::BrekTowerController>;
    using EnemyRef = base::Ref<game::BrekEnemyController>;

    // ---- Before the start ----
    int level = 1;                     // decides the garden, the difficulty and the odds of elites
    bool taught = true;                // the level's battle tutorial is done, as the loadout is skipped
    std::vector<std::string> loadout;  // tower codes
    std::vector<std::string> powerUps;

    // `waveList` is the JSON of a level (content/levels). With no "enemyWaves" in it, the battle goes on for ever.
    void StartBattle(std::string_view waveList = "{}");
    // The same in steps, for a test that has something to arrange in between.
    void SignIn();
    void OpenBattleScene(std::string_view waveList = "{}");  // an empty text keeps the level as it is shipped

    // ---- In the battle ----
    static game::BrekGamePlayManager& Battle();
    static Outcome Result();
    static TowerRef Deploy(std::string_view towerCode, int x, int y);  // as an accepted drop does, but free
    static TowerRef Deploy(const game::BrekTower& data, int x, int y);
    static EnemyRef Spawn(std::string_view enemyCode, float x, int y);
    static bool IsGone(const EnemyRef& enemy);  // dead, or back in the pool
    static std::vector<EnemyRef> Enemies();
    static int Pollen() { return Battle().GetRemainingPollen(); }
    void TapWorld(base::Vec2 point);
};

}  // namespace support
