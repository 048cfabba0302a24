/*
 * Makes pests run by renewing timed speed effects once a second. The cabbage looper renews a short
 * sprint from the time it sets off until it first attacks. The seed beetle waits for its health to
 * fall below half, then changes its skin and keeps renewing a rage that speeds up both its walk
 * and its attacks.
 */
#include "battle/enemies/attacks/rushers.h"

#include "battle/enemies/effects/icon_buff_controller.h"
#include "battle/enemies/unit/enemy_look.h"
#include "core/units/enemy.h"

namespace game {
namespace {

constexpr float kRunSpeed = 2;
constexpr float kRenewSeconds = 1;  // any other change of speed holds only until the next renewal
constexpr float kSprintSeconds = 1.5f;
constexpr float kShieldGraceSeconds = 1;  // real time
constexpr float kRageSeconds = 9999;
constexpr float kRageAttackSpeed = 0.5f;

}  // namespace

void BrekEnemyCabbageLooperController::DoActionWhenStartMoving() {
    // The flag is never cleared, so after the first attack setting off again starts no new sprint.
    if (_isHitTheTower) return;
    _sprint.Stop();
    // Each sprint lasts 1.5 seconds and is renewed after 1, so the overlap leaves no gap in the
    // run.
    _sprint = Repeat(kRenewSeconds, kRenewSeconds, [this] { Unit().IncreaseMovementSpeed(kRunSpeed, kSprintSeconds); });
}

void BrekEnemyCabbageLooperController::DoAttackSkill(float damage, BrekTowerController& tower) {
    if (!std::exchange(_isHitTheTower, true)) {
        // The timer must go first, or its next renewal would bring the speed back.
        _sprint.Stop();
        Unit().SlowMoving(1);
        Unit().BuffIcons()->RemoveRefreshBuffIcon(EffectType::IncreaseSpeed);
    }
    BrekEnemyAttackController::DoAttackSkill(damage, tower);
}

void BrekEnemySeedBeetleController::Start() {
    Unit().Look().SetSkin("Full_HP");
    Run(WatchShield());
}

engine::Routine BrekEnemySeedBeetleController::WatchShield() {
    co_await engine::RealSeconds(kShieldGraceSeconds);
    // Strictly below half: with a HpDefault of 100, health of exactly 50 does not end the wait.
    co_await engine::Until([this] { return Unit().Data()->hp < Unit().HpDefault / 2; });
    Unit().Look().SetSkin("Half_HP");
    Repeat(kRenewSeconds, kRenewSeconds, [this] { Rage(); });
}

void BrekEnemySeedBeetleController::Rage() {
    if (Unit().IsDead()) return;
    Unit().IncreaseMovementSpeed(kRunSpeed, kRageSeconds);
    Unit().TakeEffect(MakeEffect<IncreaseAttackSpeed>(kRageSeconds, kRageAttackSpeed, Unit().Data()->enemyCode));
}

}  // namespace game
