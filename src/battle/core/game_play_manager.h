// The battle, as everything in it sees it: the clock that ticks the units, the garden with its towers, and the record
// of what happened. There is one in the battle scene; the work is done by the collaborators in map/ and session/.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/records/battle_records.h"
#include "battle/core/map/battle_grid.h"
#include "battle/core/map/nest_growth.h"
#include "battle/core/map/predator_line.h"
#include "battle/core/map/tower_registry.h"
#include "battle/core/session/history_run.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace game {

class BrekBackgroundManager;
class BrekEnemiesViewManager;
class BrekWaveManager;
class EnemyBossWaveAdapter;
class GamePlayTopView;

class BrekGamePlayManager : public engine::Component {
public:
    FIELDS(_mapWidth, _mapHeight, _localScale, _initMap, _cellTemplate, _predators, _powerUpActivationMargin,
           _pollenLayer, _waveManager, _enemyBossWaveAdapter, _backgroundManager, _enemiesViewManager);

    static BrekGamePlayManager* Instance();  // null outside a battle

    Event<> OnGameSpeedChanged;

    std::int64_t gameplayHistoryId = 0;  // from the back end; in the offline game the starting time
    std::vector<GamePlayHistoryTower> historyTowers;
    std::vector<GamePlayHistoryPowerup> historyPowerups;
    bool rewardAdsBegin = false;  // the reward of the ad before the battle applies
    bool isShowAds = false;       // an ad is open, so losing the screen does not pause

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    // ---- The scene ----
    BrekWaveManager* WaveManager() const { return _waveManager.Get(); }
    GamePlayTopView* GamePlayTopUI();  // null until the top bar is built
    const std::shared_ptr<BrekEnemyWaveList>& EnemyWaveList() const { return _enemyWaveList; }
    std::string GetCurrentBGM() const;
    int MaxWidth() const { return _mapWidth; }
    int MaxHeight() const { return _mapHeight; }
    BattleGrid& Grid() { return _grid; }
    NestGrowth& Nests() { return _nests; }

    // ---- Starting and ending ----
    void UpdateWaveDataOnly();
    void StartGamePlay();
    bool IsStarted() const { return _isStarted; }
    void StartWave();                                   // a tutorial lets the waves go
    int CurrentLevel() const { return _currentLevel; }  // the highest unlocked as the scene began
    bool IsBossLevel();
    bool IsFirstTimePlayBossLevel();
    void ShowCutScene(Action callback);
    void SendResultData(bool isWin);
    void SendLeaveGameData();

    // ---- Speed and pollen ----
    void SetDefaultGameSpeed();
    void OnX2Speed();  // applies the saved speed
    void AddPollen(int amount);
    int GetRemainingPollen() const;
    int GetPollenValue() const;  // 0 in the random modes, which are played without pollen
    int ComputeExtraPollenWatchAds() const;
    void DropPollen();
    std::optional<Vec2> TryGetPollenPosition() const;  // in front of the first tower
    Node* DropPollenWithPosition(Action onLanded);     // null without a tower

    // ---- Towers ----
    void AddTower(Node* tower);  // snaps it to its cell and accepts the placement
    void RemoveTower(BrekTowerController* tower);
    const TowerRefs& Towers() const { return _towers.All(); }
    int PlacedTowerCount() const { return static_cast<int>(Towers().size()); }
    bool CheckDuplicatePosition(int x, int y) const { return _towers.IsTaken({x, y}); }
    // Itself, then right, left, up and down.
    TowerRefs GetFourTowersNearBy(BrekTowerController* tower, bool includeSelf = true) const {
        return _towers.Neighbours(tower, includeSelf);
    }
    BrekTowerController* GetRandomNearbyTower(Vec2 position) const { return _towers.PickJustLeftOf(position); }
    TowerRefs GetAllTowersInRandomRow() const { return _towers.InRandomLane(); }
    std::optional<TowerRefs> GetAllTowersInRow(int column) const;  // a column, despite the name; none off the map
    Node* TryGetTowerTransformByIndex(int index) const;
    std::optional<Vec2> TryGetFirstTowerPosition() const;
    std::optional<Vec2> TryGetTowerPositionByType(TowerTypeAnimationEspecial kind) const;

    // ---- Predator plants ----
    void CreatePredatorPlant(int lane) { _predators.Plant(lane); }
    void CreateAdsRevivePredator(int lane) { _predators.OfferRevive(lane); }
    int GetPredatorRemaining() const { return _predators.CountUntriggered(); }
    bool IsDontLostAnyPredator() const { return _predators.IsIntact(); }

    // ---- Where things may be dropped ----
    MapGroundItem* GetMapItem(int x, int y) const { return _grid.TowerCell({x, y}); }
    void UpdateSpawnObjectToMapItem(Node* tower) { _grid.Occupy(*tower); }
    bool IsTowerCellFree(int x, int y) const { return _grid.IsFree({x, y}); }
    bool IsOutOfDragPosition(const Node* dragged) const { return _grid.RefusesDrop(*dragged); }
    // Over a nest of the kind it eats, whichever that is.
    bool IsOnTheNestItEats(const BrekTowerController* tower) const { return _grid.IsOnNestItEats(tower); }
    bool IsBlockedObstacleAt(Vec2 position) const { return _grid.IsHiddenByNest(GridCell::Of(position)); }
    float EffectivePowerUpActivationMargin() const;
    bool IsOnPowerUpGrid(Vec2 position) const;  // within that margin of a cell
    bool IsOverMapCell(Vec2 position) const;

    // ---- Nests ----
    int GetCountEnemiesFromConfigsByType(EnemyTypeAnimationEspecial kind) const { return _nests.CountPlaced(kind); }
    void ReleaseObstacleCellAt(int x, int y) { _grid.Release({x, y}); }

    // ---- Lighting and showing cells ----
    void TurnOnAllMapHighLight() { _grid.HighlightAll(true); }
    void TurnOffAllMapHighLight() { _grid.HighlightAll(false); }
    void TurnOnMapHighlight();  // every cell without a tower
    void TurnOnMapItemSameEnemyPosition() { _grid.ShowNestCells(true); }
    void TurnOffMapItemSameEnemyPosition() { _grid.ShowNestCells(false); }
    void BlockedAllMapHighLight() { _grid.ShowAll(false); }
    void UnblockedAllMapHighLight() { _grid.ShowAll(true); }
    void BlockedLaneByLevelConfig();
    void TurnOnMapItemWithRangePosition(Vec2 position);  // the columns left of it, outside blocked lanes

    // ---- The record, for missions and the back end ----
    int GetTimePlaySeconds() const { return static_cast<int>(_timeSpent); }  // includes the count-down
    bool IsUsedPowerUp() const { return _isUsedPowerUp; }
    void RecordPowerUpUsed() { _isUsedPowerUp = true; }
    void SetLostTower() { _isLostTower = true; }
    void UpdateTotalTowerDestroyed() { ++_countTotalTowerDestroyed; }
    bool IsDontLoseTowerLessThan(int most) const { return _countTotalTowerDestroyed <= most; }
    void AddHistoryTower(const GamePlayHistoryTower& record);
    void UpdateRemainingAmountHistoryTower(std::string_view towerCode);
    void AddHistoryPowerUp(const GamePlayHistoryPowerup& record);
    void UpdateAmountReceivedHistoryPowerUp(std::string_view powerUpCode, int amount);
    EndgameHistoryCollector& EndgameHistory() const { return _history.Collector(); }
    void FlushEndgameHistory();
    void RecordRandomTowerGranted(const BrekTower* tower) { _history.RecordGranted(tower); }
    void RecordRandomPowerupGranted(const BrekPowerUp* powerUp) { _history.RecordGranted(powerUp); }

private:
    friend class BattleStart;

    // Gathers time and hands all of it over once the interval is full.
    struct Ticker {
        float interval;
        float gathered = 0;
        std::optional<float> Advance(float seconds);
    };

    void CheckCollectPollen();
    void StartSkyPollen();
    void UseWaveList(std::shared_ptr<BrekEnemyWaveList> waves);

    int _mapWidth = 9;
    int _mapHeight = 5;
    int _localScale = 1;
    Ref<Node> _initMap;
    std::string _cellTemplate;
    float _powerUpActivationMargin = 0;
    engine::LayerMask _pollenLayer;
    Ref<BrekWaveManager> _waveManager;
    Ref<EnemyBossWaveAdapter> _enemyBossWaveAdapter;
    Ref<BrekBackgroundManager> _backgroundManager;
    Ref<BrekEnemiesViewManager> _enemiesViewManager;
    Ref<GamePlayTopView> _topBar;

    TowerRegistry _towers;
    BattleGrid _grid;
    PredatorLine _predators;
    NestGrowth _nests{*this};
    HistoryRun _history;

    // Seconds of game time.
    Ticker _logicTick{0.1f};
    Ticker _physicsTick{0.1f};
    Ticker _obstacleTick{1};
    Ticker _historyFlush{5};
    float _timeSpent = 0;

    std::shared_ptr<BrekEnemyWaveList> _enemyWaveList;
    engine::Job _skyPollen;
    int _currentLevel = 0;
    int _countTotalTowerDestroyed = 0;
    bool _isStarted = false;
    bool _isLostTower = false;
    bool _isUsedPowerUp = false;
};

}  // namespace game
