// Gives the screen back to the main menu once something that covered it has gone, so that a tutorial, the promotion or
// the world map can have its turn.
#pragma once

namespace game::MenuTutorialHandoff {

inline constexpr float PopupCloseSettleSeconds = 0.35f;  // real time
inline constexpr float TutorialEndSettleSeconds = 0.35f;

void Request();  // at once; the others let the screen settle first
void RequestAfterRewardPopupClosed();
void RequestAfterPromotionPopupClosed();
void RequestAfterReferralPromptDismissed();
void RequestAfterMenuTutorialEnded();
void RequestAfterPurchaseAnswered();  // and waits until the player has closed the answer

}  // namespace game::MenuTutorialHandoff
