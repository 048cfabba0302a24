/*
 * Compares the player's balance with a price, offering the shop when it falls short, and plays the
 * feedback for a purchase; neither function spends anything.
 */
#include "progression/widgets/checkout.h"

#include "core/audio/audio_manager.h"
#include "core/audio/haptic_feedback_controller.h"
#include "offline/currency/currency_service.h"
#include "ui/popups/popup_manager.h"

namespace game {

bool CanPayOrOfferShop(BrekConstant::CurrencyType currency, std::int64_t price) {
    // A balance equal to the price is enough.
    if (CurrencyService::GetCurrent(currency) >= price) return true;
    BrekPopupManager::Instance()->ShowPopUpOfferBuyResource(currency);
    return false;
}

void CelebratePurchase() {
    HapticFeedbackController::Instance()->PlayLightVibration();
    BrekAudioManager::Instance()->PlaySfx(AudioName::Reward);
}

}  // namespace game
