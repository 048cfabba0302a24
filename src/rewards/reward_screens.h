// The small things that all the reward screens do alike.
#pragma once

#include <string_view>

#include "core/constants.h"

namespace engine {
class Label;
}

namespace game::RewardScreens {

// Light haptic feedback and the reward's jingle.
void Celebrate();
inline constexpr float kCelebrationDelaySeconds = 0.1f;  // for a panel to have appeared

// A currency by the name that the back end gives it, in the player's language when the game knows it.
void ShowCurrencyName(engine::Label& label, std::string_view currencyName);
void OpenShop(BrekConstant::CurrencyType currency);

// A message with one button. Both are text keys.
void ShowMessage(std::string_view titleKey, std::string_view messageKey);
// Lifts the loading veil and says that the back end did not answer.
void ReportNoResponse();
// Lifts the veil and says why a screen's records did not come: where the device keeps the books, its save could not be
// read; otherwise the back end did not answer.
void ReportNotLoaded();

// A screen that covers the main menu stills the figures on it.
void SetMenuDecorations(bool on);
// What the back button of such a screen does besides closing it.
void ReturnToMenu();

}  // namespace game::RewardScreens
