/*
 * Scales a card in answer to the pointer and passes clicks to the subclass's OnClicked. The
 * handlers all go through Scale, which works on one shared animation state.
 */
#include "ui/units/unit_card.h"

#include "engine/widgets/button.h"

namespace game {
namespace {

using enum engine::Ease;

constexpr float kHoverScale = 1.035f;
constexpr float kPressScale = 0.965f;

}  // namespace

void UnitCard::OnCreate() {
    _btn->onClick.Subscribe(this, [this] { OnClicked(); });
    _btn->onPointerEnter.Subscribe(this, [this] {
        _isPointerInside = true;
        Scale({kHoverScale, 0.12f, OutSine});
    });
    _btn->onPointerExit.Subscribe(this, [this] {
        _isPointerInside = false;
        Scale({1, 0.12f, OutSine});
    });
    _btn->onPointerDown.Subscribe(this, [this] { Scale({kPressScale, 0.06f, OutQuad}); });
    // A release over the card returns to 1.035; once the pointer has left, it returns to 1.
    _btn->onPointerUp.Subscribe(this, [this] { Scale({_isPointerInside ? kHoverScale : 1, 0.1f, OutBack}); });
}

void UnitCard::OnDisable() {
    // Cleared here so that a card shown again does not start out as hovered.
    _isPointerInside = false;
    StopScale(*GetNode(), _scale);
}

void UnitCard::Scale(BrekSelectTowerPolishAnimator::ScaleStep step) {
    if (IsActiveAndEnabled()) PlayCardScale(*GetNode(), step, _scale);
}

}  // namespace game
