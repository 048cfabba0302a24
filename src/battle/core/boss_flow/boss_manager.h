// Announces a level's boss, brings it on, and calls the battle won once its death has been played out.
#pragma once

#include <memory>

#include "core/singleton.h"

namespace game {

class BossStatistic;
struct BrekEnemyWaveList;

class BrekBossManager : public Singleton<BrekBossManager> {
public:
    FIELDS(_deathAnimationSettleSeconds, _deathAnimationWaitCapSeconds);

    Event<BossStatistic&> OnBossSpawned;

    void SetBossData(std::shared_ptr<BrekEnemyWaveList> list) { _bossWave = std::move(list); }
    bool IsBossAvailable() const;
    void SpawnBoss();                  // after the banner
    void SpawnBossView(Node* parent);  // a still figure for the preview

    BossStatistic* Boss() const { return _bossStatistic.Get(); }  // null until it has come
    bool IsBossDead() const { return _isBossDead; }
    Vec2 GetBossPosition() const { return _bossPosition; }  // where it died
    float DeathWaitSeconds() const;                         // game time

private:
    engine::Routine ShowBossStatus(Action onDone);
    void BringBoss();
    engine::Routine OnBossDie();
    float MeasureDeathAnimation() const;

    float _deathAnimationSettleSeconds = 0.5f;
    float _deathAnimationWaitCapSeconds = 4;

    std::shared_ptr<BrekEnemyWaveList> _bossWave;
    Ref<BossStatistic> _bossStatistic;
    Vec2 _bossPosition{};
    bool _isBossDead = false;
};

}  // namespace game
