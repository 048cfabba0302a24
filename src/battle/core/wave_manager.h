// Sends a level's pests into the garden, wave by wave, and keeps the register of all that are in it. On a boss level
// there are no waves, and it only serves the boss's summons.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/core/logic/difficulty/elite_decider.h"
#include "battle/core/waves/enemy_register.h"
#include "battle/core/waves/wave_announcer.h"
#include "engine/scene/component.h"

namespace game {

struct BrekEnemy;
struct BrekEnemyWaveList;
struct WaveConfig;

class BrekWaveManager : public engine::Component {
public:
    using EnemyData = std::shared_ptr<BrekEnemy>;

    FIELDS(_enemyInitTrans, _ownLevel);

    void OnCreate() override;
    void Update() override;

    // ---- Waves ----
    void SetDataStartWave(std::shared_ptr<BrekEnemyWaveList> enemyWave);
    void StartWave(bool start);  // false holds the waves where they are
    void StopProgressBar() { _progress.Stop(); }
    bool IsWaveStarted() const { return _isStartWave; }
    bool IsFinalWave() const { return _isFinalWave; }
    bool IsEndWave();  // all have come, the bar is full and nothing but nests is left
    int WaveIndex() const { return _waveIndex; }
    const std::shared_ptr<BrekEnemyWaveList>& EnemyWaveList() const { return _enemyWaveList; }
    int PollenValueToCollected() const;

    // ---- Single spawns; null when the lane is not on the map ----
    Node* SpawnEnemy(const EnemyData& enemy, Vec2 position, bool showVfx, bool fromObstacleOrBoss);
    BrekEnemyController* SpawnEnemyRoveSummon(const EnemyData& enemy, Vec2 position);  // a nest's brood
    BrekEnemyController* SpawnEnemySummon(const EnemyData& enemy, Vec2 position, int indexOrderLayer,
                                          int indexSpawnLayer);
    BrekEnemyController* SpawnPooledEnemy(const EnemyData& enemy, int laneIndex, Vec2 spawnPosition,
                                          std::optional<int> orderLayer = {}, bool applyEliteSpawnX = false,
                                          std::optional<EliteVerdict> presetVerdict = {});
    static EliteVerdict RollEliteVerdict(const BrekEnemy* enemy);
    int GetNextEnemyId() { return _currentEnemyId++; }
    int PlusEnemyInrow(int laneIndex);  // the lane's next drawing order

    // ---- The register ----
    void AddEnemy(BrekEnemyController* enemy) { _enemies.Add(enemy); }
    void RemoveEnemy(BrekEnemyController* enemy) { _enemies.Remove(enemy); }
    void TickEnemies(float deltaTime);
    void TickEnemyPhysics(float deltaTime);
    const EnemyRefs& EnemiesInstance() const { return _enemies.All(); }
    const EnemyRefs& EnemiesObstacles() const { return _enemies.Nests(); }
    bool EnemyIsAlive();  // nests aside. Ask once a frame: it really looks only once a second

    static bool IsObstacleEnemyType(EnemyTypeAnimationEspecial type);
    int ActiveObstacleCount() const { return std::ssize(_enemies.Nests()); }
    int FireAntHiveObstacleCount() const;
    int WeaverAntNestObstacleCount() const;
    int WaspNestObstacleCount() const;
    int TermiteMountObstacleCount() const;

    BrekEnemyController* GetEnemyNearBy(Vec2 /*position*/) const { return _enemies.PickAny(); }
    BrekEnemyController* GetEnemyBehind(Vec2 position) const { return _enemies.PickBehind(position); }
    // Those that `self` could share its damage with, nearest first.
    void GetClosestEnemies(Vec2 position, int numberOfEnemies, const BrekEnemyController* self,
                           EnemyRefs& results) const {
        _enemies.FindDamageSharers(position, numberOfEnemies, self, results);
    }

    // ---- The preview of a level's pests ----
    Node* SpawnEnemyView(const EnemyData& enemy, Node* parent);  // neither pooled nor registered
    void AddCameraView(Node* camera) { _cameraView = camera; }
    void OffAllEnemyView();

    // Until the first wave has wholly come out, and throughout a boss level.
    bool IsCounting() const { return _state == SpawnState::COUNTING; }

private:
    static constexpr int kLanes = 5;

    enum class SpawnState { SPAWNING, WAITING, COUNTING };

    bool HasWaves() const;
    bool HaveAllWavesFired() const;
    bool WaitBetweenWaves();
    void SpawnWave();
    void AnnounceWave();
    void FinishWave();
    engine::Routine SpawnWaveEnemy(WaveConfig group);
    engine::Routine SpawnInLanes(WaveConfig group);
    void CalculatorProgressBar();
    engine::Routine StartProgressBarWithSpawnEnemy();
    void CheckTowerAndPredatorInLaneToRemind(int laneIndex) const;

    std::vector<Ref<Node>> _enemyInitTrans;  // where each lane begins
    std::string _ownLevel;                   // played when the battle is opened without a level
    std::shared_ptr<BrekEnemyWaveList> _enemyWaveList;
    EnemyRegister _enemies;
    WaveAnnouncer _announcer{this};
    Ref<Node> _cameraView;
    engine::Job _progress;

    SpawnState _state = SpawnState::COUNTING;
    int _waveIndex = 0;
    int _indexWaveConfig = 0;  // the wave's next group
    int _groupsSpawning = 0;
    int _currentEnemyId = 0;
    std::array<int, kLanes> _laneOrders{};

    // Game seconds.
    float _timeCountDownEachWave = 0;
    float _timelineCount = 0;
    float _totalTimeWave = 0;  // the length of the progress bar
    float _searchCountdown = 0;

    bool _isStartWave = false;
    bool _isProgressStarted = false;
    bool _isFinalWave = false;
    bool _endAllWave = false;
};

}  // namespace game
