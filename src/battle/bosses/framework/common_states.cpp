/*
 * Holds the states that bosses share, from walking in to dying. Idle is the hub: it waits, stores
 * a choice in the body's CachedDecision and leaves for it at a later check, and walks end in it
 * again. As the choice is kept on the body and not in a state, one that is still stored when a
 * boss is freed can be taken up at once.
 */
#include "battle/bosses/framework/common_states.h"

#include "base/random.h"
#include "battle/bosses/framework/boss_arena.h"
#include "battle/bosses/logic/boss_decisions.h"
#include "battle/core/game_play_manager.h"

namespace game {
namespace {

constexpr float kHomeReach = 0.1f;
constexpr float kLaneReach = 0.02f;
constexpr int kHighestLane = 3;
constexpr float kFirstWaitWithoutBand = 1;
constexpr float kNextWaitWithoutBand = 3;
constexpr float kStoryRemovalSeconds = 1.5f;

}  // namespace

// ---- Appear ----

void BossAppear::OnEnter() {
    Entity.PlayAnimation("Idle");
    Entity.GetNode()->SetPosition(APPEAR_START_POS);
}

void BossAppear::OnUpdate() {
    Entity.StepTowards(APPEAR_DESTINATION, APPEAR_SPEED * arena::FrameStride());
}

// Neither death nor a stun is looked at here: the boss reaches its place first, and Idle then
// notices them.
BossState BossAppear::CheckTransition() {
    return Entity.IsNear(APPEAR_DESTINATION, kHomeReach) ? State::Idle : Type;
}

// ---- Idle ----

void BossIdle::OnEnter() {
    Entity.PlayAnimation("Idle", true, MIX_DURATION);
    arena::PlaySound(Entity.Sounds.Idle);
    _wait = FirstWait();
    _waited = 0;
}

void BossIdle::OnUpdate() {
    if (!HasWaited(engine::DeltaTime())) return;
    _wait = NextWait();
    _waited = 0;
    // Acted on in the next frame, since the machine checks for a transition before it updates.
    Entity.CachedDecision = Decide();
}

BossState BossIdle::CheckTransition() {
    // A stored decision goes before a stun or a freeze, so a boss that has just been caught may
    // still leave for its chosen state.
    return IsBeaten() ? State::Die : PendingOr(HeldOr(Type));
}

bool BossIdle::HasWaited(float moreSeconds) {
    _waited += moreSeconds;
    return _waited > _wait;
}

const Decision* BossIdle::Band() const {
    // Looked up anew at each call, so the band follows the boss's health.
    return FindDecision(Data().Decisions, Entity.Statistic->GetHealthPercent());
}

float BossIdle::FirstWait() const {
    const Decision* band = Band();
    return band ? base::Random().Float(band->IntervalRange.x, band->IntervalRange.y) : kFirstWaitWithoutBand;
}

float BossIdle::NextWait() const {
    const Decision* band = Band();
    return band ? base::Random().Float(band->AvailableHealthPool.x, band->AvailableHealthPool.y) : kNextWaitWithoutBand;
}

BossState BossIdle::Decide() const {
    // Without towers the bands are not consulted: the boss summons or moves, at about even odds.
    if (!arena::HasTowers()) return arena::CoinFlip() ? State::Summon : State::Move;
    // Outside all bands None is stored, and Idle simply waits again.
    return Band() ? PickWeighted(Band()->Choices) : State::None;
}

// ---- Move ----

void BossMove::OnEnter() {
    Entity.PlayAnimation("Move");
    arena::PlaySound(Entity.Sounds.Idle);
    // Draws until the lane is not the present one, so the style must leave at least two lanes to
    // choose from.
    do {
        _destination = {arena::kHomeX, base::Random().Int(_style.lowestLane, kHighestLane + 1)};
    } while (_destination.y == Entity.Position().y);
}

void BossMove::OnUpdate() {
    const float seconds = _style.followsGameSpeed ? engine::DeltaTime() : arena::FrameStride();
    // rangeToMove acts as a speed here, in units per second, so a slowing effect shows in the very
    // next step.
    Entity.StepTowards(_destination, Data().rangeToMove * seconds);
    Entity.UpdateLayerByPosition();
}

void BossMove::OnExit() {
    // An arrival always snaps: a hair below its lane, a boss would raise its shield in the next one.
    if (!_style.snapsOnExit && !Entity.IsNear(_destination, kLaneReach)) return;
    Entity.GetNode()->SetPosition(_destination);
    Entity.UpdateLayerByPosition();
}

BossState BossMove::CheckTransition() {
    // Arriving counts before a stun or a freeze but not before death, so OnArrived is not called
    // for a beaten boss.
    if (IsBeaten() || !Entity.IsNear(_destination, kLaneReach)) return InterruptedOr(Type);
    OnArrived();
    return State::Idle;
}

// ---- Return ----

void BossReturn::OnEnter() {
    Entity.PlayAnimation(_style.clip, true, MIX_DURATION);
    // Straight back along its own height: from (3, 2) it returns to (8, 2).
    _returnPos = {arena::kHomeX, Entity.Position().y};
}

void BossReturn::OnUpdate() {
    Entity.StepTowards(_returnPos, Data().timeToMove * arena::FrameStride());
    if (_style.isOnFoot) Entity.UpdateLayerByPosition();
}

BossState BossReturn::CheckTransition() {
    if (IsBeaten()) return State::Die;
    const State next = Entity.IsNear(_returnPos, kHomeReach) ? State::Idle : Type;
    // On foot a hold stops the boss even as it arrives; otherwise holds wait until it is home.
    return _style.isOnFoot ? HeldOr(next) : next;
}

// ---- Being held ----

void BossCC::OnEnter() {
    const bool dances = IsUnder(EffectType::Dance) && !(_style.prefersStun && IsUnder(EffectType::Stun));
    // Remembered because CheckTransition waits for the end of this effect, the one whose clip is
    // playing, and not of the other.
    _activeEffect = dances ? EffectType::Dance : EffectType::Stun;
    Entity.PlayAnimation(dances ? "Dance" : "Stun", true, _style.mixDuration);
}

BossState BossCC::CheckTransition() {
    // At 0.5 health IsBeaten already holds, so the style decides whether such a boss falls now.
    if (_style.diesBelowOne ? IsBeaten() : !Entity.IsAlive()) return State::Die;
    if (IsUnder(_activeEffect)) return Type;
    // Recovering to Idle leaves a stored decision for Idle to find; the other way goes straight to
    // it, or walks home if there is none.
    return _style.recovery == Recovery::Idle ? State::Idle : PendingOr(State::ReturnToAppearPos);
}

BossState BossCCWithBreak::CheckTransition() {
    if (IsBeaten()) return State::Die;
    // The end of the freeze does not free the boss yet: the escape clip comes first.
    return IsUnder(EffectType::Frozen) ? Type : State::BreakFromCC;
}

void BossBreakFromCC::OnEnter() {
    Begin("Escape");
    arena::PlaySound(Entity.Sounds.EscapeFromCC);
}

BossState BossBreakFromCC::CheckTransition() {
    if (IsBeaten()) return State::Die;
    // A new stun does not cut the escape short; death alone does.
    if (!_isDone) return Type;
    return _recovery == Recovery::Idle ? State::Idle : PendingOr(State::ReturnToAppearPos);
}

// ---- Die ----

void BossDie::OnEnter() {
    Entity.PlayAnimation("Dead", false);
    arena::Vibrate();
    arena::PlaySound(Entity.Sounds.Dead);
    // It falls at less than 1 health, but the level is only won at 0.
    if (Entity.IsAlive()) Entity.Statistic->UpdateHealth(-Entity.Statistic->GetHP());
    // Two waits in a row: after the story delay the level is asked whether this is its first
    // playing, and if so the whole boss, mind included, is destroyed 1.5 seconds later.
    Entity.After(_storyDelaySeconds, [&entity = Entity] {
        if (!BrekGamePlayManager::Instance()->IsFirstTimePlayBossLevel()) return;
        entity.After(kStoryRemovalSeconds, [&entity] { entity.BossRoot()->Destroy(); });
    });
}

}  // namespace game
