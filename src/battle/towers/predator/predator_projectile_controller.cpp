/*
 * Throws a vine node at a pest in an arc and stuns what it finds on landing. ShootEnemy starts the
 * tween and, separately, a timer that hides the node shortly after. Land runs between the two and
 * picks the pest aimed at or, if that has gone, another one close by.
 */
#include "battle/towers/predator/predator_projectile_controller.h"

#include "battle/enemies/enemy_controller.h"
#include "battle/towers/tower_targets.h"
#include "battle/towers/tower_vfx.h"
#include "engine/physics/queries.h"
#include "engine/scene/register.h"
#include "engine/tween/tweens.h"

namespace game {

REGISTER_COMPONENT(BrekPredatorProjectileController);

namespace {

constexpr float kShortfall = 0.5f;  // it lands where the pest is about to be
constexpr float kArcHeight = 0.75f;
constexpr float kLingerSeconds = 0.1f;
constexpr float kBindSeconds = 5;

}  // namespace

void BrekPredatorProjectileController::ShootEnemy(BrekEnemyController& enemy, float seconds, std::string sfxImpact,
                                                  Action onMissed) {
    const Vec2 landing = enemy.GetNode()->Position() - Vec2(kShortfall, 0);
    engine::TweenJump(GetNode(), landing, kArcHeight, 1, seconds)
        .OnComplete(this, [=, this, aimedAt = KnownEnemy(&enemy)] { Land(aimedAt, sfxImpact, onMissed); });
    // Counted from the throw, on game time: a flight of 0.8 seconds hides the node after 0.9.
    After(seconds + kLingerSeconds, [this] { GetNode()->SetActive(false); }, engine::Clock::Game);
}

void BrekPredatorProjectileController::Land(const KnownEnemy& aimedAt, const std::string& sfxImpact,
                                            const Action& onMissed) {
    const Vec2 place = GetNode()->Position();
    BrekEnemyController* caught = aimedAt.Get();
    if (!caught) {
        const auto nearby = engine::OverlapBox(place, Vec2(0.5f), EnemyLayer());
        // Only a wholly empty box counts as a miss. If colliders are there but none is a living
        // pest, the vine is spent with no callback and no stun.
        if (nearby.empty()) onMissed();
        const auto other = std::ranges::find_if(
            nearby, [](const engine::Collider* collider) { return PestOf(collider) && PestOf(collider)->IsAlive(); });
        if (other == nearby.end()) return;
        caught = PestOf(*other);
    }
    PlaySfxAt(sfxImpact, GetNode());
    caught->TakeEffect(MakeEffect<Stun>(kBindSeconds));
}

}  // namespace game
