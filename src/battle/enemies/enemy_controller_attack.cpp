// How a pest meets a tower: stopping at it, choosing it and swinging at it.
#include "base/log.h"
#include "base/strings.h"
#include "battle/core/end_game_manager.h"
#include "battle/core/sensors/enemy_overlap_box.h"
#include "battle/enemies/attacks/enemy_attack_controller.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/enemies/logic/enemy_kinds.h"
#include "battle/enemies/unit/enemy_walk.h"
#include "battle/towers/tower_controller.h"

namespace game {
namespace {

constexpr float kMapEdgeX = 9;  // it swings only once it is on the map
constexpr float kReachBehind = 0.25f;
constexpr float kFarthestTarget = 100;

// An armed trap that does not stand in a pest's way is walked over, and only some kinds go for it.
bool IsReadyTrap(const BrekTowerController& tower) {
    return tower.IsTrapReady() && IsTrap(tower.Kind()) && !BlocksEnemies(tower.Kind());
}

// Contact and swing both ask this, so a pest is not halted by a tower that it would then refuse to
// strike.
bool CanBeFought(const BrekTowerController& tower) {
    return tower.IsDeploy() && !IsNestEater(tower.Kind());
}

}  // namespace

void BrekEnemyController::OnTriggerEnter(engine::Collider& other) {
    const std::string& tag = other.GetNode()->Tag();
    if (tag == "Predator") _walk->Pause();
    if (tag != "Tower") return;
    auto* tower = other.Get<BrekTowerController>();
    // Kept even for a tower that is not fought, since TakeDamage reads the data of this one to
    // decide on a stun.
    _life.targetTower = tower;
    if (tower && CanBeFought(*tower) && !IsReadyTrap(*tower)) _walk->Pause();
}

void BrekEnemyController::OnTriggerExit(engine::Collider& other) {
    _life.targetTower = nullptr;
    _walk->LeaveContact();
    if (!base::ContainsIgnoreCase(other.GetNode()->Tag(), "EndMoveMap")) return;
    if (auto* ending = BrekEndGameManager::Instance()) ending->ShowDefeatStatus();
}

void BrekEnemyController::OnHitTowers(std::span<engine::Collider* const> towers) {
    // An empty list gets past this even for these kinds, so that the branch for no tower can still
    // end an attack.
    if (!towers.empty() && (Kind() == EnemyKind::None || IsStationarySpawner())) return;
    BrekTowerController* tower = CheckTheLosestEnemy(towers);
    if (!tower) {
        _walk->StopAttacking();
        return;
    }
    // Tested after the branch for no tower: a stunned pest can still leave its attack, but begins
    // no jump or swing.
    if (IsStun()) return;
    if (Rules().jumps && !_life.hasJumped && tower->GetNode()->Tag() != "Predator") {
        // Marked before the leap, so a life has one jump at most. This call ends without a swing;
        // the next tower reported is fought as usual.
        _life.hasJumped = true;
        const Node* landing = tower->GetNode()->Find("JumpPosition");
        _walk->JumpTo((landing ? landing : tower->GetNode())->Position().x);
        return;
    }
    base::Guarded("BrekEnemyController/AttackTowerWhenHit", [&] { AttackTowerWhenHit(*tower); });
}

BrekTowerController* BrekEnemyController::CheckTheLosestEnemy(std::span<engine::Collider* const> colliders) const {
    BrekTowerController* nearest = nullptr;
    float nearestDistance = kFarthestTarget;
    for (const engine::Collider* collider : colliders) {
        auto* tower = collider->Get<BrekTowerController>();
        if (!tower || (IsReadyTrap(*tower) && !Rules().attacksReadyTraps)) continue;
        const Vec2 offset = tower->GetNode()->Position() - Position();
        const float distance = glm::length(offset);
        // Lanes are walked towards smaller x, so a positive offset is behind the pest: from x 5, a
        // tower at 5.2 is still in reach and one at 5.5 is not. Of two at the same distance the
        // first stays chosen.
        if (distance <= 0 || distance >= nearestDistance || offset.x > kReachBehind) continue;
        nearest = tower;
        nearestDistance = distance;
    }
    return nearest;
}

void BrekEnemyController::AttackTowerWhenHit(BrekTowerController& tower) {
    _life.targetTower = &tower;
    if (!CanBeFought(tower)) return;
    if (Position().x >= kMapEdgeX || tower.IsDead()) {
        ContinuePlay();
        return;
    }
    _walk->StartAttacking();

    // What goes with a hit is settled by the blow of a biter and by the shot of a shooter; for any other, right now.
    const bool settlesNow = BrekAttackPassiveTiming::AppliesAtSwing(AttackTypeNumber());
    if (IsMeleeAttacker()) _attack->ArmPendingHitExtras(static_cast<float>(GetDamageToTower(&tower)), tower);
    if (settlesNow) ApplyTowerRetaliation(this, &tower);
    // Worked out again rather than reused from the arming above, so that a change the retaliation
    // makes to either side's points counts in this swing.
    const auto damage = static_cast<float>(GetDamageToTower(&tower));
    _attack->DoAttackSkill(damage, tower);
    if (settlesNow) ApplyEnemyAttackPassive(&tower, damage, Kind(), GetNode());

    _sensor->UpdateAttackInterval();
    UpdateAttackInterval.Raise();
}

int BrekEnemyController::GetDamageToTower() const {
    return GetDamageToTower(_life.targetTower.Get());
}

// Defense comes off before the armor percentage is applied: 50 damage against 20 defense at 150
// percent gives 45. Halves go to the even number, so 12.5 becomes 12, and defense above the damage
// gives 0, not a heal. Missing data on either side also gives 0.
int BrekEnemyController::GetDamageToTower(const BrekTowerController* tower) const {
    if (!_data || !tower || !tower->Data()) return 0;
    const auto percent = static_cast<float>(_data->GetDamagePercentOfArmorType(tower->GetTowerArmorType()));
    return std::max(base::RoundHalfEven((_data->damagePoint - tower->Data()->defensePoint) * percent / 100), 0);
}

}  // namespace game
