// Counts what happens in one battle of the offline game, and writes it to the local store at every flush, so that even
// a battle cut short by a crash reaches the back end. Until a run has started, every operation does nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "offline/logic/endgame_history_payload.h"

namespace game {

struct EndgameTowerSeed {
    std::string TowerCode;
    std::string TowerStatus;
    int TowerLevel = 0;
    int AttackLevel = 0;
    int DefenseLevel = 0;
    int SupportLevel = 0;
    int Boosted = 0;
    int AmountSetup = 0;
};

struct EndgamePowerupSeed {
    std::string PowerupCode;
    std::string AttackLevel;
    std::string DefenseLevel;
    std::string SupportLevel;
};

struct EndgameEnemySeed {
    std::string EnemyCode;
    int AmountSetup = 0;
};

class EndgameHistoryCollector {
public:
    static std::function<bool()>& GateProvider();  // nothing is recorded unless it is set and says yes
    static bool GateEnabled();
    static std::function<void(const std::string&)>& PayloadLogger();

    // Of several seeds of one code the first holds; their amounts add up.
    void StartRun(std::string coreGameplay, int levelId, int startPollen, const std::vector<EndgameTowerSeed>& towers,
                  const std::vector<EndgamePowerupSeed>& powerups, const std::vector<EndgameEnemySeed>& enemies,
                  bool isStartgameWatchads, bool isNoadsActive);
    bool IsRunActive() const { return _runActive; }
    const std::string& ClientUuid() const { return _record.clientUuid; }
    void Flush();  // a store that refuses it keeps the row as last written
    // The battle is left and its history handed to the queue: nothing more of it is counted or written, so that no
    // flush while the next scene loads (or the game is put aside meanwhile) leaves it to be queued, and sent, again.
    void EndRun() { _runActive = false; }

    void IncrementTowerDeploy(std::string_view code);
    void IncrementTowerSetup(std::string_view code);
    void IncrementTowerKilledByEnemy(std::string_view code);
    void IncrementTowerDestroyedByPlayer(std::string_view code);
    void IncrementTowerSelfDestructed(std::string_view code);
    void IncrementEnemyKilled(std::string_view code);
    void IncrementEnemySpawnedFromObstacleOrBoss(std::string_view code);
    void IncrementPowerupUsed(std::string_view code);
    void IncrementPowerupUsedFree(std::string_view code);
    void AddPowerupReceived(std::string_view code, int amount);
    void AddGoblinGrant(std::string rewardCode, std::string rewardType, int rewardAmount);
    void EnsureTowerSeeded(const EndgameTowerSeed& seed);
    void EnsurePowerupSeeded(const EndgamePowerupSeed& seed);

    void AddExtraPollenWatchAds(int amount) { SetExtraPollenWatchAds(_record.extraPollenWatchAds + amount); }
    void SetExtraPollenWatchAds(int amount) { Set(_record.extraPollenWatchAds, amount); }
    void IncrementPredatorWatchAdsCount() { Set(_record.predatorWatchAdsCount, _record.predatorWatchAdsCount + 1); }
    void SetRemainingPollen(int pollen) { Set(_record.remainingPollen, pollen); }
    void SetTimePlay(int seconds) { Set(_record.timePlay, seconds); }
    void SetPredatorRemaining(int count) { Set(_record.predatorRemaining, count); }

    // These two flush.
    void SetStatus(std::string status);
    void OnExtraReward(int isExtraReward);

private:
    bool IsRecording() const { return _runActive && GateEnabled(); }
    void Set(int& field, int value) const;
    EndgameTower& Tower(std::string_view code);
    EndgamePowerup& Powerup(std::string_view code);
    EndgameEnemy& Enemy(std::string_view code);

    EndgameHistoryPayload _record;
    bool _runActive = false;
};

}  // namespace game
