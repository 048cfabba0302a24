/*
 * Carries out the boss's actions by placing templates in the scene and leaving the placed objects
 * to finish them. A strike hurts one tower at once and leaves an explosive on its spot. A shot
 * reports back through two events, the direct hit and then the landing, and AttackPoint is read
 * when these fire, not when the ball is launched. Summoning opens portals first and draws its
 * minions later from the picker filled in Start.
 */
#include "battle/bosses/scorpion_king/scorpion_king_entity.h"

#include "base/random.h"
#include "battle/bosses/boss_data.h"
#include "battle/bosses/scorpion_king/sk_side_objects.h"
#include "battle/enemies/effects/effect_manager.h"
#include "battle/towers/tower_controller.h"
#include "engine/physics/queries.h"
#include "engine/render/particle_system.h"
#include "engine/rig/rig.h"
#include "engine/scene/register.h"

namespace game {
namespace {

constexpr float kPillarSearchDistance = 1000;
constexpr float kHitEffectSeconds = 2;
constexpr float kInnerPortalX = 6;

}  // namespace

REGISTER_COMPONENT(ScorpionKingEntity);

void ScorpionKingEntity::Start() {
    BaseBossEntity::Start();
    _availableEnemies = BossPortals::KnownPests({"hive", "nest", "mount"});
}

// The whole list of hits is searched, because another collider on the Boss layer may lie nearer
// than the pillar.
bool ScorpionKingEntity::HasPillarAhead() const {
    const auto hits = engine::RaycastAll(Position(), {-1, 0}, kPillarSearchDistance, engine::LayerMask::Of({"Boss"}));
    return std::ranges::any_of(hits,
                               [](const engine::RayHit& hit) { return hit.collider->Get<SKPillar>() != nullptr; });
}

void ScorpionKingEntity::Strike(BrekTowerController& tower) {
    // Read before the blow, so that the spot does not depend on the tower outliving it.
    const Vec2 place = tower.GetNode()->Position();
    arena::Strike(tower, AttackPoint());
    arena::Place(_explosiveAttackTemplate, place);
}

void ScorpionKingEntity::DoDefenseLogic() {
    arena::Place(_pillarTemplate, BossBarricade::PlaceAheadOf(*this));
}

void ScorpionKingEntity::DoDisableLogic() {
    arena::PlaySound("BeetleKingCCPerform");
    _psChain->Play();
    arena::Place(_projectileDisableTemplate, _psChain->GetNode()->Position());
}

void ScorpionKingEntity::DoShootProjectile() {
    BrekTowerController* target = arena::RandomTower();
    if (!target) return;
    auto* ball = arena::Place(_projectileTemplate, _projectileSpawn->Position())->Get<SKProjectile>();
    ball->Setup(*target);
    // The ball raises this before the landing event, so a tower that still stands takes the direct
    // hit first and can then be caught in the blast as well.
    ball->OnReachedTarget.Subscribe(this, [this](BrekTowerController& tower) { arena::Strike(tower, AttackPoint()); });
    ball->OnReachedDestination.Subscribe(this, &ScorpionKingEntity::OnProjectileReachedDestination);
    arena::PlaySound("ShootFireBall");
}

void ScorpionKingEntity::OnProjectileReachedDestination(Vec2 destination) {
    // Casting to a reference throws if the boss's data is of another type, so this body has to be
    // paired with the Scorpion King's data.
    const float scaling = dynamic_cast<const BrekBossScorpionKing&>(Statistic->Data()).AOEDamageScaling;
    arena::StrikeAround(destination, kScorpionBlastRadius, scaling * AttackPoint());
    arena::ShowEffect(_projectileHitTemplate, destination, kHitEffectSeconds);
    arena::PlaySound("FireBallExplode");
}

void ScorpionKingEntity::StartSummoning() {
    std::vector<Vec2> points = BossPortals::ScatteredWall();
    // One more portal joins the scattered ones, at x = 6 on a random lane.
    points.emplace_back(kInnerPortalX, base::Random().Int(0, arena::kLanes));
    _portals->Open(points);
}

}  // namespace game
