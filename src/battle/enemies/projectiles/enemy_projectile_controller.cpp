/*
 * Carries a pooled shot from launch to landing. The setters store the firer, damage and speed,
 * then the launch copies what the landing will need into _flight, because the firer's body may
 * have been given to another pest by then. A touch on a tower and the end of a bounce both go
 * through Hit, which deals the damage first and then the heal, debuff, passive and retaliation.
 * Deactivating the node ends the flight and clears its memory, so anything read from _flight must
 * be read before that.
 */
#include "battle/enemies/projectiles/enemy_projectile_controller.h"

#include "base/log.h"
#include "base/random.h"
#include "battle/core/game_play_manager.h"
#include "battle/enemies/battlefield.h"
#include "battle/enemies/effects/effect_manager.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/towers/tower_controller.h"
#include "engine/physics/body.h"
#include "engine/scene/register.h"
#include "engine/tween/tweens.h"
#include "ui/animation/dynamic_animation.h"

namespace game {
namespace {

constexpr float kRevealSeconds = 0.1f;  // real time
constexpr float kBounceHeight = 0.75f;
constexpr float kBounceSeconds = 0.3f;
constexpr float kSelfHealSeconds = 1.5f;
constexpr float kSelfHealShare = 0.2f;
constexpr float kStripDelaySeconds = 0.1f;  // real time
constexpr float kNoBuffSeconds = 5;
constexpr float kNoHealSeconds = 3;
constexpr float kCrackedDefense = 10;
constexpr int kStunRollsInHundred = 21;
constexpr float kStunSeconds = 2;

// Over a nest eater, and over a trap that hides.
bool ShotsPassOver(const BrekTowerController& tower) {
    // A nest eater is passed over in any state, but a trap only while it neither blocks enemies
    // nor can be hurt, as told by Imortal().
    const TowerKind kind = tower.Kind();
    return IsNestEater(kind) || (IsTrap(kind) && !BlocksEnemies(kind) && tower.Imortal());
}

// Works in two steps: the effect is given at once, and the buffs are taken off through Effects() a
// moment later, on a timer that the tower itself runs.
void StripBuffs(BrekTowerController& tower) {
    tower.TakeEffect(MakeEffect<RemoveAllBuff>(kNoBuffSeconds));
    tower.After(kStripDelaySeconds, [&tower] { tower.Effects()->RemoveAllBuff(); });
}

void StripHeals(BrekTowerController& tower) {
    tower.TakeEffect(MakeEffect<NoHeal>(kNoHealSeconds));
    tower.After(kStripDelaySeconds, [&tower] { tower.Effects()->RemoveAllEffectWithType(EffectType::Heal); });
}

}  // namespace

REGISTER_COMPONENT(BrekEnemyProjectileController);

void BrekEnemyProjectileController::SetFirer(BrekEnemyController* firer) {
    _firer = firer;
}

void BrekEnemyProjectileController::SetDamage(float damage, bool isCritical) {
    _damage = damage;
    _isCritical = isCritical;
}

// Stops the body, because ShootTargetTower adds to the velocity and a reused shot would otherwise
// keep some of its last flight. Clearing _isBounced lets OnTriggerEnter react again.
void BrekEnemyProjectileController::SetForce(float force) {
    Get<engine::Body>()->velocity = {};
    _isBounced = false;
    _force = force;
}

void BrekEnemyProjectileController::ShootTargetTower() {
    // Starts from an empty flight. Without a firer or its data it stays so: generation -1 and
    // nothing armed, and the shot still flies and deals its plain damage.
    _flight = {};
    if (_firer && _firer->Data()) {
        _flight.firerGeneration = _firer->SpawnGeneration();
        const int kind = static_cast<int>(_firer->Kind());
        // Takes _damage as it is now, so SetDamage must have been called before the launch.
        _flight.onHit = BrekPendingAttackPassive::Arm(_firer->AttackTypeNumber(), kind, _damage);
        _flight.extras = BrekPendingProjectilePassive::Arm(_firer->AttackTypeNumber(), kind, _firer->Data()->enemyCode);
    }
    if (_attackAnimation) _attackAnimation->SetAnimation(BrekConstant::AnimationState::Attack, true);
    if (_projectileVFX) After(kRevealSeconds, [this] { _projectileVFX->SetActive(true); });
    // Towards negative x. With a force of 6 the body, stopped by SetForce, leaves at (-6, 0).
    Get<engine::Body>()->AddVelocity({-_force, 0});
}

// Stops a bounce that is under way and forgets the firer, so SetFirer is needed again before each
// launch.
void BrekEnemyProjectileController::OnDisable() {
    engine::KillTweens(GetNode());
    _flight = {};
    _firer = nullptr;
}

void BrekEnemyProjectileController::OnTriggerEnter(engine::Collider& other) {
    auto* tower = other.Get<BrekTowerController>();
    // A bouncing shot ignores whatever it crosses, since its second hit is dealt when the jump
    // ends and not by touch.
    if (_isBounced || !tower || other.GetNode()->Tag() != "Tower" || ShotsPassOver(*tower)) return;
    // Taken before the hit, which may kill the tower, since the search for the next one starts
    // from here.
    const Vec2 position = tower->GetNode()->Position();
    Hit(*tower);
    if (RulesOf(_flight.Kind()).shot.bounces) {
        BounceToNearTower(position);
    } else {
        GetNode()->SetActive(false);
    }
}

// False once the firer is gone or its body has been spawned again, as the generation then differs
// from the one noted at launch.
bool BrekEnemyProjectileController::IsFirerTheSameSpawn() const {
    return _firer && _firer->SpawnGeneration() == _flight.firerGeneration;
}

bool BrekEnemyProjectileController::IsFirerAlive() const {
    return _firer && _firer->Data() && _firer->IsAlive();
}

void BrekEnemyProjectileController::PlayHitSound() const {
    if (_firer && _firer->Data()) PlaySfxAt(_firer->Data()->sfxGetHitRangeAttack, GetNode());
}

void BrekEnemyProjectileController::Hit(BrekTowerController& tower) {
    PlayHitSound();
    // Comes before the debuff, so armour broken by this shot counts for later hits and not for
    // this one.
    tower.TakeDamageFromEnemy(_damage, false, nullptr, _isCritical);
    HealFirer(tower);
    if (const auto debuff = _flight.extras.TryReadTowerDebuff()) {
        ApplyProjectileTowerDebuff(tower, _flight.Kind(), debuff->EnemyCode);
    }
    if (_flight.onHit.TryConsume()) {
        BrekEnemyController::ApplyEnemyAttackPassive(&tower, _damage, _flight.Kind(), GetNode());
    }
    // Checked after the damage: a tower killed by this hit is reported as dead to the rule, and a
    // body that now holds another pest is reported as a different spawn.
    if (BrekTowerRetaliationRule::MayLand(!tower.IsDead(), IsFirerAlive(), IsFirerTheSameSpawn(), false)) {
        BrekEnemyController::ApplyTowerRetaliation(_firer.Get(), &tower);
    }
    TrySpawnHitEffectVFX(*tower.GetNode());
}

void BrekEnemyProjectileController::HealFirer(const BrekTowerController& tower) {
    // IsFirerAlive comes first because it also checks the firer and its data, which the comparison
    // then reads.
    const bool isHurt = IsFirerAlive() && _firer->Data()->hp < _firer->HpDefault;
    const bool mayHeal = BrekProjectileSelfHealRule::IsAllowed(IsFirerTheSameSpawn(), IsFirerAlive(), isHurt,
                                                               _flight.extras.SelfHealSpent);
    // The heal is spent last, so a shot whose kind doesn't heal, or whose firer may not be healed,
    // doesn't use it up.
    if (!RulesOf(_flight.Kind()).shot.healsFirer || !mayHeal || !_flight.extras.TrySpendSelfHeal()) return;
    // Worked out from the firer's damage to this tower and not from _damage: if that is 50, the
    // amount is 0.2 * 50 = 10.
    const float amount = kSelfHealShare * static_cast<float>(_firer->GetDamageToTower(&tower));
    _firer->TakeEffect(MakeEffect<Heal>(kSelfHealSeconds, amount, _flight.extras.EnemyCode));
}

void BrekEnemyProjectileController::BounceToNearTower(Vec2 from) {
    // Set before anything moves, so that touches during the jump are ignored by OnTriggerEnter.
    _isBounced = true;
    const auto* battle = BrekGamePlayManager::Instance();
    const Ref<BrekTowerController> next = battle ? battle->GetRandomNearbyTower(from) : nullptr;
    if (!next) {
        base::LogError("Null tower nearby");
        GetNode()->SetActive(false);
        return;
    }
    // The jump alone must move the shot now; the launch velocity would go on pulling it down the
    // lane.
    Get<engine::Body>()->velocity = {};
    engine::TweenJump(GetNode(), next->GetNode()->Position(), kBounceHeight, 1, kBounceSeconds)
        .OnComplete(this, [this, next, life = next->SpawnGeneration()] {
            if (next && next->SpawnGeneration() == life) Hit(*next);
            GetNode()->SetActive(false);
        });
}

void BrekEnemyProjectileController::TrySpawnHitEffectVFX(const Node& tower) const {
    if (!_hitEffect.empty() && AllowsCosmeticVfx()) SpawnEffect(_hitEffect, tower.Position(), _hitEffectScale);
}

void BrekEnemyProjectileController::ReflectDamageToMeleeAttacker(const BrekTowerController& tower) {
    auto* holder = GetNode()->Parent() ? GetNode()->Parent()->Get<BrekEnemyController>() : nullptr;
    const float reflected = tower.GetReflectDamageToMeleeAttacker(_damage);
    // Nothing happens for a shot without a pest as its parent, a tower that reflects nothing, or a
    // pest that isn't a melee attacker.
    if (!holder || reflected <= 0 || !holder->IsMeleeAttacker()) return;
    PlayHitSound();
    holder->TakeDamage(reflected);
}

void BrekEnemyProjectileController::ApplyProjectileTowerDebuff(BrekTowerController& tower, EnemyKind enemyType,
                                                               std::string_view enemyCode) {
    if (tower.IsDead()) return;
    switch (RulesOf(enemyType).shot.debuff) {
        case ShotDebuff::None: break;
        case ShotDebuff::StripBuffs: StripBuffs(tower); break;
        case ShotDebuff::BreakArmor: BreakArmor(tower, enemyType); break;
        case ShotDebuff::StripHeals: StripHeals(tower); break;
        case ShotDebuff::StripBuffsAndCrack:
            StripBuffs(tower);
            // The crack lasts as long as the ban on buffs, 5 seconds, and carries a flat 10 of
            // defence.
            tower.TakeEffect(MakeEffect<DecreaseDefenseFlat>(kNoBuffSeconds, kCrackedDefense, enemyCode));
            break;
        case ShotDebuff::StripHealsAndStun:
            StripHeals(tower);
            // A roll of 0 to 20 stuns, 21 values in all; the heals are stripped whatever the roll.
            if (base::Random().Int(0, 100) < kStunRollsInHundred) StunTower(tower, kStunSeconds);
            break;
    }
}

}  // namespace game
