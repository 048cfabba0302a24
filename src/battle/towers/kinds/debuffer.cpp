/*
 * Gathers targets and gives each one its own effect, made by the subclass's MakeDebuff. The
 * regular buff looks along a ray to the right, while the ultimate takes every pest and the bosses
 * in a circle of five attack ranges. Both end in Weaken, and only the ultimate adds extra seconds.
 * A subclass that overrides BossesInReach changes the regular buff alone.
 */
#include "battle/towers/kinds/debuffer.h"

#include "base/log.h"
#include "battle/bosses/boss_adapter.h"
#include "battle/enemies/enemy_controller.h"
#include "engine/physics/queries.h"

namespace game {

namespace {

constexpr float kUltimateRanges = 5;  // how far the ultimate reaches for a boss

}  // namespace

Debuffer::Colliders Debuffer::Ahead(engine::LayerMask layers) const {
    Colliders colliders;
    for (const engine::RayHit& hit : engine::RaycastAll(Position(), {1, 0}, Data().attackRange, layers))
        colliders.push_back(hit.collider);
    return colliders;
}

std::vector<BrekEnemyController*> Debuffer::PestsAhead() const {
    std::vector<BrekEnemyController*> pests;
    for (const engine::Collider* collider : Ahead(EnemyLayer())) {
        if (BrekEnemyController* pest = PestOf(collider)) {
            pests.push_back(pest);
        } else if (!collider->Get<BrekEnemyController>()) {
            base::LogError("Could not find component type {0} in {1}", "BrekEnemyController",
                           collider->GetNode()->Name());
        }
    }
    return pests;
}

bool Debuffer::HasTargets() const {
    return !Ahead(EnemyLayer()).empty();
}

void Debuffer::PerformBuff() {
    Weaken(PestsAhead(), BossesInReach(), 0);
}

void Debuffer::PerformUltimate() {
    Weaken(AllPests(), engine::OverlapCircle(Position(), kUltimateRanges * Data().attackRange, BossLayer()),
           ExtraUltimateSeconds());
}

void Debuffer::Weaken(const std::vector<BrekEnemyController*>& pests, const Colliders& bosses,
                      float extraSeconds) const {
    for (BrekEnemyController* pest : pests) pest->TakeEffect(MakeDebuff(extraSeconds));
    for (const engine::Collider* collider : bosses) {
        // Boss colliders without a boss entity are left out here.
        if (BossAdapter* boss = BossOf(collider); boss && boss->HasBossEntity())
            boss->TakeEffect(MakeDebuff(extraSeconds));
    }
}

}  // namespace game
