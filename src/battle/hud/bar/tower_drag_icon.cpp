/*
 * Moves a figure of the tower with the held pointer and sets its opacity by the distance from the
 * card. TakeUp has to come first: with no card stored, each late update just hides the figure.
 */
#include "battle/hud/bar/tower_drag_icon.h"

#include "battle/hud/bar/top_ui_tower_item.h"
#include "core/units/tower.h"
#include "engine/input/input.h"
#include "engine/rig/rig.h"
#include "engine/scene/register.h"
#include "engine/widgets/button.h"

namespace game {
namespace {

// Canvas units from the middle of the card.
constexpr float kAppearsAt = 60;
constexpr float kSolidAt = 150;

}  // namespace

REGISTER_COMPONENT(TowerDragIcon);

void TowerDragIcon::TakeUp(TopUITowerItem& card) {
    _card = &card;
    _skeletonUI->GetNode()->SetActive(true);
    _skeletonUI->SetRig(card.Data()->skeletonDataAsset);
    _skeletonUI->Play("Idle", true);
}

void TowerDragIcon::Hide() {
    _card = nullptr;
    _skeletonUI->GetNode()->SetActive(false);
}

void TowerDragIcon::LateUpdate() {
    if (!_card || !engine::Input::PointerHeld()) return Hide();
    const Vec2 finger = engine::Input::PointerPosition();
    GetNode()->SetPosition(finger);
    const float distance = glm::distance(finger, _card->UiButton().GetNode()->Position());
    // Halfway between the two distances, at 105 units, alpha is 0.5. The clamp holds it at 0
    // nearer than 60 and at 1 beyond 150.
    _skeletonUI->SetAlpha(std::clamp(base::InverseLerp(kAppearsAt, kSolidAt, distance), 0.0f, 1.0f));
}

}  // namespace game
