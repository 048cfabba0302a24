/*
 * Carries out in the garden what the Hornet Queen's states decide. A state calls one of the
 * Perform methods when its clip reaches the right event, and the method picks towers or places an
 * object. The tornado and the eggs only report what they reach; the handlers subscribed here turn
 * that into stuns, stings and wasps. A summoning is spread over three calls: StartSummoning, then
 * EndSummoning if she gets that far, and DestroyAllPortals on the way out.
 */
#include "battle/bosses/hornet_queen/hq_entity.h"

#include "base/random.h"
#include "battle/bosses/framework/boss_portals.h"
#include "battle/bosses/hornet_queen/hq_side_objects.h"
#include "battle/core/logic/difficulty/tower_disable_drain.h"
#include "battle/enemies/effects/effect_manager.h"
#include "battle/towers/tower_controller.h"
#include "core/units/enemy.h"
#include "engine/physics/queries.h"
#include "engine/rig/rig.h"
#include "engine/scene/register.h"

namespace game {
namespace {

constexpr float kStingDelaySeconds = 0.3f;  // real time
constexpr Vec2 kStingOffset{0, -0.2f};
constexpr float kHitEffectSeconds = 1;
constexpr float kBurstEffectSeconds = 3;
// Also bounds how closely walls can follow one another, since HQDefend gives up while one is
// within this distance.
constexpr float kShieldSearchRadius = 2;
constexpr int kLastStrayColumn = 5;  // eggs with no tower to fall on land from column 1 to this

}  // namespace

REGISTER_COMPONENT(HQEntity);

// Clearing the cached decision keeps the action from being started again, while the record of it
// steers the next draw in HQIdle.
void HQEntity::MarkDecisionCommitted(BossState decision) {
    CachedDecision = BossState::None;
    LastCommittedDecision = decision;
}

bool HQEntity::HasShieldAhead() const {
    // The circle reaches to all sides of her, not only ahead. Other bodies on the Boss layer are
    // passed over, as only those with an HQShield count.
    return std::ranges::any_of(engine::OverlapCircle(Position(), kShieldSearchRadius, engine::LayerMask::Of({"Boss"})),
                               [](const engine::Collider* body) { return body->Get<HQShield>() != nullptr; });
}

// She spares column 0.
std::vector<BrekTowerController*> HQEntity::GetTargets(Vec2 range) {
    const float wanted = base::Random().Float(range.x, range.y);
    std::vector<BrekTowerController*> towers = arena::Towers();
    std::erase_if(towers, [](const BrekTowerController* tower) { return tower->PositionX < 1; });
    // The drawn number is rounded up: 2.3 with five towers gives three of them, at random. A draw
    // that reaches the number of towers takes them all. Since the draw is below the size here,
    // rounding up cannot exceed it, and resize never adds null pointers.
    if (wanted < static_cast<float>(towers.size())) {
        base::Random().Shuffle(towers);
        towers.resize(base::CeilToInt(wanted));
    }
    return towers;
}

void HQEntity::Sting(BrekTowerController& tower) const {
    arena::Strike(tower, static_cast<float>(Data().attackPoint));
}

void HQEntity::PerformAttack() {
    for (BrekTowerController* tower : GetTargets(Data().AttackTargetRange)) {
        arena::ShowEffect(_vfxAttackTemplate, tower->GetNode()->Position() + kStingOffset, kHitEffectSeconds);
        // The effect shows at once and the sting follows. The tower may go in between, so the
        // handle is tested again when the delay is over.
        After(kStingDelaySeconds, [this, target = KnownTower(tower)] {
            if (target) Sting(*target.Get());
        });
    }
}

void HQEntity::PerformDisabling() {
    arena::PlaySound("BeetleKingCCPerform");
    auto* tornado = arena::Place(_disableTornado, _projectileSpawnPoint->Position())->Get<HQProjectile>();
    // The handler runs for each tower that the tornado touches, so one tornado can stun a whole
    // lane.
    tornado->OnHitDisableTarget.Subscribe(this, [this](BrekTowerController& tower) {
        tower.TakeEffect(MakeEffect<Stun>(Data().DisableStunDuration, BossDisableDrainTuning::Active().HornetQueen));
        arena::ShowEffect(_vfxDisableHit, tower.GetNode()->Position(), kHitEffectSeconds);
    });
}

void HQEntity::PerformDefense() {
    arena::Place(_shieldTemplate, BossBarricade::PlaceAheadOf(*this));
}

// Each target gets an egg of its own, which stings the tower if it still stands and lets out a
// wasp in either case. If there are no targets, for instance because all towers are in column 0,
// the lower end of the range, rounded up, gives the number of stray eggs: 2.5 makes three.
void HQEntity::PerformSpecial() {
    const std::vector<BrekTowerController*> targets = GetTargets(Data().SpecialTargetRange);
    for (BrekTowerController* tower : targets) {
        HQSpecialProjectile& egg = DropEgg(tower->GetNode()->Position());
        egg.SetTarget(tower);
        egg.OnTargetAvailableWhenReached.Subscribe(this, &HQEntity::Sting);
    }
    if (!targets.empty()) return;
    for (int i = 0; i < base::CeilToInt(Data().SpecialTargetRange.x); ++i) {
        // The upper bound of Int is exclusive, hence the 1 added to reach the last column.
        const int column = base::Random().Int(1, kLastStrayColumn + 1);
        DropEgg({column, base::Random().Int(0, arena::kLanes)});
    }
}

HQSpecialProjectile& HQEntity::DropEgg(Vec2 point) {
    auto& egg = *arena::Place(_specialProjectile, point)->Get<HQSpecialProjectile>();
    egg.OnReachedTargetPos.Subscribe(this, [this](Vec2 place) {
        arena::ShowEffect(_vfxSpecialExplosion, place, kBurstEffectSeconds);
        arena::Summon(arena::PestByCode(kWaspCode), place);
    });
    return egg;
}

// A full wall of portals, and the rest in a second one a cell further in.
void HQEntity::StartSummoning() {
    std::vector<Vec2> points = BossPortals::ScatteredWall();
    std::vector<Vec2> inner = BossPortals::ScatteredWall();
    // Shuffling before the cut makes it random which lanes get a second portal. A SummonCount of
    // kLanes + 2 opens the full wall and two more; a count below kLanes still opens the full wall,
    // and one above twice kLanes adds no more than kLanes.
    base::Random().Shuffle(inner);
    inner.resize(std::clamp(Data().SummonCount - arena::kLanes, 0, arena::kLanes));
    for (const Vec2 point : inner) points.emplace_back(point.x - 1, point.y);
    _portals->Open(points);
}

void HQEntity::EndSummoning() {
    _portals->Release(
        [swarm = Data().EnemiesToSummon] { return swarm.empty() ? nullptr : base::Random().Pick(swarm).Get(); });
}

void HQEntity::DestroyAllPortals() {
    _portals->CloseAll();
}

}  // namespace game
