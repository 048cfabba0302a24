/*
 * Turns the decisions of the worm's states into projectiles, shields and minions, and separately
 * crushes the towers under the body on a fixed-step timer. Aimed shots pass through
 * ShootProjectile, which skips a missing tower. Projectiles and the shield are placed under the
 * boss root. The portals are a fixed set of nodes that get moved, shown and hidden again, so
 * EnablePortals must come before SpawnMinions, which reads their positions.
 */
#include "battle/bosses/worm/boss_worm_entity.h"

#include "base/log.h"
#include "battle/bosses/framework/boss_arena.h"
#include "battle/core/game_play_manager.h"
#include "battle/core/projectiles/base_projectile.h"
#include "battle/enemies/effects/effect_manager.h"
#include "battle/towers/tower_controller.h"
#include "core/units/enemy.h"
#include "engine/physics/queries.h"
#include "engine/rig/rig.h"
#include "engine/scene/register.h"

namespace game {
namespace {

constexpr int kSortingOrder = 5;  // behind the pests of its lane
constexpr float kCrushDamage = 9999;

}  // namespace

REGISTER_COMPONENT(BossWormEntity);

void BossWormEntity::Start() {
    BaseBossEntity::Start();
    Skeleton->sortingOrder = kSortingOrder;
}

void BossWormEntity::FixedUpdate() {
    // Counts fixed steps, so the first crush comes a full interval after the count begins.
    _secondsSinceCrush += engine::kFixedStepSeconds;
    if (_secondsSinceCrush < AOE_DAMAGE_INTERVAL) return;
    _secondsSinceCrush = 0;
    DealDamageToSurrounding();
}

void BossWormEntity::DealDamageToSurrounding() const {
    // The body's middle lies above or below its position, so the box is shifted vertically before
    // the search.
    const Vec2 center = Position() + Vec2(0, _offsetToCenter);
    for (const auto* body : engine::OverlapBox(center, _surroundingDamageSize, engine::LayerMask::Of({"Tower"}))) {
        if (auto* tower = body->Get<BrekTowerController>()) {
            tower->TakeDamageFromEnemy(kCrushDamage, true, nullptr, true);
        } else {
            // Something on the Tower layer without a controller is logged and passed over, and the
            // rest are still crushed.
            base::LogError("Could not find BrekTowerController component in {}", body->GetNode()->Name());
        }
    }
}

void BossWormEntity::ShootProjectile(const std::string& projectile, BrekTowerController* tower) const {
    if (!tower) return;
    arena::Place(projectile, _projectileSpawn->Position(), BossRoot())->Get<BaseProjectile>()->SetTarget(*tower);
}

void BossWormEntity::ShootAcid(BrekTowerController* tower) const {
    ShootProjectile(_acidTemplate, tower);
    arena::PlaySound(Sounds.Attack);
}

void BossWormEntity::ShootAcidAt(Vec2 cell) const {
    arena::Place(_acidTemplate, _projectileSpawn->Position(), BossRoot())->Get<BaseProjectile>()->SetTargetPos(cell);
}

void BossWormEntity::ShootSilk() const {
    // Each tower of the lane gets a silk of its own. An empty lane leaves just the sound.
    for (const auto& tower : BrekGamePlayManager::Instance()->GetAllTowersInRandomRow())
        ShootProjectile(_silkTemplate, tower.Get());
    arena::PlaySound(Sounds.Disable);
}

void BossWormEntity::SpawnShield() {
    // At most one shield is kept. The old node is destroyed directly and not through damage, so
    // its closing clip is not played.
    if (_shield) _shield->Destroy();
    _shield = arena::Place(_shieldTemplate, _shieldSpawn->Position(), BossRoot());
    arena::PlaySound(Sounds.Defense);
}

void BossWormEntity::EnablePortals() {
    // The shuffled lanes give the portals different rows. at() throws if there are more portals
    // than lanes, so the portal list must not outgrow them.
    const std::vector<int> lanes = arena::ShuffledLanes();
    for (size_t i = 0; i < _portals.size(); ++i) {
        // Moved while still hidden, so that a portal does not show at its last place.
        _portals[i]->SetPosition({arena::kPortalX, lanes.at(i)});
        _portals[i]->SetActive(true);
    }
}

void BossWormEntity::SpawnMinions() const {
    for (const auto& portal : _portals) arena::Summon(_minionData, portal->Position());
}

void BossWormEntity::DisablePortals() {
    for (const auto& portal : _portals) portal->SetActive(false);
}

}  // namespace game
