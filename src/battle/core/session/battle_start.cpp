/*
 * Takes a battle from the end of the count-down to its first wave. Run asks whether a tutorial is
 * pending and hands the answer to Begin, which announces the battle, resets the difficulty states,
 * lays out the garden and then settles difficulty, waves, start money and mode. The steps share
 * the battle's wave list and the level number read at construction. The order matters: the grid is
 * generated before towers and pests are placed, and difficulty is resolved before the waves are
 * started. A level below 1 takes a shorter route that plays the spawner's own list.
 */
#include "battle/core/session/battle_start.h"

#include "base/log.h"
#include "battle/core/boss_flow/boss_wave_adapter.h"
#include "battle/core/game_play_manager.h"
#include "battle/core/logic/difficulty/dda_runtime_state.h"
#include "battle/core/logic/difficulty/elite_decider.h"
#include "battle/core/logic/feedback/combat_popups.h"
#include "battle/core/map/cell_finger_input.h"
#include "battle/core/pool.h"
#include "battle/core/preview/enemies_view_manager.h"
#include "battle/core/session/battle_reports.h"
#include "battle/core/session/level_played.h"
#include "battle/core/session/run_initializers.h"
#include "battle/core/tuning/tuning_loaders.h"
#include "battle/core/wave_manager.h"
#include "battle/hud/ads/ads_flying_goblin_view.h"
#include "battle/hud/game_play_top_view.h"
#include "battle/prep_results/endgame_history_collector.h"
#include "battle/towers/tower_controller.h"
#include "core/player/data_manager.h"
#include "core/player/level_map_info.h"
#include "core/player/tower_data.h"
#include "core/tutorials/battle/tutorial_v2_manager.h"
#include "core/tutorials/tutorial_event_bus.h"
#include "core/units/ad_reward_data.h"
#include "core/units/enemy_wave_list.h"
#include "core/units/unit_config_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/view.h"
#include "ui/animation/boss_skeleton_warmup.h"
#include "ui/views/ui_view_loader_manager.h"

namespace game {
namespace {

constexpr char kTowerParentTag[] = "TowerInit";
constexpr int kModeTutorialLevel = 6;
constexpr int kFirstColumnOrder = 10;  // towers further out are drawn behind
constexpr int kSandboxPowerUpUses = 20;

// Both the view and the wave list may be missing, and then no offer is made.
void OfferFlyingGoblin(const BrekEnemyWaveList* level) {
    const engine::View* view = BrekUIViewLoaderManager::Instance()->GetView(BrekConstant::UIView::AdsFlyingGoblin);
    if (view && level && level->isShowAdsFlyingGoblin) view->Get<AdsFlyingGoblinView>()->DoShowAdsFlyingGoblin();
}

}  // namespace

// The level is read once, here, so one start works with the same number throughout. Without a
// player it is 0, which later sends UpdateWaveDataAndGameLogic down the sandbox route.
BattleStart::BattleStart(BrekGamePlayManager& battle) : _battle(battle), _level(LevelBeingPlayed()) {}

const BrekAdsRewardBeginGame& BattleStart::AdReward() {
    return *LoadAsset<BrekAdsRewardBeginGame>("AdsRewardBeginGame");
}

// The tutorial question is asked before anything is set up, and its answer decides how far Begin
// goes. HandleTutorial and SetUpCoreGamePlay ask it again for themselves.
void BattleStart::Run() {
    base::Guarded("BrekGamePlayManager/StartGamePlay", [this] { Begin(IsTutorialPending(_level)); });
    _battle.TurnOffAllMapHighLight();
}

void BattleStart::Begin(bool withTutorial) {
    base::Guarded(withTutorial ? "BrekGamePlayManager/StartGamePlayWithTutorial"
                               : "BrekGamePlayManager/StartGamePlayWithNoTutorial",
                  [this] { Announce(); });
    // Comes before the difficulty step, which counts the towers' skills into the player's power.
    BrekDataManager::Instance()->GetTowerData()->ApplyTowersSkillTreeFromServer();
    BrekUIViewLoaderManager::Instance()->HideView(BrekConstant::UIView::GameCountDown);
    // The level's own pests stand before its difficulty is settled, and must not take the last battle's.
    DdaRuntimeState::Session().Reset();
    EliteRuntimeState::Session().Reset();
    LayOutGarden();
    UpdateWaveDataAndGameLogic();
    DeselectAllTowers();
    // While a tutorial is pending, the sky's pollen, the goblin's offer and the double-speed
    // button are not started from here.
    if (withTutorial) return;

    _battle.StartSkyPollen();
    OfferFlyingGoblin(_battle.EnemyWaveList().get());
    if (GamePlayTopView* topBar = _battle.GamePlayTopUI()) topBar->SetActiveButtonX2SpeedAfterTutorial();
}

// The report goes out for every battle, the history only when its gate is open and there is a wave
// list to seed it from. The flush count goes back to 0 even without a list, so that it never
// carries over from an earlier battle.
void BattleStart::Announce() {
    BattleReports::Started(_battle);
    if (!EndgameHistoryCollector::GateEnabled()) return;
    if (const auto& waves = _battle.EnemyWaveList()) _battle._history.Start(_level, *waves, _battle.rewardAdsBegin);
    _battle._historyFlush.gathered = 0;
}

// The grid comes first, since the finger input, the predators and the presets belong on it. Lanes
// are blocked before any preset is placed, and preset towers go in ahead of preset pests.
void BattleStart::LayOutGarden() {
    const int scale = _battle._localScale;
    _battle._grid.Generate(_battle._cellTemplate, _battle._initMap.Get(), _battle.MaxWidth(), _battle.MaxHeight(),
                           scale);
    _battle._initMap->Get<CellFingerInput>()->SetUp();
    if (const engine::Camera* camera = engine::Camera::Main()) {
        // The camera's present position is multiplied, not set from a fixed base, so a second call
        // in the same scene would scale it again: at scale 2 an x of 3 becomes 6, then 12.
        camera->GetNode()->SetLocalPosition(camera->GetNode()->LocalPosition() * static_cast<float>(scale));
    }
    _battle._predators.PlantAll(_battle.MaxHeight(), scale);
    // Without a wave list the garden still has its grid and predators, but no blocked lanes and no
    // presets.
    if (!_battle.EnemyWaveList()) return;
    _battle.BlockedLaneByLevelConfig();
    base::Guarded("BrekGamePlayManager/CreateTowerFromConfigs", [this] { CreateTowerFromConfigs(); });
    base::Guarded("BrekGamePlayManager/CreateEnemyFromConfigsAndBlockedMapPositionAfterSpawn",
                  [this] { _battle._nests.PlacePresets(); });
}

// Relies on LayOutGarden having checked the wave list. A preset is passed over when it names no
// tower, when its code has no config, or when the pool gives nothing back; the others are still
// planted.
void BattleStart::CreateTowerFromConfigs() {
    Node* parent = engine::FindNodeWithTag(kTowerParentTag);
    if (!parent) return;
    for (const BrekTowerLevelSetting& preset : _battle.EnemyWaveList()->towerFromSettings) {
        if (!preset.tower) continue;
        const auto data = BrekUnitConfigManager::Instance()->GetConfigTowerByTowerCode(preset.tower->towerCode);
        BrekTowerController* tower = data ? BrekPool::Instance()->SpawnTower(parent, preset.position) : nullptr;
        if (!tower) continue;
        tower->SetTowerData(data);
        tower->GetNode()->SetPosition(preset.position);
        // The order falls as x grows: a tower at x = 3 gets 10 - 3 = 7, one at x = 7 gets 3.
        tower->SetOrderAnimLayer(base::RoundHalfEven(kFirstColumnOrder - preset.position.x), preset.position.y);
        tower->SetConfigPlaced();
        _battle.AddTower(tower->GetNode());
        _battle.UpdateSpawnObjectToMapItem(tower->GetNode());
        tower->Deselected();
        tower->AddPollenFromSkillTreeSupport();
    }
    DeselectAllTowers();
}

// Runs after the presets are planted and again from Begin once the level's rules are set. Empty
// entries are skipped.
void BattleStart::DeselectAllTowers() {
    for (const auto& tower : TowerRefs(_battle.Towers())) {
        if (tower) tower->Deselected();
    }
}

void BattleStart::UpdateWaveDataAndGameLogic() {
    if (_battle._enemiesViewManager) _battle._enemiesViewManager->ClearEnemiesView();
    // Level 0 or less skips difficulty, tutorial, start money and the mode's rules.
    if (_level < 1) return HandleInvalidLevel();

    // Both resolvers must have run before HandleTutorial starts the waves, or the first pests
    // would meet states that were only reset.
    BrekDdaRunInitializer::ResolveForRun(_level);
    BrekEliteRunInitializer::ResolveForRun(_level);
    CombatPopupConfigLoader::Load();
    CombatPopupSortingOrder::Reset();
    _battle.UpdateWaveDataOnly();

    // A tutorial that never heard of the start would hold the waves for ever.
    try {
        // From here on the wave list is dereferenced unchecked, so UpdateWaveDataOnly must have
        // left one in place.
        HandleTutorial();
        SetStartMoney();
        SetUpCoreGamePlay();
        StartBossIfAny(*_battle.EnemyWaveList());
    } catch (const std::exception&) {
        TutorialEventBus::Publish(TutorialEventType::GameplayStarted);
        // Thrown on after the event is out, so the caller still learns that the start failed.
        throw;
    }
    TutorialEventBus::Publish(TutorialEventType::GameplayStarted);
}

void BattleStart::HandleTutorial() {
    TutorialV2Manager* tutorials = TutorialV2Manager::Instance();
    if (tutorials) tutorials->BeginLevel(_level);
    // The waves are held only if the tutorial is pending and also has a bridge for this level. A
    // pending tutorial without a bridge gets StartWave(true), as nothing would release them later.
    const bool wavesWait = IsTutorialPending(_level) && tutorials->HasGameplayStartBridge(_level);
    _battle.WaveManager()->StartWave(!wavesWait);
}

// The level's own pollen is set first and the advert's extra is added on top. A level without map
// info leaves the bar's amount as it was.
void BattleStart::SetStartMoney() {
    GamePlayTopView* topBar = _battle.GamePlayTopUI();
    if (!topBar) return;
    if (const auto detail = BrekDataManager::Instance()->GetBrekLevelMapInfo()->GetLevelInfoById(_level)) {
        topBar->SetStartMoney(detail->defaultPollen);
    }
    if (const int extra = _battle.ComputeExtraPollenWatchAds(); extra > 0) {
        topBar->PlusPollent(extra, base::Owned(&_battle, [battle = &_battle](int amount) {
                                // Reports the amount handed to the callback, not the extra that
                                // was asked for.
                                BattleReports::ExtraPollen(*battle, amount);
                            }));
    }
}

void BattleStart::SetUpCoreGamePlay() {
    BrekEnemyWaveList& waves = *_battle.EnemyWaveList();
    // The tutorial mode replaces the level's own only on level 6, while its tutorial is pending, a
    // tutorial mode is set and the flag is still false.
    const bool teachesMode = !waves.isPlayedCoreGamePlayTutorial &&
                             waves.coreGamePlayTutorial != BrekCoreGamePlay::NONE && _level == kModeTutorialLevel &&
                             IsTutorialPending(_level);
    // Written to the wave list itself: a start that does not teach leaves the flag true, and that
    // rules out teaching on later starts from the same list while it stays so.
    waves.isPlayedCoreGamePlayTutorial = !teachesMode;
    SettingLogicByCoreGamePlay(teachesMode ? waves.coreGamePlayTutorial : waves.coreGamePlay);
    if (GamePlayTopView* topBar = _battle.GamePlayTopUI(); topBar && teachesMode) topBar->HideLeftTowerPanel();
}

// Modes 1 and 2 share the ordinary bar, and 2 also blocks the milkweed. Modes 3 and 4 share the
// random bar and differ in whether towers or power-ups are dealt. NONE leaves the bar untouched.
void BattleStart::SettingLogicByCoreGamePlay(BrekCoreGamePlay mode) {
    base::Log("Battle mode: {}", base::EnumName(mode));
    GamePlayTopView* topBar = _battle.GamePlayTopUI();
    if (!topBar) return;
    const BrekEnemyWaveList& waves = *_battle.EnemyWaveList();
    switch (mode) {
        case BrekCoreGamePlay::CORE_GAMEPLAY_1: topBar->StartInitUI(); break;
        case BrekCoreGamePlay::CORE_GAMEPLAY_2:
            topBar->StartInitUI();
            topBar->BlockedBufferMilkweedTower();
            break;
        case BrekCoreGamePlay::CORE_GAMEPLAY_3:
            topBar->StartInitRandomModeUI();
            topBar->SetTowerRandomData(waves);
            // The reward is tested first, so the asset is not loaded without one. With a
            // TowerPlusBegin of 2 the bar is asked for two extra towers.
            for (int i = 0; _battle.rewardAdsBegin && i < AdReward().TowerPlusBegin; ++i) topBar->RandomToGetTower();
            break;
        case BrekCoreGamePlay::CORE_GAMEPLAY_4:
            topBar->StartInitRandomModeUI();
            topBar->SetPowerUpRandomData(waves);
            for (int i = 0; _battle.rewardAdsBegin && i < AdReward().PowerPlusBegin; ++i) topBar->RandomToGetPowerUp();
            break;
        case BrekCoreGamePlay::NONE: break;
    }
}

// A boss level with no bossWave is still started, only without the warm-up.
void BattleStart::StartBossIfAny(const BrekEnemyWaveList& waves) {
    if (!waves.isLevelBoss) return;
    if (waves.bossWave) BossSkeletonWarmup::WarmAsync(waves.bossWave->boss);
    _battle._enemyBossWaveAdapter->StartBossLevel();
}

// The scene was opened by itself: it plays whatever waves the spawner was given, with power-ups to spare.
void BattleStart::HandleInvalidLevel() {
    const std::shared_ptr<BrekEnemyWaveList> waves = _battle.WaveManager()->EnemyWaveList();
    if (!waves) return;
    _battle.UseWaveList(waves);
    // No tutorial is consulted on this route, so the waves are not held back.
    _battle.WaveManager()->StartWave(true);
    if (GamePlayTopView* topBar = _battle.GamePlayTopUI())
        topBar->StartInitUIWithLevelLists(*waves, kSandboxPowerUpUses);
    StartBossIfAny(*waves);
}

}  // namespace game
