/*
 * Puts a test into a running battle without the loadout screen, then lets it place towers and
 * enemies by code. StartBattle goes through OpenBattleScene, which signs in first if the game or
 * the store is not up yet. The level, waves, towers and power-ups are written into the shared
 * managers before the scene is loaded, so the battle finds them in place. A code that is not in
 * the config, or a battle that is not there, ends the step with play::StepFailed.
 */
#include "support/battle_test.h"

#include "battle/core/pool.h"
#include "battle/core/wave_manager.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/towers/tower_controller.h"
#include "core/player/data_manager.h"
#include "core/player/level_map_info.h"
#include "core/player/offline_mode_gate.h"
#include "core/tutorials/logic/tutorial_track_ledger.h"
#include "core/tutorials/tutorial_v2_cache.h"
#include "core/units/enemy_wave_list.h"
#include "core/units/unit_config_manager.h"
#include "engine/render/camera.h"
#include "offline/save/save_loading.h"
#include "store/user/snapshot_store.h"
#include "ui/views/ui_view_loader_manager.h"

namespace support {
namespace {

using namespace game;

// About eleven and a half days, far beyond what a test waits in real time.
constexpr float kNever = 1e6f;  // seconds

// Throws instead of handing back null, so callers may dereference the result at once, and the
// message names the code that was not found.
template <class T>
std::shared_ptr<T> Required(std::shared_ptr<T> found, std::string_view code) {
    if (!found) throw play::StepFailed("there is no " + std::string(code));
    return found;
}

BrekUnitConfigManager& Units() {
    return *BrekUnitConfigManager::Instance();
}

BrekEnemyWaveList ParseLevel(std::string_view json) {
    BrekEnemyWaveList waves = base::FromJsonText<BrekEnemyWaveList>(json, base::JsonMode::Strict);
    // "{}" has no waves, so it gets a single empty one whose countdown does not run out during a
    // test.
    if (waves.enemyWaves.empty()) {
        waves.enemyWaves.emplace_back();
        waves.timeCountDownFirstWave = kNever;
    }
    return waves;
}

constexpr int kLastTutorialLevel = 30;

}  // namespace

void BattleTest::StartBattle(std::string_view waveList) {
    OpenBattleScene(waveList);
    Battle().StartGamePlay();
    Frames();
}

void BattleTest::SignIn() {
    if (!IsRunning()) StartOnStage();
    Frames();
    BrekOfflineModeGate::SetIsEnabled(options.settings.offlineMode);
    // The store has to be open before HydrateFromStore can read the save from it.
    SnapshotStore::OpenForUser("battle_test.db");
    SaveLoading::HydrateFromStore();
}

void BattleTest::OpenBattleScene(std::string_view waveList) {
    if (!IsRunning() || !SnapshotStore::IsOpen()) SignIn();
    const auto user = BrekDataManager::Instance()->GetUserData();
    // Progress is only ever raised: with level 1 a player at 5 stays at 5, with level 12 the same
    // player moves to 12.
    user->UpdateCurrentProgress(user->CurrentStage(), std::max(level, user->CurrentLevel()));
    user->UpdateCurrentPlayLevel(level);
    // Overwrites the shared config of this level in place, and has to come before startPollen is
    // read from it below.
    if (!waveList.empty()) *Units().GetConfigLevelWaveLists(level) = ParseLevel(waveList);
    if (const auto detail = BrekDataManager::Instance()->GetBrekLevelMapInfo()->GetLevelInfoById(level)) {
        detail->defaultPollen = Units().GetConfigLevelWaveLists(level)->startPollen;
    }

    BrekUnitConfigManager::Towers towers;
    for (const auto& code : loadout) towers.push_back(Required(Units().GetConfigAllKindsOfTower(code), code));
    Units().SetDataSelectTowers(towers);
    BrekUnitConfigManager::PowerUps items;
    for (const auto& code : powerUps) items.push_back(Required(Units().GetConfigPowerUpByCode(code), code));
    Units().SetDataPowerUp(items);

    if (taught) TutorialV2Cache::ResetPersisted(TutorialLevelProgress::CompletedSets(kLastTutorialLevel + 1));

    // The choice is made, so the loadout goes before it has started.
    const auto load = engine::LoadSceneAsync(BrekConstant::SCENE_GAME_PLAY);
    load->onCompleted.Subscribe(base::Owner::WholeRun(), [] { engine::FindNode("Canvas Loadout")->SetActive(false); });
    while (!load->isDone) Frames();
    Frames();
    BrekUIViewLoaderManager::Instance()->HideView(BrekConstant::UIView::SelectTowerPowerUp, true);
    BrekUIViewLoaderManager::Instance()->ShowView(BrekConstant::UIView::GamePlayTopUI, true);
    Frames();
}

BrekGamePlayManager& BattleTest::Battle() {
    if (!BrekGamePlayManager::Instance()) throw play::StepFailed("there is no battle");
    return *BrekGamePlayManager::Instance();
}

BattleTest::Outcome BattleTest::Result() {
    return BrekEndGameManager::Instance()->GetOutcome();
}

BattleTest::TowerRef BattleTest::Deploy(std::string_view towerCode, int x, int y) {
    return Deploy(*Required(Units().GetConfigAllKindsOfTower(towerCode), towerCode), x, y);
}

BattleTest::TowerRef BattleTest::Deploy(const BrekTower& data, int x, int y) {
    BrekTowerController* tower = BrekPool::Instance()->SpawnTower(engine::FindNodeWithTag("TowerInit"), {x, y});
    tower->SetTowerData(data);
    // The further left a tower stands, the higher its number: on a width of 9, x = 1 gives 9 and x
    // = 9 gives 1.
    tower->SetOrderAnimLayer(Battle().MaxWidth() + 1 - x, static_cast<float>(y));
    Battle().UpdateSpawnObjectToMapItem(tower->GetNode());
    Battle().AddTower(tower->GetNode());
    tower->AddPollenFromSkillTreeSupport();
    tower->Deselected();
    return tower;
}

BattleTest::EnemyRef BattleTest::Spawn(std::string_view enemyCode, float x, int y) {
    const auto data = Required(Units().GetConfigEnemyByCode(enemyCode), enemyCode);
    return Battle().WaveManager()->SpawnPooledEnemy(data, y, {x, y});
}

// The null test must stay first, as the others dereference the enemy. One that has died counts as
// gone even while its node is still active.
bool BattleTest::IsGone(const EnemyRef& enemy) {
    return !enemy || !enemy->GetNode()->IsActive() || enemy->IsDead();
}

std::vector<BattleTest::EnemyRef> BattleTest::Enemies() {
    // Filters a vector of its own, so the wave manager's list keeps its entries.
    std::vector<EnemyRef> enemies = Battle().WaveManager()->EnemiesInstance();
    std::erase_if(enemies, IsGone);
    return enemies;
}

void BattleTest::TapWorld(base::Vec2 point) {
    TapAt(engine::Camera::Main()->WorldToScreen(point));
}

}  // namespace support
