/*
 * Each path ends in Request, which tells the main menu to check again what may take the screen.
 * The calls differ in how long they wait first. After a purchase the answer may still be up when
 * the wait ends, so its hiding starts the same wait anew, until neither answer popup is found.
 */
#include "menus/main_menu/menu_tutorial_handoff.h"

#include "engine/time/timer.h"
#include "engine/widgets/popup.h"
#include "menus/main_menu/menu_stage_gate.h"
#include "ui/messages.h"

namespace game::MenuTutorialHandoff {
namespace {

using BrekConstant::Popup;

void RequestAfter(float seconds) {
    engine::DelayedCall(Owner::WholeRun(), seconds, Request);
}

// If a message follows the shop's confirmation, closing the confirmation starts another 0.35 s
// wait, whose check then finds the message and waits for that too.
void RequestUnlessAnswerIsUp() {
    for (Popup id : {Popup::PopupShopConfirm, Popup::PopupMessage}) {
        if (engine::Popup* answer = MenuStageGate::PopupOnScreen(id)) {
            // A popup is destroyed once it has hidden, so this is heard only once.
            answer->onHidden.Subscribe(answer, [] { RequestAfterPurchaseAnswered(); });
            return;
        }
    }
    Request();
}

}  // namespace

void Request() {
    engine::SendMessage(MenuMessage::kCheckTutorial, BrekConstant::UIView::MainMenu);
}
void RequestAfterRewardPopupClosed() {
    RequestAfter(PopupCloseSettleSeconds);
}
void RequestAfterPromotionPopupClosed() {
    RequestAfter(PopupCloseSettleSeconds);
}
void RequestAfterReferralPromptDismissed() {
    RequestAfter(PopupCloseSettleSeconds);
}
void RequestAfterMenuTutorialEnded() {
    RequestAfter(TutorialEndSettleSeconds);
}

void RequestAfterPurchaseAnswered() {
    engine::DelayedCall(Owner::WholeRun(), PopupCloseSettleSeconds, RequestUnlessAnswerIsUp);
}

}  // namespace game::MenuTutorialHandoff
