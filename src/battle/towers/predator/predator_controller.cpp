/*
 * Runs a plant that waits in its lane until a pest touches it, then bites and sweeps along the
 * lane. While it waits, Update counts down to a vine and to pollen, each only if the tower's data
 * allows it; the vine leaves on an event in the Shoot clip, not when its timer ends. The first
 * bite sets _isAttack, which ends that waiting, and starts a tween that HitEnemy pauses and
 * ResumeRun sets going again around a meal. When the tween completes, the plant offers its revival
 * and destroys its node.
 */
#include "battle/towers/predator/predator_controller.h"

#include "base/log.h"
#include "base/random.h"
#include "battle/core/game_play_manager.h"
#include "battle/core/map/game_map_info.h"
#include "battle/core/pollen_drops.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/towers/predator/predator_projectile_controller.h"
#include "battle/towers/tower_targets.h"
#include "battle/towers/tower_vfx.h"
#include "battle/towers/unit/tower_look.h"
#include "core/audio/haptic_feedback_controller.h"
#include "core/units/enemy_wave_list.h"
#include "core/units/tower.h"
#include "core/units/unit_config_manager.h"
#include "engine/physics/queries.h"
#include "engine/scene/register.h"
#include "engine/tween/tweens.h"
#include "ui/animation/dynamic_animation.h"

namespace game {

REGISTER_COMPONENT(BrekPredatorController);

namespace {

using Clip = BrekConstant::AnimationState;

constexpr int kSortingOrder = 500;
constexpr float kLaneHalfLength = 5;
constexpr float kLaneHalfHeight = 0.15f;
constexpr float kBiteReach = 1;
constexpr float kChewSeconds = 0.25f;  // real time
constexpr float kRunEndX = 15;
constexpr float kRunSeconds = 15;
constexpr float kVineSpeed = 5;
constexpr float kVineRetrySeconds = 0.2f;

float NextVineWait() {
    return static_cast<float>(base::Random().Int(10, 20));
}

float NextPollenWait() {
    return static_cast<float>(base::Random().Int(20, 25));
}

bool IsPlayedWithPollen() {
    const auto& level = BrekGamePlayManager::Instance()->EnemyWaveList();
    return !level || (level->coreGamePlay != BrekCoreGamePlay::CORE_GAMEPLAY_3 &&
                      level->coreGamePlay != BrekCoreGamePlay::CORE_GAMEPLAY_4);
}

}  // namespace

void BrekPredatorController::Start() {
    _predatorData = BrekUnitConfigManager::Instance()->GetConfigTowerByTowerCode(BrekConstant::TOWER_CODE_PREDATOR);
    _skeletonAnimation->SetRig(_predatorData->skeletonDataAsset);
    _animation->RefreshAfterSkeletonInit();
    _animation->OnCustomAnimationEvent.Subscribe(this, [this](const engine::RigEvent& event) {
        if (event.name == base::EnumName(Clip::Shoot)) ShootEnemy();
    });
    _animation->OnAnimationCompleted.Subscribe(this, [this](const engine::TrackEntry& entry) {
        if (entry.clip->name == base::EnumName(Clip::Shoot)) SetIdleAnimation();
    });
    SetIdleAnimation();

    _timeShootEnemy = NextVineWait();
    _timeSpawnPollen = NextPollenWait();
    // The flight moves the vine's node, so its starting place is kept here and put back before
    // each throw.
    _originProjectilePosition = _projectile->GetNode()->Position();
}

void BrekPredatorController::SetSortingLayer(int lane) {
    _skeletonAnimation->SetSorting(SortingLayerOfLane(lane), kSortingOrder);
}

bool BrekPredatorController::ConvertEnemyItConsumesIntoAPollen() const {
    return _predatorData->convertAllEnemyItConsumesIntoAPollen;
}

void BrekPredatorController::SetIdleAnimation() {
    _animation->SetAnimation(Clip::Idle, true);
}

void BrekPredatorController::SetMoveAnimation() {
    _animation->SetAnimation(Clip::Move, true);
}

void BrekPredatorController::SetTransformAnimation() {
    _animation->SetAnimation(Clip::Transform, true);
}

void BrekPredatorController::SetShootAnimation() {
    _animation->SetAnimationNoCallback(Clip::Shoot, false);
}

// The plant's node is at its roots, half its range below the middle of the lane.
Vec2 BrekPredatorController::LanePoint() const {
    return GetNode()->Position() + Vec2(0, _predatorData->attackRange * 0.5f);
}

// ---- While it waits ----

void BrekPredatorController::Update() {
    // Nothing in this class clears _isAttack, so after the first bite neither timer runs again.
    if (_isAttack || !_predatorData) return;
    if (_predatorData->sometimeBlindNearestEnemyInLane) UpdateVine();
    if (_predatorData->someTimesItSpawnAPollenInterval10To20S) UpdatePollen();
}

void BrekPredatorController::UpdateVine() {
    _timeShootEnemy -= engine::DeltaTime();
    if (_timeShootEnemy >= 0) return;
    // The wait starts over before the lane is searched, so an empty lane costs a whole new wait.
    _timeShootEnemy = NextVineWait();
    if (NearestEnemyInLane()) SetShootAnimation();
}

void BrekPredatorController::UpdatePollen() {
    _timeSpawnPollen -= engine::DeltaTime();
    if (_timeSpawnPollen >= 0) return;
    _timeSpawnPollen = NextPollenWait();
    if (!IsPlayedWithPollen()) return;
    PlaySfxAt(_predatorData->sfxSpawnPollen, GetNode());
    BrekUtils::InstantiateAndAutoCollectPollen(_pollenSpawnTransform.Get());
}

BrekEnemyController* BrekPredatorController::NearestEnemyInLane() const {
    std::vector<BrekEnemyController*> pests =
        PestsInBox(LanePoint() + Vec2(kLaneHalfLength, 0), {kLaneHalfLength, kLaneHalfHeight});
    std::erase_if(pests, [](const BrekEnemyController* pest) { return pest->IsDead(); });
    if (pests.empty()) return nullptr;
    return std::ranges::min(pests, {}, [this](const BrekEnemyController* pest) { return DistanceTo(*pest); });
}

float BrekPredatorController::DistanceTo(const BrekEnemyController& enemy) const {
    return glm::distance(GetNode()->Position(), enemy.GetNode()->Position());
}

void BrekPredatorController::ShootEnemy() {
    // Looked up afresh, since the pest that started the clip may have died or another come nearer.
    // With none left the throw is dropped and the wait already running goes on.
    BrekEnemyController* enemy = NearestEnemyInLane();
    if (!enemy) return;
    PlaySfxAt(_predatorData->sfxAttack, GetNode());
    _projectile->GetNode()->SetPosition(_originProjectilePosition);
    _projectile->GetNode()->SetActive(true);
    // Flight time grows with distance: a pest 4 units away is reached in 4 / 5 = 0.8 seconds.
    _projectile->ShootEnemy(*enemy, DistanceTo(*enemy) / kVineSpeed, _predatorData->sfxAttackImpact,
                            [this] { _timeShootEnemy = kVineRetrySeconds; });
}

// ---- Once a pest has reached it ----

void BrekPredatorController::OnTriggerEnter(engine::Collider& /*other*/) {
    if (!_predatorData) return;
    // The touching collider is only a signal: the box is searched again, so one contact can bite
    // several pests.
    for (engine::Collider* collider :
         engine::OverlapBox(LanePoint(), {_predatorData->attackRange / 3, kLaneHalfHeight}, _layerMask)) {
        if (isDoPlatform) {
            Run(Transform());
        } else if (BrekEnemyController* pest = PestOf(collider);
                   pest && pest->IsAlive() && DistanceTo(*pest) <= kBiteReach) {
            _isAttack = true;
            HitEnemy(*pest);
        }
    }
}

// Marking the first hit as done keeps HitEnemy from calling BeginRun, so the plant stays where it
// is and bites there. isDoPlatform falls only after the clip has played.
engine::Routine BrekPredatorController::Transform() {
    _isHitFirstEnemy = true;
    PlaySfxAt(_predatorData->sfxPredatorTransform, GetNode());
    _animation->SetAnimationWithSpeed(Clip::Transform, true, 2);
    // Played at double speed, so a clip of 1.2 seconds is over after 0.6.
    co_await engine::GameSeconds(_animation->GetDurationAnimation(Clip::Transform) / 2);
    isDoPlatform = false;
}

void BrekPredatorController::HitEnemy(BrekEnemyController& enemy) {
    _shadowObj->SetActive(false);
    // std::exchange hands back the old value, so the run begins on the first bite alone. It is
    // then paused at once below, and the plant chews before it moves.
    if (!std::exchange(_isHitFirstEnemy, true)) BeginRun();
    if (_run.IsPlaying()) {
        _run.Pause();
        PlaySfxAt(_predatorData->sfxPredatorBite, GetNode());
        _animation->SetAnimation(Clip::Attack, true);
    }
    // A failure while eating must not leave the run paused, so it then resumes without the chew.
    if (base::Guarded("BrekPredatorController/HitEnemy", [&] { Eat(enemy); })) {
        After(kChewSeconds, [this] { ResumeRun(); });
    } else {
        ResumeRun();
    }
}

void BrekPredatorController::Eat(BrekEnemyController& enemy) {
    SpawnEffect("PredatorBloodExplosion", enemy.GetNode()->Position() + Vec2(0, 1), 0.5f);
    enemy.TakeDamage(_predatorData->damagePoint, /*isRangeAttack=*/false, /*isCritical=*/true, /*damageShare=*/true,
                     /*skipDodge=*/true, /*doLink=*/false);
    if (!ConvertEnemyItConsumesIntoAPollen()) return;
    if (_predatorData->someTimesItSpawnAPollenInterval10To20S) {
        BrekUtils::InstantiateAndAutoCollectPollen(_pollenSpawnTransform.Get());
    } else {
        BrekUtils::InstantiatePollen(_pollenSpawnTransform.Get());
    }
}

void BrekPredatorController::BeginRun() {
    HapticFeedbackController::Instance()->PlayMediumVibration();
    // The lane counts as having lost its plant from the start of the run; the revival is offered
    // only at its end.
    BrekGameMapInfo::Instance()->LostPredator(Id);
    _run = engine::TweenMoveX(GetNode(), kRunEndX, kRunSeconds).OnComplete(this, [this] {
        BrekGamePlayManager::Instance()->CreateAdsRevivePredator(Id);
        GetNode()->Destroy();
    });
}

void BrekPredatorController::ResumeRun() {
    // No run exists after Transform, and a second pest bitten within the same chew brings a second
    // call: bites at 0 and 0.1 seconds resume the run at 0.25, and the call at 0.35 finds it
    // playing.
    if (!_run || _run.IsPlaying()) return;
    _run.Play();
    PlaySfxAt(_predatorData->sfxPredatorStepRun, GetNode());
    SetMoveAnimation();
}

}  // namespace game
