/*
 * Runs a boss on timers, tweens and routines instead of states. Start copies the data, glides the
 * boss home and sets off the summoning; arrival starts the repeating attack, which glides to a
 * tower's lane and then shoots. Hits lower the health of the copy, which Update watches so as to
 * start the death once. The animation setters do nothing without an _animation.
 */
#include "battle/bosses/boss_controller.h"

#include "base/random.h"
#include "battle/bosses/framework/boss_arena.h"
#include "battle/core/pool.h"
#include "battle/core/projectiles/boss_projectile.h"
#include "battle/towers/tower_controller.h"
#include "core/audio/audio_manager.h"
#include "core/units/enemy.h"
#include "core/utils.h"
#include "engine/render/camera.h"
#include "engine/rig/rig.h"
#include "engine/scene/register.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"
#include "ui/animation/dynamic_animation.h"

namespace game {
namespace {

using Clip = BrekConstant::AnimationState;

constexpr Vec2 kHome{8, 2};
constexpr float kGlideSeconds = 5;
// Keep this no shorter than kGlideSeconds, or a new flight would begin before the last one ends.
constexpr float kAttackIntervalSeconds = 5;
constexpr int kDamage = 2;
constexpr float kShakeSeconds = 3;
constexpr float kShakeStrength = 0.15f;
constexpr int kShakeVibrato = 2;
constexpr float kSummonDelaySeconds = 7;
constexpr size_t kMostMinions = 3;
constexpr float kMinionOffsetX = 0.5f;
constexpr float kLingerSeconds = 0.3f;

}  // namespace

REGISTER_COMPONENT(BrekBossController);

void BrekBossController::Start() {
    // Health is taken from this copy, so the asset keeps its full value for the next boss. It must
    // exist before SetBossData hands it on and before IsDead or TakeDamage reads it.
    _dataForCalculator = std::make_shared<BrekBoss>(*_data);
    _projectileController->SetBossData(_dataForCalculator);
    SetIdleAnimation();
    // The repeat begins on arrival: 5 seconds of gliding and 5 of waiting put the first choice of
    // a tower at about 10 seconds, and its shot at about 15.
    Glide(engine::TweenLocalMove(GetNode(), kHome, kGlideSeconds),
          [this] { Repeat(kAttackIntervalSeconds, kAttackIntervalSeconds, [this] { RandomAttackTower(); }); });
    // Runs beside the glide; its 7 seconds count from Start, so the first pest comes about 2
    // seconds after arrival.
    Run(DoSummonEnemy());
}

void BrekBossController::Update() {
    // Health stays at or below 0 for many frames; the flag lets the sound and the routine start
    // just once.
    if (_isDying || !IsDead()) return;
    _isDying = true;
    PlayHere(_data->sfxDead);
    // BossDead reads the clip's length from _animation, hence the test.
    if (_animation) Run(BossDead());
}

void BrekBossController::TakeDamage(int damage, bool isRangeAttack) {
    _dataForCalculator->hp -= static_cast<float>(damage);
    PlayHere(isRangeAttack ? _data->sfxGetHitRangeAttack : _data->sfxGetHitMeleeAttack);
}

void BrekBossController::BossHitEffect(Vec2 position) const {
    BrekPool::Instance()->Spawn(_hitEffect, position);
}

void BrekBossController::Glide(const engine::Tween& tween, Action onArrived) {
    // The moving clip is asked for on each tween update. On arrival idle is set before onArrived,
    // so the callback may choose another clip.
    tween.OnUpdate(this, [this] { SetMovingAnimation(); }).OnComplete(this, [this, onArrived] {
        SetIdleAnimation();
        onArrived();
    });
}

// Each at a spawn point of its own.
engine::Routine BrekBossController::DoSummonEnemy() {
    co_await engine::GameSeconds(kSummonDelaySeconds);
    std::vector<float> lanes;
    for (const Node* point : engine::FindNodesWithTag(BrekConstant::EnemySpawn)) lanes.push_back(point->Position().y);
    base::Random().Shuffle(lanes);
    // The smallest of the three counts decides: five spawn points and two pests summon two.
    // Walking the shuffled lanes by index uses no spawn point twice, and an empty list summons
    // nobody.
    for (size_t i = 0; i < std::min({kMostMinions, lanes.size(), _enemiesData.size()}); ++i) {
        arena::Summon(_enemiesData[i], {GetNode()->Position().x + kMinionOffsetX, lanes[i]});
        // The pause is drawn anew after each pest, from 0 up to the data's limit.
        co_await engine::GameSeconds(base::Random().Float(0, _data->timeSpawnEachEnemy));
    }
}

void BrekBossController::RandomAttackTower() {
    const KnownTower target = arena::RandomTower();
    if (!target) return;
    // Only y changes, so he keeps his distance. The target is captured by value because the
    // callback runs 5 seconds later.
    Glide(engine::TweenLocalMoveY(GetNode(), target.Get()->GetNode()->Position().y, kGlideSeconds), [this, target] {
        PlayHere(_data->sfxAttack);
        // The tower may have fallen during the flight, so it is tested again; the shot is then
        // made with a null target.
        _projectileController->AttackTower(kDamage, GetNode(), target ? target.Get()->GetNode() : nullptr);
        if (auto* camera = engine::Camera::Main()) camera->Shake(kShakeSeconds, kShakeStrength, kShakeVibrato);
    });
}

engine::Routine BrekBossController::BossDead() {
    SetDeadAnimation();
    // The node must outlast the clip, and kLingerSeconds holds the last pose a little longer.
    co_await engine::GameSeconds(_animation->GetDurationAnimation(Clip::Dead));
    co_await engine::GameSeconds(kLingerSeconds);
    GetNode()->Destroy();
}

void BrekBossController::PlayHere(const std::string& clip) const {
    BrekAudioManager::Instance()->PlaySfxAtPoint(clip, GetNode());
}

void BrekBossController::SetIdleAnimation() {
    if (!_animation) return;
    _animation->SetAnimation(Clip::Idle, true);
    SetAuraEffect(false);
}

void BrekBossController::SetMovingAnimation() {
    if (!_animation) return;
    // Not every figure has a Move clip; those without one use Running.
    _animation->SetAnimation(_animation->HasAnimation(Clip::Move) ? Clip::Move : Clip::Running, true);
    SetAuraEffect(false);
}

void BrekBossController::SetAttackAnimation() {
    if (!_animation) return;
    _animation->SetAnimation(Clip::Attack, false);
    SetAuraEffect(true);
}

void BrekBossController::SetDeadAnimation() {
    if (!_animation) return;
    _animation->SetAnimation(Clip::Dead, false);
    SetAuraEffect(false);
}

void BrekBossController::SetAuraEffect(bool active) {
    if (!_auraEffect) return;
    _auraEffect->GetNode()->SetActive(active);
    // The rig may have no clip playing, in which case there is no loop flag to set.
    if (engine::TrackEntry* entry = _auraEffect->Current()) entry->loop = active;
}

}  // namespace game
