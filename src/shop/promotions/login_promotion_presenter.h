// Shows the offer that greets a player after signing in. With no promotions yet, none is ever pending.
#pragma once

#include "shop/logic/login_promotion_rules.h"

namespace game {

namespace LoginPromotionPresenter {
inline bool IsPending() {
    return false;
}
inline bool IsOpening() {
    return false;
}
inline bool HoldsTheScreen() {
    return false;
}
inline bool TryShow(bool /*held*/) {
    return false;
}  // true when it has opened
}  // namespace LoginPromotionPresenter

}  // namespace game
