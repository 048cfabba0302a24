/*
 * Chooses who runs the level: after a delay it enables either the boss manager or the wave manager
 * and disables the other. The boss data must have been handed over by then, because the choice
 * rests on it. IsEndGame is answered by the manager that fits the level.
 */
#include "battle/core/boss_flow/boss_wave_adapter.h"

#include "battle/core/boss_flow/boss_manager.h"
#include "battle/core/game_play_manager.h"
#include "battle/core/wave_manager.h"
#include "core/saved_values.h"
#include "core/units/enemy_wave_list.h"
#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(EnemyBossWaveAdapter);

// The last battle left the clock stopped.
void EnemyBossWaveAdapter::Start() {
    engine::SetTimeScale(BrekUtils::GetGameSpeed());
}

void EnemyBossWaveAdapter::SetBossData(std::shared_ptr<BrekEnemyWaveList> list) {
    _brekBossManager->SetBossData(std::move(list));
}

void EnemyBossWaveAdapter::StartBossLevel() {
    After(kBossDelaySeconds, [this] {
        // Asked when the delay is over, so data set in the meantime still counts.
        const bool isBossAvailable = _brekBossManager->IsBossAvailable();
        _brekBossManager->SetEnabled(isBossAvailable);
        _brekBossManager->SpawnBoss();
        _brekWaveManager->SetEnabled(!isBossAvailable);
    });
}

bool EnemyBossWaveAdapter::IsEndGame() const {
    // While the managers or the wave list are not yet there, the battle counts as still going on.
    if (!BrekGamePlayManager::Instance() || !_brekWaveManager || !_brekWaveManager->EnemyWaveList()) return false;
    return _brekWaveManager->EnemyWaveList()->isLevelBoss ? _brekBossManager->IsBossDead()
                                                          : _brekWaveManager->IsEndWave();
}

}  // namespace game
