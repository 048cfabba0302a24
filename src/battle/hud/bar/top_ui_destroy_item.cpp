/*
 * Drives the removal tool's button through picking, putting back and recharging. A press picks the
 * tool through the top bar, a second full click puts it back, and StartCoolDownAnimation is the
 * step after a use. The selection picture's active state is itself the record of being picked, so
 * it must be switched along with the tool.
 */
#include "battle/hud/bar/top_ui_destroy_item.h"

#include "battle/core/game_play_manager.h"
#include "battle/hud/game_play_top_view.h"
#include "core/audio/audio_manager.h"
#include "core/tutorials/battle/tutorial_v2_manager.h"
#include "engine/input/input.h"
#include "engine/scene/register.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace game {

REGISTER_COMPONENT(TopUIDestroyItem);

bool TopUIDestroyItem::TutorialRunning() {
    return IsTutorialPending();
}

// The press picks it, so that it can be dragged like a card.
void TopUIDestroyItem::OnCreate() {
    button->onPointerDown.Subscribe(this, [this](const engine::PointerEvent&) { OnPress(); });
    button->onClick.Subscribe(this, [this] {
        // The click that ends the first press arrives here too; the flag keeps it from putting
        // back the tool just picked.
        if (std::exchange(_isSecondPress, false)) OnDeSelectDestroyTower();
    });
}

void TopUIDestroyItem::Update() {
    // Checked at each update, so the button follows both the recharge and the tutorial without
    // being told.
    const bool isUsable = !_coolingDown && !TutorialRunning();
    if (button->IsInteractable() != isUsable) button->SetInteractable(isUsable);
}

void TopUIDestroyItem::OnPress() {
    if (engine::Input::TouchCount() > 1) return;
    // Noted before anything is picked: it tells whether the tool was already on when this press
    // began.
    _isSecondPress = IsOn();
    if (IsOn()) return;
    BrekGamePlayManager::Instance()->GamePlayTopUI()->UpdateDestroyTowerDataForSpawn(this);
    OnSelectDestroyTower();
}

void TopUIDestroyItem::OnSelectDestroyTower() {
    BrekGamePlayManager::Instance()->GamePlayTopUI()->Hold().Pick(HeldItem::RemovalTool);
    BrekAudioManager::Instance()->PlaySfx(AudioName::Button);
    selectImg->SetActive(true);
}

void TopUIDestroyItem::OnDeSelectDestroyTower() {
    BrekGamePlayManager::Instance()->GamePlayTopUI()->ReturnRemovalTool();
    selectImg->SetActive(false);
}

// Puts the tool back, runs the action, then locks the button. The action is called unchecked, so
// it must be set.
void TopUIDestroyItem::StartCoolDownAnimation(const Action& action) {
    OnDeSelectDestroyTower();
    action();
    _coolingDown = true;
    coolDownImg->fillAmount = 0;
    coolDownImg->GetNode()->SetActive(true);
    // rechargeSpeed serves as a duration: 10 fills the picture from 0 to 1 in ten seconds, and a
    // larger value means a longer wait.
    engine::TweenFill(coolDownImg, 1, data.rechargeSpeed).SetEase(engine::Ease::Linear).OnComplete(this, [this] {
        _coolingDown = false;
        coolDownImg->GetNode()->SetActive(false);
    });
}

}  // namespace game
