// What happens as the count-down ends: the battle is announced, the garden is laid out with what the level puts in it,
// and the rules of the level's mode are set. With a tutorial the waves and the sky's pollen wait for its word.
#pragma once

namespace game {

class BrekGamePlayManager;
enum class BrekCoreGamePlay;
struct BrekAdsRewardBeginGame;
struct BrekEnemyWaveList;

class BattleStart {
public:
    explicit BattleStart(BrekGamePlayManager& battle);

    void Run();

    static const BrekAdsRewardBeginGame& AdReward();

private:
    void Begin(bool withTutorial);
    void Announce();
    void LayOutGarden();
    void CreateTowerFromConfigs();
    void DeselectAllTowers();
    void UpdateWaveDataAndGameLogic();
    void HandleTutorial();
    void SetStartMoney();
    void SetUpCoreGamePlay();
    void SettingLogicByCoreGamePlay(BrekCoreGamePlay mode);
    void StartBossIfAny(const BrekEnemyWaveList& waves);
    void HandleInvalidLevel();

    BrekGamePlayManager& _battle;
    int _level;
};

}  // namespace game
