/*
 * Shows the collected pollen and animates gains and refusals. The number follows the shared
 * counter's change event, so Gain only has to add to that counter for the text to catch up.
 */
#include "battle/hud/bar/pollen_box.h"

#include "battle/core/pollen_counter.h"
#include "core/audio/audio_manager.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"

namespace game {
namespace {

constexpr float kGainRise = 95;
constexpr float kGainRiseSeconds = 1.5f;
constexpr float kCreditSeconds = 2;  // real
constexpr float kRefusalPunch = 0.85f;
constexpr float kRefusalSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(PollenBox);

void PollenBox::OnCreate() {
    // The event reports changes alone, so the starting value is set by hand.
    _txtPollen->SetNumber(CollectedPollen().Value());
    CollectedPollen().onChanged.Subscribe(this, [this](int pollen) { _txtPollen->SetNumber(pollen); });
}

Node* PollenBox::Text() const {
    return _txtPollen->GetNode();
}

void PollenBox::Gain(int amount, std::function<void(int)> onCredited) {
    Node* label = _txtPlusPollen->GetNode();
    label->SetActive(true);
    _txtPlusPollen->SetText(fmt::format("+ {}", amount));
    engine::TweenAnchoredMoveY(label, label->AnchoredPosition().y + kGainRise, kGainRiseSeconds)
        .SetEase(engine::Ease::OutCubic);
    // The credit lands at 2 seconds, after the 1.5 second rise has finished. Until then the pollen
    // is not in the counter and cannot be spent from it.
    After(kCreditSeconds, [this, amount, onCredited = std::move(onCredited)] {
        _txtPlusPollen->GetNode()->SetActive(false);
        CollectedPollen().Add(amount);
        if (onCredited) onCredited(amount);
    });
}

void PollenBox::ShowNotEnough() {
    BrekAudioManager::Instance()->PlaySfx("ui_denied");
    // The sound plays at each refusal, but a punch already running is not joined by another, which
    // would start from a half-scaled text.
    if (std::exchange(_isShowNoPollen, true)) return;
    engine::PunchScale(Text(), Vec2(kRefusalPunch), kRefusalSeconds, 1, 0).OnComplete(this, [this] {
        _isShowNoPollen = false;
    });
}

}  // namespace game
