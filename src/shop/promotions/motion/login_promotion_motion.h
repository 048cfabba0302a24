// The clock of the login promotion popup. When the popup opens, every moving part, text and particle emitter under
// it starts at show time 0; then, once a frame, after every other update, all of them are sampled at the same show
// time, read from the unscaled clock, so that the game's speed never slows, hurries or freezes the popup. On the bonus
// face the multiplier changes from "x1" to the offer's own while the badge is edge-on.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "shop/logic/promotion_look.h"

namespace engine {
class Label;
class CanvasGroup;
}  // namespace engine

namespace game {

class PromoMotionDriver;
class PromoTextMotion;
class PromoParticleEmitter;

class LoginPromotionMotion : public engine::Component {
public:
    FIELDS(drivers, textMotions, streams, bursts, multiplierText, showGate);

    // Left empty, each list gathers what the popup holds, hidden parts too.
    std::vector<Ref<PromoMotionDriver>> drivers;
    std::vector<Ref<PromoTextMotion>> textMotions;
    std::vector<Ref<PromoParticleEmitter>> streams;
    std::vector<Ref<PromoParticleEmitter>> bursts;
    Ref<engine::Label> multiplierText;
    Ref<engine::CanvasGroup> showGate;  // while it is disabled the show clock stands still

    bool IsPlaying() const { return _playing; }
    double ShowTime() const { return _lastT; }
    void Play(LoginPromotionLook look, const std::string& x1Text, const std::string& xNText);
    void PlayAt(LoginPromotionLook look, const std::string& x1Text, const std::string& xNText, double now);
    void Stop();
    static double Now();
    void FrameAt(double now);

    void OnCreate() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Advance(double now);
    void Rest();
    void SetMultiplier(const std::string& text);

    bool _playing = false;
    LoginPromotionLook _look = LoginPromotionLook::Bonus;
    double _showStart = 0;
    double _lastT = 0;
    bool _swapPending = false;
    std::string _xNText;
};

}  // namespace game
