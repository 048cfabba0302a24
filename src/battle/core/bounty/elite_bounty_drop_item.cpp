/*
 * Bind starts a chain in which each stage sets up the next: the toss ends in Land, Land arms two
 * timers and the pulse, and the timers lead to Blink and Expire. Toss, pulse and blink share one
 * tween slot. A tap, the expiry and the disabling of the item all go through Claim, which empties
 * the callbacks stored by Bind.
 */
#include "battle/core/bounty/elite_bounty_drop_item.h"

#include "base/log.h"
#include "battle/core/logic/difficulty/elite_drop.h"
#include "battle/core/pool.h"
#include "core/audio/audio_manager.h"
#include "engine/scene/register.h"
#include "engine/tween/tweens.h"
#include "ui/animation/dynamic_animation.h"

namespace game {

using engine::Ease;

REGISTER_COMPONENT(EliteBountyDropItem);

void EliteBountyDropItem::Bind(std::string_view icon, Vec2 landingPlace, Action onCollected, Action onExpired) {
    _claimed = false;
    _onCollected = std::move(onCollected);
    _onExpired = std::move(onExpired);
    // Read before Rest, which writes this scale back to the node.
    _restingScale = GetNode()->Scale();
    _icon->picture = icon;
    const Vec2 size = _icon->LocalBounds().Size();
    const float side = std::max(size.x, size.y);
    // Fits the longer side: a picture 4 units long with _iconLocalSize 1 is scaled by 0.25. A
    // picture without size keeps scale 1.
    _iconScale = side > 0 ? _iconLocalSize / side : 1;
    Rest();

    const EliteDropTuning& tuning = EliteDropTuning::Active();
    if (tuning.TossTotalSeconds() <= 0) {
        GetNode()->SetPosition(landingPlace);
        return Land();
    }
    const Vec2 top = GetNode()->Position() + Vec2(0, tuning.TossHeight);
    _motion = engine::Sequence(this)
                  .Append(engine::TweenMove(GetNode(), top, tuning.ClampedTossUpSeconds()))
                  .Append(engine::TweenMove(GetNode(), landingPlace, tuning.ClampedTossFallSeconds()))
                  .OnComplete(this, [this] { Land(); });
}

void EliteBountyDropItem::Land() {
    const EliteDropTuning& tuning = EliteDropTuning::Active();
    // The timers start at landing, so the toss uses up none of the lifetime. With a lifetime of 0
    // the bounty does not expire.
    if (tuning.ClampedLifetimeSeconds() > 0) {
        _blinkTimer = After(tuning.ClampedFlashAtSeconds(), [this] { Blink(); }, engine::Clock::Game);
        _expiryTimer = After(tuning.ClampedLifetimeSeconds(), [this] { Expire(); }, engine::Clock::Game);
    }
    if (!tuning.IdlePulseEnabled || tuning.ClampedIdlePulseAmplitude() <= 0) return;
    const Vec2 swollen = _restingScale * (1 + tuning.ClampedIdlePulseAmplitude());
    _motion = engine::TweenScale(GetNode(), swollen, tuning.ClampedIdlePulseHalfCycleSeconds())
                  .SetEase(Ease::InOutSine)
                  .SetLoops(engine::kForever, engine::LoopType::Yoyo);
}

void EliteBountyDropItem::Blink() {
    // The pulse may be stopped halfway, so the resting scale is restored before the blink starts.
    Rest();
    const auto show = [this](float low) {
        _icon->SetAlpha(base::Lerp(1, _pulseAlpha, low));
        _icon->GetNode()->SetScale(_iconScale * base::Lerp(1, _pulseScale, low));
    };
    _motion = engine::TweenFloat(this, 0, 1, _pulseHalfDuration, show)
                  .SetEase(Ease::InOutSine)
                  .SetLoops(engine::kForever, engine::LoopType::Yoyo);
}

void EliteBountyDropItem::Rest() {
    _motion.Kill();
    _icon->SetAlpha(1);
    _icon->GetNode()->SetScale(_iconScale);
    GetNode()->SetScale(_restingScale);
}

// Whichever end comes first is the only one.
Action EliteBountyDropItem::Claim(Action outcome) {
    // The outcome is passed by value, so the caller's copy survives the clearing of both members
    // below.
    _claimed = true;
    _blinkTimer.Stop();
    _expiryTimer.Stop();
    _motion.Kill();
    _onCollected = _onExpired = nullptr;
    return outcome;
}

void EliteBountyDropItem::CollectedItem(bool /*isClaimFromOther*/) {
    if (_claimed) return;
    base::Guarded("EliteBountyDropItem/CollectedItem", [this] {
        // Claimed before any effect runs, so a second tap stops at the check above.
        const Action onCollected = Claim(_onCollected);
        Rest();
        BrekAudioManager::Instance()->PlaySfx(AudioName::CollectedPollen);
        if (!collectVFX.empty()) BrekPool::Instance()->Spawn(collectVFX, GetNode()->Position());
        onCollected();
    });
}

void EliteBountyDropItem::Expire() {
    Claim(_onExpired)();
    GetNode()->SetActive(false);
}

void EliteBountyDropItem::OnDisable() {
    // Drops both callbacks without running them. The base class then ends a flight already under
    // way, which still runs its arrival.
    Claim({});
    CollectableItem::OnDisable();
}

}  // namespace game
