/*
 * Runs a level's waves from Update and puts every pest, whether from a wave, a nest or a boss,
 * through SpawnPooledEnemy into the register. SetDataStartWave must supply the level before
 * StartWave lets time run. After a first countdown, SpawnWave starts the groups of a wave by their
 * timeline, and each group then releases its pests in a routine of its own, so groups may overlap.
 * Between waves a pause runs until its time is up or the garden is found clear. The progress bar
 * runs in a separate routine, and the battle's end waits for it too.
 */
#include "battle/core/wave_manager.h"

#include "base/log.h"
#include "base/progress_log.h"
#include "base/random.h"
#include "battle/core/game_play_manager.h"
#include "battle/core/logic/difficulty/dda_runtime_state.h"
#include "battle/core/logic/difficulty/lane_assignment.h"
#include "battle/core/map/game_map_info.h"
#include "battle/core/pollen_counter.h"
#include "battle/core/pool.h"
#include "battle/core/sensors/enemy_overlap_box.h"
#include "battle/enemies/attacks/enemy_attack_controller.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/prep_results/endgame_history_collector.h"
#include "core/units/enemy.h"
#include "core/units/enemy_wave_list.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"

namespace game {
namespace {

constexpr float kAliveCheckSeconds = 1;
constexpr int kFirstWaveToRemind = 3;  // a player who has used no power-up by then
constexpr int kTowersInSafeLane = 3;
constexpr Vec2 kSpawnEffectOffset{0, -0.5f};
constexpr float kPreviewScale = 0.52f;

void RemindOfPowerUps() {
    if (BrekGameMapInfo* lanes = BrekGameMapInfo::Instance()) lanes->OnRemindUsePowerUp.Raise();
}

void RecordSummoned(const BrekEnemy* enemy) {
    BrekGamePlayManager* battle = BrekGamePlayManager::Instance();
    if (enemy && battle) battle->EndgameHistory().IncrementEnemySpawnedFromObstacleOrBoss(enemy->enemyCode);
}

WaveLaneConstraints LaneConstraintsOf(const WaveConfig& group) {
    return {group.convergenceGroupId, group.convergenceLaneCount, group.followsPreviousTank, group.antiClumpMaxPerLane,
            group.antiClumpWindowSeconds};
}

std::vector<int> LanesOf(const WaveConfig& group) {
    const int count = std::ssize(group.enemies);
    // Manual lanes count from 1 in the data and from 0 here: a manual lane of 3 sends the whole
    // group to index 2.
    if (!group.isRandomLane) return std::vector(count, group.laneWantToSpawnManual - 1);
    return LaneAssignmentResolver::Resolve(WaveLaneRequestBuilder::Build(count, group.offset, LaneConstraintsOf(group)),
                                           base::Random());
}

}  // namespace

REGISTER_COMPONENT(BrekWaveManager);

void BrekWaveManager::OnCreate() {
    if (!_enemyWaveList) _enemyWaveList = LoadAsset<BrekEnemyWaveList>(_ownLevel);
}

// ---- Waves ----

void BrekWaveManager::SetDataStartWave(std::shared_ptr<BrekEnemyWaveList> enemyWave) {
    // Null keeps the list already held, such as the one OnCreate loaded.
    if (enemyWave) _enemyWaveList = std::move(enemyWave);
    if (!_enemyWaveList) return;
    _currentEnemyId = 0;
    _waveIndex = 0;
    _timeCountDownEachWave = _enemyWaveList->timeCountDownFirstWave;
    CollectedPollen().Set(_enemyWaveList->startPollen);
}

void BrekWaveManager::StartWave(bool start) {
    if (!HasWaves()) return;
    // The length must be known before the first SpawnWave starts the bar.
    CalculatorProgressBar();
    _isStartWave = start;
}

bool BrekWaveManager::IsEndWave() {
    // The last wave counts as fired once its last group has started, so _groupsSpawning covers the
    // pests of that group still to come. EnemyIsAlive stands behind these tests because each call
    // uses up some of its countdown.
    return HaveAllWavesFired() && _groupsSpawning == 0 && !EnemyIsAlive() && _endAllWave;
}

int BrekWaveManager::PollenValueToCollected() const {
    return _enemyWaveList ? _enemyWaveList->pollenValueToCollected : 0;
}

void BrekWaveManager::Update() {
    if (!_isStartWave || !HasWaves() || HaveAllWavesFired()) return;
    if (_state == SpawnState::WAITING && WaitBetweenWaves()) return;
    // This serves the countdown before the first wave. The state is COUNTING then, so an empty
    // garden does not shorten it. After a pause the countdown is already at or below 0, and the
    // wave goes on in the same frame.
    if (_timeCountDownEachWave > 0) {
        _timeCountDownEachWave -= engine::DeltaTime();
        return;
    }
    _timelineCount += engine::DeltaTime();
    SpawnWave();
}

bool BrekWaveManager::HasWaves() const {
    return _enemyWaveList && !_enemyWaveList->isLevelBoss;
}

bool BrekWaveManager::HaveAllWavesFired() const {
    return _enemyWaveList && _waveIndex >= std::ssize(_enemyWaveList->enemyWaves);
}

// False once the pause is over; a cleared garden cuts it short.
bool BrekWaveManager::WaitBetweenWaves() {
    // Between its searches EnemyIsAlive answers true, so a cleared garden may be noticed up to a
    // second late.
    if (EnemyIsAlive()) {
        _timeCountDownEachWave -= engine::DeltaTime();
        if (_timeCountDownEachWave > 0) return true;
    } else {
        // Without this, Update would go on counting down the rest of the pause.
        _timeCountDownEachWave = 0;
        base::LogProgressAtErrorLevel("SPAWN NEXT WAVE");
    }
    _state = SpawnState::SPAWNING;
    return false;
}

void BrekWaveManager::SpawnWave() {
    // RollEliteVerdict reads this index. It is set here and not in FinishWave, so late pests that
    // arrive during the pause are still rolled for their own wave.
    DdaRuntimeState::Session().CurrentWaveIndex = _waveIndex;
    // Started once for the whole level, after the first countdown, which the bar therefore leaves
    // out.
    if (!std::exchange(_isProgressStarted, true)) _progress = Run(StartProgressBarWithSpawnEnemy());

    const std::vector<WaveConfig>& groups = _enemyWaveList->enemyWaves[_waveIndex].waveConfigs;
    if (_indexWaveConfig < std::ssize(groups)) {
        // At most one group starts per frame, in list order. With timelines 0, 5 and 5, the last
        // two start in successive frames; a group listed after a later one has to wait for it.
        if (_timelineCount < groups[_indexWaveConfig].timeline) return;
        if (_indexWaveConfig == 0) AnnounceWave();
        Run(SpawnWaveEnemy(groups[_indexWaveConfig++]));
    }
    // Reached in the same frame as the start of the last group. A wave without groups ends here at
    // once, unannounced.
    if (_indexWaveConfig >= std::ssize(groups)) FinishWave();
}

void BrekWaveManager::AnnounceWave() {
    // Counted from 1: of ten waves, index 9 is wave 10 and the final one.
    const int wave = _waveIndex + 1;
    _isFinalWave = wave == std::ssize(_enemyWaveList->enemyWaves);
    _announcer.ShowWaveStatus(wave, _isFinalWave);
    const BrekGamePlayManager* battle = BrekGamePlayManager::Instance();
    if (wave >= kFirstWaveToRemind && battle && !battle->IsUsedPowerUp()) RemindOfPowerUps();
}

void BrekWaveManager::FinishWave() {
    ++_waveIndex;
    _indexWaveConfig = 0;
    // Group timelines are measured from the start of their own wave.
    _timelineCount = 0;
    _timeCountDownEachWave = _enemyWaveList->timeBetweenWave;
    _state = SpawnState::WAITING;
}

// The group is taken by value because the routine outlives the call, and the level's list may be
// replaced meanwhile.
engine::Routine BrekWaveManager::SpawnWaveEnemy(WaveConfig group) {
    ++_groupsSpawning;
    try {
        co_await SpawnInLanes(std::move(group));
    } catch (const std::exception& error) {
        // Failures are caught here so that the count below still goes down; otherwise IsEndWave
        // could never become true.
        base::ReportFailure("BrekWaveManager/SpawnWaveEnemy", error.what());
    }
    --_groupsSpawning;
}

engine::Routine BrekWaveManager::SpawnInLanes(WaveConfig group) {
    const std::vector<int> lanes = LanesOf(group);
    for (size_t i = 0; i < lanes.size(); ++i) {
        // The first pest comes at once: three pests with an offset of 2 come at 0, 2 and 4
        // seconds.
        if (i > 0) co_await engine::GameSeconds(group.offset);
        // A lane that is not on the map throws here, which ends the group and is reported by
        // SpawnWaveEnemy.
        const Vec2 entrance = _enemyInitTrans.at(lanes[i])->Position();
        if (SpawnPooledEnemy(group.enemies[i], lanes[i], entrance, std::nullopt, true)) {
            CheckTowerAndPredatorInLaneToRemind(lanes[i]);
        } else if (group.isRandomLane) {
            // A failed spawn ends a group in random lanes, while a group in a manual lane goes on
            // with its next pest.
            co_return;
        }
    }
}

void BrekWaveManager::CalculatorProgressBar() {
    // Starts from 0 because each StartWave comes through here. With 10 seconds between waves,
    // waves of 20 and 30 seconds give 10 + 20 + 10 + 30 = 70.
    _totalTimeWave = 0;
    for (const EnemyWave& wave : _enemyWaveList->enemyWaves) {
        _totalTimeWave += _enemyWaveList->timeBetweenWave + wave.GetTotalTime();
    }
}

// The bar runs on time alone: a wave that comes early does not move it.
engine::Routine BrekWaveManager::StartProgressBarWithSpawnEnemy() {
    // A total of 0 skips the loop, so nothing is divided by 0.
    for (float elapsed = 0; elapsed < _totalTimeWave;) {
        elapsed += engine::DeltaTime();
        _announcer.ShowProgress(base::Clamp01(elapsed / _totalTimeWave));
        co_await engine::NextFrame();
    }
    _announcer.ShowProgress(1);
    // IsEndWave needs this, so a bar stopped before it is full keeps the battle from ending that
    // way.
    _endAllWave = true;
}

void BrekWaveManager::CheckTowerAndPredatorInLaneToRemind(int laneIndex) const {
    const BrekGameMapInfo* lanes = BrekGameMapInfo::Instance();
    if (!lanes) return;
    const int towers = lanes->GetTowerInLane(laneIndex);
    // Two towers are enough while _waveIndex is 0 and too few afterwards. A lane with neither
    // tower nor predator calls for the reminder at any time.
    const bool isThin = _waveIndex != 0 && towers < kTowersInSafeLane;
    const bool isBare = towers == 0 && lanes->GetPredatorInLane(laneIndex) == 0;
    if (isThin || isBare) RemindOfPowerUps();
}

// ---- Single spawns ----

Node* BrekWaveManager::SpawnEnemy(const EnemyData& enemy, Vec2 position, bool showVfx, bool fromObstacleOrBoss) {
    // Lanes are one unit high from y = 0: y = 2.7 is lane 2, while y = -0.2 gives -1 and no pest.
    BrekEnemyController* body = SpawnPooledEnemy(enemy, base::FloorToInt(position.y), position);
    if (!body) return nullptr;
    if (showVfx) BrekPool::Instance()->Spawn(PrefabName::TowerSpawnVFX, position + kSpawnEffectOffset);
    if (fromObstacleOrBoss) RecordSummoned(enemy.get());
    return body->GetNode();
}

BrekEnemyController* BrekWaveManager::SpawnEnemyRoveSummon(const EnemyData& enemy, Vec2 position) {
    const int lane = base::FloorToInt(position.y);
    CheckTowerAndPredatorInLaneToRemind(lane);
    RecordSummoned(enemy.get());
    // Takes the order below its lane's number, so the lane's own drawing count does not advance.
    return SpawnEnemySummon(enemy, position, lane - 1, lane);
}

BrekEnemyController* BrekWaveManager::SpawnEnemySummon(const EnemyData& enemy, Vec2 position, int indexOrderLayer,
                                                       int indexSpawnLayer) {
    return SpawnPooledEnemy(enemy, indexSpawnLayer, position, indexOrderLayer);
}

BrekEnemyController* BrekWaveManager::SpawnPooledEnemy(const EnemyData& enemy, int laneIndex, Vec2 spawnPosition,
                                                       std::optional<int> orderLayer, bool applyEliteSpawnX,
                                                       std::optional<EliteVerdict> presetVerdict) {
    BrekPool* pool = BrekPool::Instance();
    if (!enemy || !pool || laneIndex < 0 || laneIndex >= std::ssize(_enemyInitTrans)) return nullptr;
    BrekEnemyController* body = pool->SpawnEnemy(_enemyInitTrans[laneIndex]->Parent(), spawnPosition);
    if (!body) return nullptr;

    // A preset verdict draws no rolls.
    const EliteVerdict verdict = presetVerdict ? *presetVerdict : RollEliteVerdict(enemy.get());
    // Only wave pests move to the elite's starting x; summons stay where they were called.
    if (applyEliteSpawnX && verdict.IsElite) spawnPosition.x = EliteTuning::Active().EliteSpawnX;
    body->SetEnemyData(*enemy, GetNextEnemyId(), verdict);
    body->SetOrderAnimLayer(orderLayer ? *orderLayer : PlusEnemyInrow(laneIndex), laneIndex);
    body->GetNode()->SetPosition(spawnPosition);
    body->GetNode()->SetActive(true);
    // Must come last: the register tells a nest by its data, takes its cell from its position, and
    // drops bodies that are not active.
    AddEnemy(body);
    return body;
}

EliteVerdict BrekWaveManager::RollEliteVerdict(const BrekEnemy* enemy) {
    if (!enemy) return EliteVerdict::NotElite();
    const EliteRuntimeState& elites = EliteRuntimeState::Session();
    // Drawn into locals because the order in which arguments are evaluated is not fixed, and the
    // first draw must be the one for the chance.
    const float chanceRoll = elites.RollSource();
    const float affixRoll = elites.RollSource();
    return EliteDecider::RollForSpawn(IsObstacleEnemyType(enemy->type), enemy->enemyCode,
                                      DdaRuntimeState::Session().CurrentWaveIndex, elites.ArmedLevel, chanceRoll,
                                      affixRoll, enemy->attributes.attackType == EnemyAttributes::AttackTypes::Range);
}

int BrekWaveManager::PlusEnemyInrow(int laneIndex) {
    // The first pest of a lane gets 1. An index outside the five lanes shares the last lane's
    // count.
    return ++_laneOrders[laneIndex >= 0 && laneIndex < kLanes ? laneIndex : kLanes - 1];
}

// ---- The register ----

void BrekWaveManager::TickEnemies(float deltaTime) {
    _enemies.RunPass("TickEnemies", [deltaTime](BrekEnemyController& enemy) {
        // If the effects throw, this pest misses its logic for the pass, but the others still get
        // theirs.
        enemy.TickEffects(deltaTime);
        enemy.TickLogic(deltaTime);
    });
}

void BrekWaveManager::TickEnemyPhysics(float deltaTime) {
    _enemies.RunPass("TickEnemyPhysics",
                     [deltaTime](BrekEnemyController& enemy) { enemy.TickPhysicsLogic(deltaTime); });
}

bool BrekWaveManager::EnemyIsAlive() {
    // Each call takes off a whole frame, so two calls a frame would halve the interval. Even in an
    // empty garden, false comes only on the call that searches; the next one answers true again.
    _searchCountdown -= engine::DeltaTime();
    if (_searchCountdown > 0) return true;
    _searchCountdown = kAliveCheckSeconds;
    return _enemies.HasAnyButNests();
}

bool BrekWaveManager::IsObstacleEnemyType(EnemyTypeAnimationEspecial type) {
    return NestKindOf(type).has_value();
}

int BrekWaveManager::FireAntHiveObstacleCount() const {
    return _enemies.CountNests(EnemyTypeAnimationEspecial::FireAntHive);
}

int BrekWaveManager::WeaverAntNestObstacleCount() const {
    return _enemies.CountNests(EnemyTypeAnimationEspecial::WeaverAntNest);
}

int BrekWaveManager::WaspNestObstacleCount() const {
    return _enemies.CountNests(EnemyTypeAnimationEspecial::WaspNest);
}

int BrekWaveManager::TermiteMountObstacleCount() const {
    return _enemies.CountNests(EnemyTypeAnimationEspecial::TermiteMount);
}

// ---- The preview ----

Node* BrekWaveManager::SpawnEnemyView(const EnemyData& enemy, Node* parent) {
    if (!enemy || !BrekPool::Instance()) return nullptr;
    Node* figure = engine::Instantiate(BrekPool::Instance()->EnemyTemplate(), parent);
    // Kept inactive until it is dressed and its controller, sensor and attack are off, so that it
    // only stands there as a picture.
    figure->SetActive(false);
    auto* unit = figure->Get<BrekEnemyController>();
    if (!unit) {
        figure->Destroy();
        return nullptr;
    }
    unit->SetEnabled(false);
    if (auto* sensor = figure->GetInChildren<BrekEnemyOverlapBox>(true)) sensor->SetEnabled(false);
    unit->SetEnemyData(*enemy, GetNextEnemyId());
    if (auto* attack = figure->Get<BrekEnemyAttackController>()) attack->SetEnabled(false);
    figure->SetLocalPosition({0, 0});
    figure->SetScale(kPreviewScale);
    unit->SetDefaultLayerForEnemyView();
    figure->SetActive(true);
    return figure;
}

void BrekWaveManager::OffAllEnemyView() {
    // Only the camera goes off; the figures stay.
    if (_cameraView) _cameraView->SetActive(false);
}

}  // namespace game
