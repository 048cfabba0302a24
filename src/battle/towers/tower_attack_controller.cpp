/*
 * Keeps the registry that turns a tower kind into its behaviour component, and the machinery that
 * those behaviours share. The tower unit asks the registry for a component, then hands it the
 * tower's data through SetTowerAttackData, which must come before the skill, attack and ultimate
 * methods because they use what it binds. DoUltimate raises the ultimate flag, Update runs its
 * timer down, and EndUltimate lowers the flag and tells the subscribers. Retire ends the
 * outstanding calls, routines and tweens before the body goes back to the pool.
 */
#include "battle/towers/tower_attack_controller.h"

#include "base/log.h"
#include "base/random.h"
#include "battle/core/sensors/tower_overlap_box.h"
#include "battle/enemies/effects/effect_manager.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/towers/skills/tower_skill_tree_abilities.h"
#include "battle/towers/tower_controller.h"
#include "battle/towers/tower_vfx.h"
#include "core/audio/haptic_feedback_controller.h"
#include "core/player/data_manager.h"
#include "core/player/tower_data.h"
#include "engine/rig/rig.h"
#include "engine/time/clock.h"
#include "engine/tween/tween.h"
#include "ui/animation/dynamic_animation.h"

namespace game {

namespace {

// Filled before main and only read after, so it is the same for every run.
std::map<TowerKind, TowerBehaviourFactory>& Factories() {
    // Built at first use, so registrations that run during static initialisation in other source
    // files find the map ready whatever their order.
    static std::map<TowerKind, TowerBehaviourFactory> factories;
    return factories;
}

}  // namespace

bool RegisterTowerKind(TowerKind kind, TowerBehaviourFactory factory) {
    // emplace leaves an existing entry alone: a second registration of a kind returns false and
    // the first factory stays.
    return Factories().emplace(kind, factory).second;
}

BrekTowerAttackController* AddTowerAttackComponentByData(Node& node, TowerKind kind) {
    if (Factories().contains(kind)) return Factories().at(kind)(node);
    base::LogError("Don't have logic component!!!!! - {0}", base::EnumName(kind));
    return nullptr;
}

// ---- Its life ----

void BrekTowerAttackController::SetTowerAttackData(std::shared_ptr<BrekTower> data,
                                                   BrekDynamicAnimation* towerAnimation, Node* attackObject) {
    // The data comes first, since BindUltimateObject takes the rig from it and the skills write
    // into the same object. SetSkillTreeVFX comes last so that a kind's override finds everything
    // bound.
    _data = std::move(data);
    _isUltimate = false;
    _tower = Get<BrekTowerController>();
    _towerAnimation = towerAnimation;
    attackGameObject = attackObject;
    if (attackGameObject) BindUltimateObject();
    _skills = Get<BrekTowerSkillTreeAbilities>();
    _skills->SetSkillTreeAbilities(_data);
    SetSkillTreeVFX();
}

void BrekTowerAttackController::BindUltimateObject() {
    // Active only while the rig is exchanged and the animation refreshed; the last line hides it
    // again until a kind needs it.
    attackGameObject->SetActive(true);
    attackGameObject->SetLocalPosition({0, 0});
    _attackAnimation = attackGameObject->GetInChildren<BrekDynamicAnimation>();
    _attackAnimation->skeletonComponent->SetRig(_data->skeletonUltimateAsset);
    _attackAnimation->ResetAnimationLatch();
    _attackAnimation->RefreshAfterSkeletonInit();
    attackGameObject->SetActive(false);
}

void BrekTowerAttackController::Update() {
    ApplyDPS();
    // The timer goes before UpdateUltimate, so a kind that checks the remaining time there sees
    // this frame already taken off.
    UpdateDurationUltimate();
    UpdateUltimate();
    OnUpdate();
}

void BrekTowerAttackController::UpdateDurationUltimate() {
    // The step is not clamped: with 0.01 left and a frame of 0.016 the value is -0.006 for one
    // frame, then 0. Test for the end with <= 0, not with == 0.
    _durationUltimate = _durationUltimate > 0 ? _durationUltimate - engine::DeltaTime() : 0;
}

engine::Job BrekTowerAttackController::InvokeRepeating(float firstSeconds, float intervalSeconds, Action call) {
    // Owned by _invokes and not by this component, so CancelInvokes can end these calls at death
    // while those made with After carry on.
    return engine::RepeatingCall(&_invokes, firstSeconds, intervalSeconds, base::Owned(this, std::move(call)));
}

void BrekTowerAttackController::CancelInvokes() {
    engine::CancelCalls(&_invokes);
}

void BrekTowerAttackController::Retire() {
    // Whatever could call back later is stopped before the state is cleared. The flag is lowered
    // directly and not through EndUltimate, which would raise the event and send the tower to
    // idle. OnRetired follows, when no call of this life can use the objects being handed back.
    KillConsumeCall();
    CancelInvokes();
    StopRoutines();
    engine::CancelCalls(this);
    engine::KillTweens(this);
    if (attackGameObject) engine::KillTweens(attackGameObject);
    ActionAfterUltimate.Clear();
    _isUltimate = false;
    _durationUltimate = 0;
    OnRetired();
    SetEnabled(false);
}

// ---- Skills ----

void BrekTowerAttackController::ApplyBonusStatsSkillTreeAbilities() {
    _skills->ApplyBonusStatsSkillTreeAbilities();
}

void BrekTowerAttackController::ApplyGiveCostBackFromSupportSkillTreeAbilities() {
    _skills->ApplyGiveCostBackFromSupportSkillTreeAbilities();
}

void BrekTowerAttackController::ApplyPassiveSkillTreeMedicineSupportAbilities() {
    _skills->ApplyPassiveSkillTreeMedicineSupportAbilities();
}

void BrekTowerAttackController::ApplyIncreaseDefenseOnHitStacksUp5Times() {
    _skills->ApplyIncreaseDefenseOnHitStacksUp5Times();
}

void BrekTowerAttackController::AddChanceToBlockDame() {
    _skills->AddChanceToBlockDame();
}

int BrekTowerAttackController::SkillLevel(SkillTreeType branch) const {
    const BrekDataManager* player = BrekDataManager::Instance();
    const auto record = player ? player->GetTowerData()->GetTowerDataByCode(_data->towerCode) : nullptr;
    // A missing player, record or skill tree all count as level 0.
    if (!record || !record->skillTreeInfo) return 0;
    const SkillTreeInfo& levels = *record->skillTreeInfo;
    if (branch == SkillTreeType::Attack) return levels.currentSkillTreeAttack;
    return branch == SkillTreeType::Defense ? levels.currentSkillTreeDefense : levels.currentSkillTreeSupport;
}

std::string BrekTowerAttackController::SkillTreeEffect(SkillTreeType type, int level) const {
    std::string name;
    for (const TowerSkillTreeVFXConfig& effect : _data->skillTreeVFX.VFXConfigs) {
        if (effect.type == type && effect.skillTreeLevel == level) name = effect.vfxPrefab;
    }
    return name;
}

// ---- Attacks ----

void BrekTowerAttackController::DoAttackSkill(float damage, BrekEnemyController* enemy) {
    // A nest as the target sets off no skills, but a null enemy still does, because the nest test
    // is skipped for it.
    if (_tower->IsAlive() && !(enemy && IsNest(*enemy))) _skills->ApplyPassiveSkillTreeAbilities(damage, enemy);
}

void BrekTowerAttackController::DoAttackBossSkill(float /*damage*/, BossAdapter* /*boss*/) {
    _skills->ApplyPassiveSkillTreeAbilities(0, nullptr);
}

RolledDamage BrekTowerAttackController::GetDamageWithCriticalHitChance(float damage) {
    // A prepared hit replaces the damage and is spent by the exchange. With 300 prepared, a call
    // with 40 returns 300 as a critical hit, and the next call has to roll.
    if (_data->newDamagePointAfterXDamageWhenAttacking >= 1) {
        return {static_cast<float>(std::exchange(_data->newDamagePointAfterXDamageWhenAttacking, 0)), true};
    }
    // Each effect rolls separately and the first success returns, so modifiers do not multiply
    // each other. Percent runs to 100: at 25, a roll below 0.25 succeeds, and a Modifier of 2
    // turns 40 into 80.
    for (const auto& effect : _tower->Effects()->GetEffectsByType<IncreaseCriticalHit>()) {
        if (base::Random().Value() < effect->Percent / 100) return {effect->Modifier * damage, true};
    }
    return {damage, false};
}

RolledDamage BrekTowerAttackController::PreparedCritical(float damage) const {
    const int prepared = _data->newDamagePointAfterXDamageWhenAttacking;
    return prepared >= 1 ? RolledDamage{static_cast<float>(prepared), true} : RolledDamage{damage, false};
}

RolledDamage BrekTowerAttackController::PreparedOrRolledCritical(float damage) {
    // Looking before rolling is what keeps the prepared hit: GetDamageWithCriticalHitChance would
    // spend it, but is reached only when there is none.
    const RolledDamage prepared = PreparedCritical(damage);
    return prepared.isCritical ? prepared : GetDamageWithCriticalHitChance(damage);
}

// ---- The ultimate ----

void BrekTowerAttackController::DoUltimate(const ColliderRefs& enemies, float /*damageEnemy*/, float /*damageBoss*/) {
    enemiesAffectedByUltimate = enemies;
    // Nothing here lowers the flag again; a kind that builds on this has to reach EndUltimate when
    // its ultimate is over.
    _isUltimate = true;
    ApplyHapticFeedback();
}

void BrekTowerAttackController::ApplyHapticFeedback() const {
    if (!HasGentleUltimate()) HapticFeedbackController::Instance()->PlayStrongVibrationContinuous();
}

void BrekTowerAttackController::EndUltimate() {
    // Lowered before the event, because the tower's SetIdleAnimation does nothing while IsUltimate
    // still holds.
    _isUltimate = false;
    ActionAfterUltimate.Raise();
}

bool BrekTowerAttackController::GuardUltimate(std::string_view place, const Action& step) {
    const bool succeeded = base::Guarded(place, step);
    // A failed step lowers the flag without raising ActionAfterUltimate; the returned false tells
    // the caller not to go on.
    if (!succeeded) _isUltimate = false;
    return succeeded;
}

float BrekTowerAttackController::ExtraUltimateSeconds() const {
    return _data->increaseDurationWhenUsingPowerUpMedicine ? _data->addDurationWhenUsingPowerUpMedicineValue : 0;
}

void BrekTowerAttackController::RefreshUltimateTargets() {
    const auto inRange = _tower->Sensor().OverlapCollisionsHotUpdate();
    if (!inRange.empty()) enemiesAffectedByUltimate = Remember(inRange);
}

float BrekTowerAttackController::DistanceToMapEdge() const {
    // A distance without direction: an x of 7 and an x of 11 both give 2.
    return std::abs(Position().x - maxRangeMapToAttack);
}

// ---- Answers to a hit ----

void BrekTowerAttackController::BraceIn(Clip clip, bool loop) {
    // Further hits during the pose stop here, so they do not start the clip again.
    if (_tower->IsDefense()) return;
    _tower->Flinch();
    // Captures the tower and not this behaviour, which is replaced with every life of the body.
    _towerAnimation->SetAnimation(clip, loop, [tower = _tower.Get()] {
        tower->SetDefense(false);
        tower->TowerDynamicAnimation()->SetAnimation(Clip::Idle, true);
    });
}

int BrekTowerAttackController::LessMedicineShare(int damage) const {
    // The share is a fraction, not a percentage, and a negative one counts as 0, so a hit cannot
    // grow. A share of 0.25 of 50 is 12.5, which rounds half to even to 12 and leaves 38.
    return damage - base::RoundHalfEven(std::max(_data->reduceDamageTakenWhenUsingPowerUpMedicine, 0.0f) *
                                        static_cast<float>(damage));
}

void BrekTowerAttackController::SlowAttacksOf(BrekEnemyController& pest, float seconds, float percent) const {
    pest.TakeEffect(MakeEffect<DecreaseAttackSpeed>(seconds, percent, _data->towerCode));
}

void BrekTowerAttackController::SlowTheFirstHitter(BrekEnemyController& pest) const {
    if (!_tower->TryConsumeSlowAttackSpeedProc(static_cast<float>(engine::GameTime()))) return;
    SlowAttacksOf(pest, _data->firstEnemyHitItWillBeReduceItAttackSpeedFor5SecondDuration,
                  _data->firstEnemyHitItWillBeReduceItAttackSpeedFor5SecondPercent);
}

// ---- Clips and sounds ----

void BrekTowerAttackController::PlayIdle() {
    _towerAnimation->SetAnimation(Clip::Idle, true);
}

void BrekTowerAttackController::PlayAttack(bool loop, Action onAttackEvent, Clip clip) {
    // SetAnimation tells its callbacks apart by position: completion, attack event, ultimate
    // event. An empty one holds the place of a callback that is not wanted.
    _towerAnimation->SetAnimation(clip, loop, {}, std::move(onAttackEvent));
}

void BrekTowerAttackController::PlayUltimate(Action onUltimateEvent, Action onComplete, Clip clip) {
    _towerAnimation->SetAnimation(clip, false, std::move(onComplete), {}, std::move(onUltimateEvent));
}

float BrekTowerAttackController::ClipSeconds(Clip clip) const {
    return _towerAnimation->GetDurationAnimation(clip);
}

void BrekTowerAttackController::PlaySfx(std::string_view sound) const {
    PlaySfxAt(sound, GetNode());
}

}  // namespace game
