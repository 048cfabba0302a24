// A shot's launch, flight and retirement. What it does to its target is in tower_projectile_hits.cpp.
#include "battle/towers/tower_projectile_controller.h"

#include "base/random.h"
#include "battle/core/pool.h"
#include "battle/towers/tower_attack_controller.h"
#include "battle/towers/tower_controller.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/scene/register.h"
#include "engine/tween/tweens.h"
#include "ui/animation/dynamic_animation.h"

namespace game {

REGISTER_COMPONENT(BrekTowerProjectileController);

namespace {

// Added to the attack range before a range-bound shot counts as spent: with a range of 3, it
// retires beyond 3.25 cells from where its tower stood.
constexpr float kRangeSlack = 0.25f;
constexpr float kLobHeight = 1;
constexpr float kLobSeconds = 0.35f;
constexpr float kStrayLandingX = 8;  // at least
constexpr float kBlastDrop = 0.5f;
constexpr float kRicochetShortfall = 0.35f;  // it comes down on the next pest's face
constexpr float kRicochetHeight = 0.75f;
constexpr float kRicochetSeconds = 0.75f;
constexpr float kLongRicochet = 12;  // cells, and cells a second for one that is longer

// With no main camera this is false, so a shot then retires at its next Update.
bool IsOnScreen(Vec2 position) {
    const engine::Camera* camera = engine::Camera::Main();
    return camera && camera->VisibleRect().Contains(position);
}

}  // namespace

// Sets the shot's data before handing it back, because the launches read `shot.force` and the hits
// read the tower's data. Choosing and calling a launch is left to the caller, who must check for
// null first.
BrekTowerProjectileController* SpawnTowerShot(BrekTowerController& tower, TowerProjectile name, Vec2 position,
                                              float scale, const TowerShot& shot) {
    Node* node = BrekPool::Instance()->SpawnTowerProjectile(name, position, 0, scale);
    auto* projectile = node ? node->Get<BrekTowerProjectileController>() : nullptr;
    if (projectile) projectile->SetData(tower, shot);
    return projectile;
}

// The template's collider size is kept here, before a flight can change it, so that OnDisable can
// put it back for the next one.
void BrekTowerProjectileController::OnCreate() {
    _body = Get<engine::Body>();
    _collider = Get<engine::BoxCollider>();
    _colliderSize = _collider->size;
}

// The body is pooled, so what the last flight counted or flagged is reset here. `_data` is shared
// with the tower and read at each hit, but the reflect share is copied: a change to it during the
// flight does not reach this shot.
void BrekTowerProjectileController::SetData(BrekTowerController& tower, const TowerShot& launched) {
    shot = launched;
    _tower = &tower;
    // Tower() compares this with the tower's current generation to tell whether the body still
    // belongs to the tower that fired.
    _towerGeneration = tower.SpawnGeneration();
    _towerPosition = tower.GetNode()->Position();
    _data = tower.SharedData();
    _reflectDamageMeleeAttacker = _data->reflectDamageToMeleeAttacker;
    _countTriggerEnter = 0;
    _bounced = false;
    isUltimate = false;
}

// A tower's body can be spawned again as another tower, so a live reference is not enough. If the
// shot was fired at generation 4 and the body is now at 5, this gives null.
BrekTowerController* BrekTowerProjectileController::Tower() const {
    return _tower && _tower->SpawnGeneration() == _towerGeneration ? _tower.Get() : nullptr;
}

void BrekTowerProjectileController::Update() {
    // Distance is measured from the tower's place at launch, so it holds even after the tower has
    // gone. The flag is tested first; without it `_data` is not read and only leaving the screen
    // retires the shot here.
    const bool isSpent =
        shot.destroyBulletWithDistance && glm::distance(Position(), _towerPosition) > _data->attackRange + kRangeSlack;
    if (isSpent || !IsOnScreen(Position())) Retire();
}

void BrekTowerProjectileController::Retire() {
    GetNode()->SetActive(false);
}

// The call belongs to this component, so OnDisable cancels it if the shot retires sooner.
// Otherwise an old timer could end the body's next flight.
void BrekTowerProjectileController::RetireAfter(float seconds) {
    After(seconds, [this] { Retire(); });
}

// Brings the body back to its launch state. Tweens are killed for the component and for the node,
// since the jumps move the node but report to the component. The collider is switched on again
// because Lob leaves it off.
void BrekTowerProjectileController::OnDisable() {
    engine::CancelCalls(this);
    engine::KillTweens(this);
    engine::KillTweens(GetNode());
    if (_attackAnimation) _attackAnimation->ResetAnimationLatch();
    Fly({0, 0});
    SetColliderEnabled(true);
    _collider->size = _colliderSize;
    ShowUltimateLook(false);
    isUltimate = false;
}

// ---- Looks ----

void BrekTowerProjectileController::SetLayerOrderNormal() {
    SetSortingOrder(layerForNormalAttack);
}

void BrekTowerProjectileController::SetLayerOrderUltimate() {
    SetSortingOrder(layerForUltimate);
}

void BrekTowerProjectileController::SetSortingOrder(int order) {
    for (auto* drawable : GetNode()->GetAllInChildren<engine::Drawable>(true)) drawable->sortingOrder = order;
}

void BrekTowerProjectileController::ShowUltimateLook(bool ultimate) {
    // Both looks must be present; hiding one without the other to show would leave the shot
    // invisible.
    if (!_objectBullet || !_objectUltimate) return;
    _objectBullet->SetActive(!ultimate);
    _objectUltimate->SetActive(ultimate);
}

void BrekTowerProjectileController::PlayClip(Clip clip, bool loop) {
    if (_attackAnimation) _attackAnimation->SetAnimation(clip, loop, {}, {}, {}, {}, 1, 0);
}

void BrekTowerProjectileController::CheckAndPlayHitEffect(Vec2 position) {
    // The gate is asked last, so an effect that is not allowed does not use up its turn.
    if (AllowsCosmeticVfx() && _hitEffectGate.TryPass()) PlayHitEffect(position);
}

void BrekTowerProjectileController::PlayHitEffect(Vec2 position) {
    SpawnEffect(_hitEffect, position + _hitEffectOffset, _hitEffectScale);
}

void BrekTowerProjectileController::SpawnExplosion(Vec2 position) {
    if (AllowsCosmeticVfx() && _explosionGate.TryPass()) SpawnEffect(_explosionPrefab, position, 1);
}

// ---- Launches ----

void BrekTowerProjectileController::Fly(Vec2 velocity) {
    _body->velocity = velocity;
}

void BrekTowerProjectileController::SetColliderEnabled(bool enabled) {
    _collider->SetEnabled(enabled);
}

void BrekTowerProjectileController::ShootTargetEnemy(Vec2 direction) {
    SetLayerOrderNormal();
    PlayClip(Clip::Attack, true);
    // The direction is not normalised, so its length scales the speed: at force 20, {1, 0} flies
    // 20 cells a second and {1, 1} about 28.
    Fly(direction * shot.force);
}

void BrekTowerProjectileController::ShootUltimateTargetEnemy() {
    // Sends contacts down the ultimate branch of OnTriggerEnter, where they do nothing unless the
    // kind overrides UltimateHitsOnContact.
    isUltimate = true;
    PlayClip(Clip::Ultimate, true);
    Fly({shot.force, 0});
}

void BrekTowerProjectileController::ShootUltimateTargetEnemy(engine::Collider* target) {
    StrikeAtEvent(AimedUltimateHit(target));
}

void BrekTowerProjectileController::ShootUltimateRandom() {
    StrikeAtEvent([this] { HitRandom(); });
}

void BrekTowerProjectileController::StrikeAtEvent(Action strike) {
    isUltimate = true;
    if (!_attackAnimation) return;
    // The flag stays up while the clip plays, so that contacts are not taken for normal hits, and
    // comes down after the strike.
    _attackAnimation->SetAnimation(Clip::Ultimate, false, {}, {}, [this, strike = std::move(strike)] {
        strike();
        isUltimate = false;
    });
}

Action BrekTowerProjectileController::AimedUltimateHit(engine::Collider* target) {
    // The target is remembered with its life, not as a bare pointer. If the pest has gone by the
    // time of the strike, Get() gives null and the hit does nothing.
    return [this, aimedAt = KnownCollider(target)] { UltimateHitEnemyAndTakeDamage(aimedAt.Get()); };
}

void BrekTowerProjectileController::Lob(Vec2 landing, Action onLanded) {
    SetLayerOrderUltimate();
    isUltimate = true;
    // The tween alone must move the node, so the body's own velocity is stopped first.
    Fly({0, 0});
    SetColliderEnabled(false);
    engine::TweenJump(GetNode(), landing, kLobHeight, 1, kLobSeconds).OnComplete(this, std::move(onLanded));
}

float BrekTowerProjectileController::RandomLandingX(float nearest) const {
    // Sorting the two ends keeps the range valid when `nearest` lies past the map's edge: with the
    // edge at 9 and `nearest` at 10, it draws between 9 and 10.
    const auto [low, high] = std::minmax(nearest, BrekTowerAttackController::maxRangeMapToAttack);
    return base::Random().Float(low, high);
}

Vec2 BrekTowerProjectileController::LandingOn(const engine::Collider* target) const {
    if (target) return target->GetNode()->Position();
    // A stray shot lands at least one cell ahead: from x = 3 the nearest landing is 8, from x = 9
    // it is 10.
    return {RandomLandingX(std::max(kStrayLandingX, Position().x + 1)), Position().y - kBlastDrop};
}

void BrekTowerProjectileController::Blast(float radius) {
    PlaySfxAt(_data->sfxUltimateImpact, GetNode());
    // The victims are gathered before the shot retires, and each is looked up again when hit, so
    // one that an earlier hit has sent away is skipped.
    const Victims victims = VictimsInCircle(Position() - Vec2(0, kBlastDrop), radius);
    Retire();  // first, so that a hit that fails does not leave it hanging there
    for (const Victim& victim : victims) victim.TakeRangedHit(victim.UltimateDamageFrom(*_data));
}

// On its way down it passes through the next pest, which is its second contact.
void BrekTowerProjectileController::DoJumpProjectile(Vec2 target) {
    SetLayerOrderNormal();
    PlayClip(Clip::Attack, true);
    const float distance = glm::distance(Position(), target);
    // Up to 12 cells the hop takes 0.75 seconds; beyond that the time grows with the distance, so
    // 18 cells take 1.5 seconds.
    const float seconds = distance > kLongRicochet ? distance / kLongRicochet : kRicochetSeconds;
    const Vec2 landing = target - Vec2(kRicochetShortfall, 0);
    // The collider stays on, unlike in Lob, so that the next pest can be hit on the way. This
    // ending serves a hop that was not cut short by a retirement at its second contact.
    engine::TweenJump(GetNode(), landing, kRicochetHeight, 1, seconds).OnComplete(this, [this, landing] {
        CheckAndPlayHitEffect(landing);
        RetireAfter(0.1f);
    });
}

}  // namespace game
