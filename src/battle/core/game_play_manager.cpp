/*
 * Drives a battle from the engine's callbacks and passes the calls of other code on to the grid,
 * the tower registry, the nests, the wave manager and the history. Start loads the level's waves
 * and resets the speed, StartGamePlay hands over to BattleStart, and StartWave lets the enemies
 * and the sky pollen go. From then on Update and FixedUpdate gather time in tickers, so that units
 * advance in coarser steps than frames. Many methods read the shared wave list, which stays null
 * until one is found for the level, so they check it first.
 */
#include "battle/core/game_play_manager.h"

#include "base/log.h"
#include "base/progress_log.h"
#include "base/random.h"
#include "battle/core/boss_flow/boss_wave_adapter.h"
#include "battle/core/collectable_item.h"
#include "battle/core/end_game_manager.h"
#include "battle/core/feedback/damage_number_utility.h"
#include "battle/core/logic/grid/grid_rules.h"
#include "battle/core/map/background_manager.h"
#include "battle/core/pollen_counter.h"
#include "battle/core/pollen_drops.h"
#include "battle/core/preview/enemies_view_manager.h"
#include "battle/core/session/battle_reports.h"
#include "battle/core/session/battle_start.h"
#include "battle/core/session/level_played.h"
#include "battle/core/wave_manager.h"
#include "battle/hud/game_play_top_view.h"
#include "battle/prep_results/endgame_history_collector.h"
#include "battle/towers/tower_controller.h"
#include "core/constants.h"
#include "core/player/data_manager.h"
#include "core/player/level_map_info.h"
#include "core/player/offline_mode_gate.h"
#include "core/saved_values.h"
#include "core/tutorials/battle/tutorial_v2_manager.h"
#include "core/units/ad_reward_data.h"
#include "core/units/enemy_wave_list.h"
#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/scene/register.h"
#include "ui/popups/popup_manager.h"
#include "ui/views/ui_view_loader_manager.h"

namespace game {
namespace {

constexpr float kDefaultPowerUpActivationMargin = 1.5f;
constexpr float kSkyHeight = 10;
constexpr int kSkyPollenColumns = 5;
constexpr size_t kBossMissionIndex = 1;
// Their tutorials stop the clock themselves, and a pause popup would get in their way.
constexpr int kGuidedLevels[] = {1, 2, 3, 4, 5, 6, 7, 11};

// Both conditions are needed: a guided level whose tutorial is done counts as an ordinary battle,
// and so does a level outside the list, such as 8.
bool IsInBattleTutorial() {
    const int level = LevelBeingPlayed();
    return std::ranges::count(kGuidedLevels, level) > 0 && IsTutorialPending(level);
}

// The result points into the vector itself, so callers can change the entry in place, but a later
// push_back may leave the pointer dangling.
template <class Entry>
Entry* FindEntry(std::vector<Entry>& entries, std::string Entry::* codeField, std::string_view code) {
    const auto found = std::ranges::find(entries, code, codeField);
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

REGISTER_COMPONENT(BrekGamePlayManager);

BrekGamePlayManager* BrekGamePlayManager::Instance() {
    return detail::InstanceOf<BrekGamePlayManager>().Get();
}

// ---- The loop ----

std::optional<float> BrekGamePlayManager::Ticker::Advance(float seconds) {
    constexpr float kSlack = 1e-5f;  // five steps of 0.02 fall short of 0.1 in floats
    gathered += seconds;
    if (gathered + kSlack < interval) return std::nullopt;
    // Hands over the whole sum, not the interval, and carries nothing on. With an interval of 0.1
    // and frames of 0.04, the third frame returns 0.12; one long frame of 0.5 returns 0.5 once,
    // not five ticks of 0.1.
    return std::exchange(gathered, 0.0f);
}

void BrekGamePlayManager::OnCreate() {
    // The first manager created keeps the slot; a second one does not replace it.
    if (!Instance()) detail::InstanceOf<BrekGamePlayManager>() = this;
    // Stores the function itself, not an answer taken now, so the gate can be asked at the time it
    // matters.
    EndgameHistoryCollector::GateProvider() = &BrekOfflineModeGate::IsEnabled;
}

void BrekGamePlayManager::Start() {
    // Without player data the level stays 0.
    if (const BrekDataManager* player = BrekDataManager::Instance())
        _currentLevel = player->GetUserData()->CurrentLevel();
    UpdateWaveDataOnly();
    SetDefaultGameSpeed();
    BrekDamageNumberUtility::Prewarm();
}

void BrekGamePlayManager::Update() {
    const float seconds = engine::DeltaTime();
    _timeSpent += seconds;
    // Runs on every frame and not on a ticker, because a moving finger could cross an item between
    // two ticks.
    CheckCollectPollen();
    if (_historyFlush.Advance(seconds)) FlushEndgameHistory();
    if (const auto elapsed = _obstacleTick.Advance(seconds)) _nests.Advance(*elapsed);
    if (const auto elapsed = _logicTick.Advance(seconds)) {
        // Towers tick before enemies, and both get the time that really passed, which can be more
        // than the interval.
        _towers.TickLogic(*elapsed);
        if (_waveManager) _waveManager->TickEnemies(*elapsed);
    }
}

void BrekGamePlayManager::FixedUpdate() {
    if (const auto elapsed = _physicsTick.Advance(engine::kFixedStepSeconds)) {
        _towers.TickPhysics(*elapsed);
        if (_waveManager) _waveManager->TickEnemyPhysics(*elapsed);
    }
}

void BrekGamePlayManager::OnApplicationPause(bool paused) {
    // While a guided level's tutorial is pending, nothing below happens, the flush included.
    if (IsInBattleTutorial()) return;
    base::Log("Battle OnApplicationPause: {}", paused);
    if (!paused) return;
    // Comes before the checks for the popup, so the record is flushed even when no popup follows;
    // a paused app may be closed without returning.
    FlushEndgameHistory();
    const BrekEndGameManager* end = BrekEndGameManager::Existing();
    const bool isOver = end && end->IsShowResult();
    const bool isChoosingLoadout =
        BrekUIViewLoaderManager::Instance()->IsUIViewActive(BrekConstant::UIView::SelectTowerPowerUp);
    if (!isOver && !isShowAds && !isChoosingLoadout) BrekPopupManager::Instance()->ShowPauseGame();
}

void BrekGamePlayManager::OnDestroy() {
    // The repeating job's callback holds this manager, so it must not outlive it.
    _skyPollen.Stop();
}

// A finger collects whatever it passes over, not only what it lands on.
void BrekGamePlayManager::CheckCollectPollen() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    for (const engine::FingerPtr& finger : engine::Input::Touches()) {
        const engine::Collider* hit = engine::OverlapPoint(camera->ScreenToWorld(finger->position), _pollenLayer);
        if (CollectableItem* item = hit ? hit->Get<CollectableItem>() : nullptr) item->CollectedItem(false);
    }
}

// ---- The scene ----

GamePlayTopView* BrekGamePlayManager::GamePlayTopUI() {
    // The top bar is remembered once found. Until then each call searches again, so calling too
    // early does no lasting harm.
    if (_topBar) return _topBar.Get();
    const engine::View* view = BrekUIViewLoaderManager::Instance()->GetView(BrekConstant::UIView::GamePlayTopUI);
    if (view) _topBar = view->GetNode()->GetInChildren<GamePlayTopView>();
    return _topBar.Get();
}

std::string BrekGamePlayManager::GetCurrentBGM() const {
    return _backgroundManager->GetCurrentBGM();
}

// ---- Starting and ending ----

void BrekGamePlayManager::UpdateWaveDataOnly() {
    // If the level has no list, the one already held stays in use.
    if (auto waves = WaveListOf(LevelBeingPlayed())) UseWaveList(std::move(waves));
}

void BrekGamePlayManager::UseWaveList(std::shared_ptr<BrekEnemyWaveList> waves) {
    // Stored first, because the parameter is empty after the move and the three receivers below
    // are served from the member. All three must get the same list, or the lanes, the boss and the
    // waves would disagree.
    _enemyWaveList = std::move(waves);
    _backgroundManager->SetBackgroundWithBlockedLane(_enemyWaveList.get());
    _enemyBossWaveAdapter->SetBossData(_enemyWaveList);
    _waveManager->SetDataStartWave(_enemyWaveList);
}

void BrekGamePlayManager::StartGamePlay() {
    // Set before BattleStart runs, so anything it calls already sees the battle as started.
    _isStarted = true;
    BattleStart(*this).Run();
}

void BrekGamePlayManager::StartWave() {
    base::LogProgressAtErrorLevel("Start Wave");
    _waveManager->StartWave(true);
    StartSkyPollen();
    // Every cell is shown before the level's lanes are blocked; in the other order the blocked
    // lanes would be opened again.
    UnblockedAllMapHighLight();
    BlockedLaneByLevelConfig();
}

bool BrekGamePlayManager::IsBossLevel() {
    // Looks the list up afresh, so the answer fits the level being played now. This also replaces
    // the held list; if none is found, the answer comes from the held one, or is false without
    // one.
    if (auto waves = WaveListOf(LevelBeingPlayed())) _enemyWaveList = std::move(waves);
    return _enemyWaveList && _enemyWaveList->isLevelBoss;
}

bool BrekGamePlayManager::IsFirstTimePlayBossLevel() {
    if (!IsBossLevel()) return false;
    const auto detail = BrekDataManager::Instance()->GetBrekLevelMapInfo()->GetLevelInfoById(LevelBeingPlayed());
    // The boss mission is the second entry, so a level with fewer than two missions cannot
    // qualify.
    if (!detail || detail->missions.size() <= kBossMissionIndex) return false;
    if (!detail->missions[kBossMissionIndex].taskToComplete) return false;
    base::LogProgressAtErrorLevel("-------------this is first time play boss level");
    return true;
}

void BrekGamePlayManager::ShowCutScene(Action callback) {
    BrekEndGameManager::ShowCutScene(std::move(callback));
}

void BrekGamePlayManager::SendResultData(bool isWin) {
    BattleReports::Ended(*this, isWin, _timeSpent);
}

void BrekGamePlayManager::SendLeaveGameData() {
    BattleReports::Left(*this);
}

// ---- Speed and pollen ----

void BrekGamePlayManager::SetDefaultGameSpeed() {
    // Saved before it is applied, because OnX2Speed takes no argument and reads the speed back
    // from the saved values.
    BrekUtils::SetFloatSave(BrekConstant::KEY_SAVE_ACTIVE_X2_SPEED, 1);
    OnX2Speed();
}

void BrekGamePlayManager::OnX2Speed() {
    // The time scale changes before the event is raised, so listeners already run under the new
    // speed.
    engine::SetTimeScale(BrekUtils::GetGameSpeed());
    OnGameSpeedChanged.Raise();
}

void BrekGamePlayManager::AddPollen(int amount) {
    CollectedPollen().Add(amount);
}

int BrekGamePlayManager::GetRemainingPollen() const {
    return CollectedPollen().Value();
}

int BrekGamePlayManager::GetPollenValue() const {
    // Without a wave list the mode is unknown, and the real count is returned.
    return _enemyWaveList && IsRandomMode(*_enemyWaveList) ? 0 : GetRemainingPollen();
}

// Gives 0 unless the ad's reward applies and the list's mode is one of the two below. Fractions
// are cut off, not rounded: 2.9 counts as 2.
int BrekGamePlayManager::ComputeExtraPollenWatchAds() const {
    if (!rewardAdsBegin || !_enemyWaveList) return 0;
    switch (_enemyWaveList->coreGamePlay) {
        case BrekCoreGamePlay::CORE_GAMEPLAY_1: return base::TruncateToInt(BattleStart::AdReward().FlowerPlusBegin1);
        case BrekCoreGamePlay::CORE_GAMEPLAY_2: return base::TruncateToInt(BattleStart::AdReward().FlowerPlusBegin2);
        default: return 0;
    }
}

void BrekGamePlayManager::StartSkyPollen() {
    // A job that exists is kept, so a second StartWave does not double the drops. The interval is
    // read once here; a list set later does not change it.
    if (!_enemyWaveList || _skyPollen) return;
    const float seconds = _enemyWaveList->timeToDropPollen;
    _skyPollen = Repeat(seconds, seconds, [this] { DropPollen(); });
}

void BrekGamePlayManager::DropPollen() {
    // Checked at each drop and not when the job starts, so a list replaced in mid-battle takes
    // effect from the next drop.
    if (!_enemyWaveList || !_enemyWaveList->isDropPollen || IsRandomMode(*_enemyWaveList)) return;
    const Vec2 place(base::Random().Int(0, kSkyPollenColumns), kSkyHeight);
    base::Guarded("BrekGamePlayManager/DropPollen", [place] { BrekUtils::DropPollen(place, true, true); });
}

std::optional<Vec2> BrekGamePlayManager::TryGetPollenPosition() const {
    const std::optional<Vec2> tower = TryGetFirstTowerPosition();
    // One unit to the right of the first tower: a tower at (2, 3) gives (3, 3).
    return tower ? std::optional(*tower + Vec2(1, 0)) : std::nullopt;
}

Node* BrekGamePlayManager::DropPollenWithPosition(Action onLanded) {
    const std::optional<Vec2> place = TryGetPollenPosition();
    // Only the x of that place is used, so for (3, 3) the pollen starts at (3, 10). Without a
    // tower the callback is dropped uncalled, so a caller that waits for the landing must check
    // for null.
    return place ? BrekUtils::DropPollen({place->x, kSkyHeight}, false, false, std::move(onLanded)) : nullptr;
}

// ---- Towers and cells ----

void BrekGamePlayManager::AddTower(Node* node) {
    BrekTowerController* tower = node ? node->Get<BrekTowerController>() : nullptr;
    if (!tower) return;
    // Rounds each axis on its own: a tower let go at (2.3, 3.8) belongs to cell (2, 4). The cell
    // is kept on the tower, where TurnOnMapHighlight reads it later.
    const GridCell cell{BrekLaneGeometry::RoundToNearestInt(node->Position().x),
                        BrekLaneGeometry::RoundToNearestInt(node->Position().y)};
    node->SetPosition(cell.Center());
    tower->RecordPlayerDeploy();
    tower->OnPlacementAccepted();
    tower->PositionX = cell.x;
    tower->PositionY = cell.y;
    _towers.Add(*tower);
}

void BrekGamePlayManager::RemoveTower(BrekTowerController* tower) {
    if (!tower) return;
    // Frees the grid cell as well as the registry entry. AddTower fills only the registry; the
    // cell is occupied through UpdateSpawnObjectToMapItem.
    _grid.Vacate(*tower->GetNode());
    _towers.Remove(*tower);
}

std::optional<TowerRefs> BrekGamePlayManager::GetAllTowersInRow(int column) const {
    if (column < 0 || column > _mapWidth) return std::nullopt;
    return _towers.InColumn(column);
}

Node* BrekGamePlayManager::TryGetTowerTransformByIndex(int index) const {
    // The range is tested before the list is indexed, and the entry itself may be empty.
    return index >= 0 && index < PlacedTowerCount() && Towers()[index] ? Towers()[index]->GetNode() : nullptr;
}

std::optional<Vec2> BrekGamePlayManager::TryGetFirstTowerPosition() const {
    const BrekTowerController* tower = _towers.First();
    return tower ? std::optional(tower->GetNode()->LocalPosition()) : std::nullopt;
}

std::optional<Vec2> BrekGamePlayManager::TryGetTowerPositionByType(TowerTypeAnimationEspecial kind) const {
    const BrekTowerController* tower = _towers.FirstOfKind(kind);
    return tower ? std::optional(tower->GetNode()->Position()) : std::nullopt;
}

float BrekGamePlayManager::EffectivePowerUpActivationMargin() const {
    // Zero, which is the field's initial value, and negative margins both select the default of
    // 1.5.
    return _powerUpActivationMargin > 0 ? _powerUpActivationMargin : kDefaultPowerUpActivationMargin;
}

bool BrekGamePlayManager::IsOnPowerUpGrid(Vec2 position) const {
    return PowerUpGridGeometry::IsWithinMargin(position.x, position.y, _grid.PowerUpCells(),
                                               EffectivePowerUpActivationMargin());
}

bool BrekGamePlayManager::IsOverMapCell(Vec2 position) const {
    return PowerUpGridGeometry::IsOnGrid(position.x, position.y, _grid.PowerUpCells());
}

void BrekGamePlayManager::TurnOnMapHighlight() {
    // Lights everything first and then darkens the cells that hold towers, so no lit cell is left
    // over from an earlier state.
    _grid.HighlightAll(true);
    for (const auto& tower : Towers()) {
        if (tower) _grid.Highlight({tower->PositionX, tower->PositionY}, false);
    }
}

void BrekGamePlayManager::BlockedLaneByLevelConfig() {
    if (_enemyWaveList) _grid.BlockLanes(*_enemyWaveList);
}

void BrekGamePlayManager::TurnOnMapItemWithRangePosition(Vec2 position) {
    _grid.OpenColumnsBefore(GridCell::Of(position).x);
    // Opening columns takes no account of blocked lanes, so those are closed again afterwards. A
    // position in column 4 opens the columns below 4, not column 4 itself.
    BlockedLaneByLevelConfig();
}

// ---- The record ----

void BrekGamePlayManager::AddHistoryTower(const GamePlayHistoryTower& record) {
    GamePlayHistoryTower* entry = FindEntry(historyTowers, &GamePlayHistoryTower::towerCode, record.towerCode);
    // The first record of a code is stored as given. Later ones only raise both counts by one, and
    // their other fields are ignored: a record of 1 and 1 followed by two more becomes 3 and 3.
    if (!entry) return historyTowers.push_back(record);
    ++entry->amountDeploy;
    ++entry->remainingAmount;
}

// The back end expects one less than were deployed, however many have died.
void BrekGamePlayManager::UpdateRemainingAmountHistoryTower(std::string_view towerCode) {
    GamePlayHistoryTower* entry = FindEntry(historyTowers, &GamePlayHistoryTower::towerCode, towerCode);
    // Sets the value instead of subtracting from it: 3 deployed gives 2, and a second call gives 2
    // again.
    if (entry) entry->remainingAmount = entry->amountDeploy - 1;
}

void BrekGamePlayManager::AddHistoryPowerUp(const GamePlayHistoryPowerup& record) {
    GamePlayHistoryPowerup* entry =
        FindEntry(historyPowerups, &GamePlayHistoryPowerup::powerupCode, record.powerupCode);
    if (!entry) return historyPowerups.push_back(record);
    ++entry->amountUsed;
    // A repeated use starts the received amount over, so what UpdateAmountReceivedHistoryPowerUp
    // adds is counted from the latest use.
    entry->amountReceived = 0;
}

void BrekGamePlayManager::UpdateAmountReceivedHistoryPowerUp(std::string_view powerUpCode, int amount) {
    GamePlayHistoryPowerup* entry = FindEntry(historyPowerups, &GamePlayHistoryPowerup::powerupCode, powerUpCode);
    // An amount for a code that has no entry yet is ignored.
    if (entry) entry->amountReceived += amount;
}

void BrekGamePlayManager::FlushEndgameHistory() {
    EndgameHistoryCollector& history = EndgameHistory();
    history.SetTimePlay(GetTimePlaySeconds());
    history.SetRemainingPollen(GetRemainingPollen());
    history.SetPredatorRemaining(GetPredatorRemaining());
    history.SetExtraPollenWatchAds(ComputeExtraPollenWatchAds());
    // Comes last so that it covers the values just set. They are read afresh each time, since this
    // runs both on the ticker and when the app is paused.
    history.Flush();
}

}  // namespace game
