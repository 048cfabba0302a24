/*
 * Drives drivers, texts and emitters from one show time. PlayAt returns everything to rest, takes
 * the rest poses and samples time 0; after that LateUpdate passes the clock through FrameAt to
 * Advance, which moves them all to the same moment. Stop and OnDisable put the parts back and end
 * the run.
 */
#include "shop/promotions/motion/login_promotion_motion.h"

#include <cmath>

#include "engine/render/canvas.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/time/clock.h"
#include "shop/logic/motion_presets.h"
#include "shop/promotions/motion/promo_motion_driver.h"
#include "shop/promotions/motion/promo_particle_emitter.h"
#include "shop/promotions/motion/promo_text_motion.h"

namespace game {
namespace {

template <class T>
bool Shown(const Ref<T>& part) {
    return part && part->GetNode()->IsActive();
}

template <class T>
void Gather(std::vector<Ref<T>>& into, const std::vector<T*>& found) {
    // A list that was already filled is kept as it is, so gathered parts never mix with chosen
    // ones.
    if (!into.empty()) return;
    for (T* part : found) into.push_back(part);
}

}  // namespace

REGISTER_COMPONENT(LoginPromotionMotion);

void LoginPromotionMotion::OnCreate() {
    const engine::Node* root = GetNode();
    Gather(drivers, root->GetAllInChildren<PromoMotionDriver>(true));
    Gather(textMotions, root->GetAllInChildren<PromoTextMotion>(true));
    // The two emitter lists are gathered together or not at all: if one is filled by hand, an
    // empty other one stays empty.
    if (streams.empty() && bursts.empty()) {
        for (PromoParticleEmitter* emitter : root->GetAllInChildren<PromoParticleEmitter>(true)) {
            (emitter->IsStream() ? streams : bursts).push_back(emitter);
        }
    }
}

double LoginPromotionMotion::Now() {
    return engine::RealTime();
}

void LoginPromotionMotion::Play(LoginPromotionLook look, const std::string& x1Text, const std::string& xNText) {
    PlayAt(look, x1Text, xNText, Now());
}

void LoginPromotionMotion::PlayAt(LoginPromotionLook look, const std::string& x1Text, const std::string& xNText,
                                  double now) {
    // Resting first undoes a run still in progress, so the captures below do not meet a half-moved
    // part.
    Rest();
    _look = look;
    _xNText = xNText;
    _lastT = 0;
    // A start time that is not finite would spoil every later subtraction, so zero replaces it.
    _showStart = std::isfinite(now) ? now : 0;
    _swapPending = look == LoginPromotionLook::Bonus;
    if (_swapPending) SetMultiplier(x1Text);
    for (const Ref<PromoMotionDriver>& driver : drivers) {
        if (!driver) continue;
        driver->CaptureRest();
        driver->Sample(look, 0);
    }
    for (const Ref<PromoTextMotion>& text : textMotions) {
        if (!text) continue;
        text->CaptureRest();
        text->Sample(look, 0);
    }
    for (const Ref<PromoParticleEmitter>& emitter : streams) {
        if (Shown(emitter)) emitter->Arm(0);
    }
    for (const Ref<PromoParticleEmitter>& emitter : bursts) {
        if (Shown(emitter)) emitter->EnsurePool();
    }
    _playing = true;
}

void LoginPromotionMotion::LateUpdate() {
    if (_playing) FrameAt(Now());
}

void LoginPromotionMotion::FrameAt(double now) {
    if (!_playing) return;
    if (!showGate || showGate->IsEnabled()) {
        Advance(now);
    } else if (std::isfinite(now)) {
        // While the gate is disabled the start slides along with the clock. With 0.4 seconds shown
        // and now at 10, the start becomes 9.6, so a frame at 10.02 resumes at 0.42 instead of
        // jumping ahead.
        _showStart = now - _lastT;
    }
}

void LoginPromotionMotion::Advance(double now) {
    double t = now - _showStart;
    if (!std::isfinite(t)) return;
    const double t0 = _lastT;
    // Show time never runs backwards; an earlier clock reading repeats the last moment.
    t = std::max(t, t0);
    _lastT = t;
    for (const Ref<PromoMotionDriver>& driver : drivers) {
        if (!Shown(driver)) continue;
        // Tick gets the span since the last frame, so a cue between two frames is not missed.
        // Drivers go before the burst emitters, so a burst fired here is sampled in this same
        // frame.
        driver->Tick(_look, t0, t);
        driver->Sample(_look, t);
    }
    for (const Ref<PromoTextMotion>& text : textMotions) {
        if (Shown(text)) text->Sample(_look, t);
    }
    for (const Ref<PromoParticleEmitter>& emitter : streams) {
        if (Shown(emitter)) emitter->Sample(t);
    }
    for (const Ref<PromoParticleEmitter>& emitter : bursts) {
        if (Shown(emitter)) emitter->Sample(t);
    }
    if (_swapPending && t >= EntranceMotion::TextToMultiplierSeconds) {
        SetMultiplier(_xNText);
        _swapPending = false;
    }
}

void LoginPromotionMotion::Stop() {
    Rest();
    // Stopping before the swap still leaves the offer's own multiplier on the badge, not the
    // opening text. PlayAt calls Rest instead, because it sets the text itself.
    if (_swapPending) {
        SetMultiplier(_xNText);
        _swapPending = false;
    }
}

void LoginPromotionMotion::OnDisable() {
    Stop();
}

// Hidden parts are restored too, since a part may have been hidden after it had moved.
void LoginPromotionMotion::Rest() {
    _playing = false;
    for (const Ref<PromoMotionDriver>& driver : drivers) {
        if (driver) driver->Restore();
    }
    for (const Ref<PromoTextMotion>& text : textMotions) {
        if (text) text->Restore();
    }
    for (const Ref<PromoParticleEmitter>& emitter : streams) {
        if (emitter) emitter->Stop();
    }
    for (const Ref<PromoParticleEmitter>& emitter : bursts) {
        if (emitter) emitter->Stop();
    }
}

void LoginPromotionMotion::SetMultiplier(const std::string& text) {
    if (multiplierText) multiplierText->SetPlainText(text);
}

}  // namespace game
