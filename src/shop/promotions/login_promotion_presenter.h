// Shows the offer that greets a player after signing in: the seasonal face of a running shop event, then on a later
// turn of the main menu the first-purchase bonus. The main menu asks whether a face is pending and lets it show when
// nothing else holds the screen; the popup then counts as holding it until it closes.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/types.h"
#include "shop/logic/login_promotion_rules.h"

namespace game::LoginPromotionPresenter {

inline constexpr std::string_view Tag = "[ShopPromotion] ";
inline constexpr int OpeningFrames = 3;

bool IsPending();
// From the frame on which the popup opened to OpeningFrames frames after it.
bool IsOpening();
bool HoldsTheScreen();
// True when a popup is now held. With `stageBlocked` nothing is tried and the same face waits for the next call.
bool TryShow(bool stageBlocked);

// The menu hands this in at start: what runs once the popup has closed, so that the next face gets its turn.
void SetAfterPopupClosed(Action action);

// The parts that the popup's actions call.
LoginPromotionDecision DecideFace(LoginPromotionSnapshot& snapshot, LoginPromotionKind face);
void GoToShop(PromotionShopTab tab);
void OnPopupClosed();

}  // namespace game::LoginPromotionPresenter
