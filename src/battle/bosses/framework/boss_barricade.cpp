/*
 * Keeps a barricade standing: OnCreate fills its health, sorts its rigs into the lane and starts
 * the derived type's Stand routine, and damage wears it down until the node is destroyed.
 */
#include "battle/bosses/framework/boss_barricade.h"

#include "battle/bosses/framework/boss_arena.h"
#include "engine/rig/rig.h"

namespace game {
namespace {

constexpr float kDistanceAhead = 1.5f;
constexpr float kBreakEffectSeconds = 2;

}  // namespace

Vec2 BossBarricade::PlaceAheadOf(const BaseBossEntity& boss) {
    // Rounded down to a whole lane: a boss at (8, 2.6) puts it at (6.5, 2).
    return {boss.Position().x - kDistanceAhead, std::floor(boss.Position().y)};
}

void BossBarricade::OnCreate() {
    _currentHealth = _maxHealth;
    for (auto* rig : GetNode()->GetAllInChildren<engine::Rig>()) arena::SortIntoLane(*rig, GetNode()->Position().y);
    Run(Stand());
}

void BossBarricade::TakeDamage(float damage) {
    // Later hits stop here, so the break effect is shown once.
    if (!IsAlive()) return;
    _currentHealth -= damage;
    if (IsAlive()) return;
    arena::ShowEffect(_vfxDestroyed, GetNode()->Position(), kBreakEffectSeconds);
    GetNode()->Destroy();
}

void BossBarricade::PlayAnimation(std::string_view clip, bool loop, float mixDuration) {
    for (auto* rig : GetNode()->GetAllInChildren<engine::Rig>()) rig->Play(clip, loop, mixDuration);
}

engine::Wait BossBarricade::PlayOnce(std::string_view clip, float mixDuration) {
    PlayAnimation(clip, false, mixDuration);
    // Every rig plays the clip, but one rig's clip length sets the wait, so there must be at least
    // one.
    return engine::GameSeconds(GetNode()->GetInChildren<engine::Rig>()->ClipDuration(clip));
}

}  // namespace game
