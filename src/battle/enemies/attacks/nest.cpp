/*
 * Makes a nest summon pests on a repeating timer in place of attacking. Start takes the interval
 * from the unit's data, and each tick plays the Born animation and asks the wave manager for a
 * pest at the nest's own position. StopSummon ends the breeding for good.
 */
#include "battle/enemies/attacks/nest.h"

#include "base/progress_log.h"
#include "battle/core/game_play_manager.h"
#include "battle/core/wave_manager.h"
#include "battle/enemies/unit/enemy_look.h"
#include "core/audio/audio_manager.h"
#include "core/units/enemy.h"

namespace game {

void EnemyNest::Start() {
    const float interval = Unit().Data()->timeStartSummonEnemy;
    // StopSummon may come before Start, and the flag then keeps the timer from starting at all.
    // The first pest comes after a full interval: with 5, at 5, 10 and 15 seconds.
    if (!_isStopped && interval > 0) _breeding = Repeat(interval, interval, [this] { DoSummon(); });
}

void EnemyNest::StopSummon() {
    _isStopped = true;
    _breeding.Stop();
}

void EnemyNest::DoSummon() {
    if (Unit().IsDead()) return;
    Unit().Look().Play(EnemyLook::State::Born, false, base::Owned(this, [this] { Unit().Look().ShowIdle(); }));

    const BrekEnemy& nest = *Unit().Data();
    const std::shared_ptr<BrekEnemy> brood = nest.enemyForSummon;
    const auto* battle = BrekGamePlayManager::Instance();
    if (!brood || !battle || !battle->WaveManager()) return;
    if (Unit().IsWeaverAntHive())
        base::LogProgressAtErrorLevel("{} - Summon Enemy: {}", nest.enemyNameUI, brood->enemyNameUI);
    // The spawn may yield no pest, in which case there is nothing to animate.
    if (BrekEnemyController* born = battle->WaveManager()->SpawnEnemyRoveSummon(brood, Unit().Position()))
        born->DoAppearAnimation();
    if (Unit().IsTermineMount()) BrekAudioManager::Instance()->PlaySfxWithoutOverlap(AudioName::TermiteSoldier);
}

}  // namespace game
