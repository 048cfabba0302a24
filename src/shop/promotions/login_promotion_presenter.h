// Shows the offer that greets a player after signing in. With no promotions yet, none is ever pending.
#pragma once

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

namespace LoginPromotionPass {
constexpr bool MustWait(bool veilUp, bool purchaseAwaitingAnswer) {
    return veilUp || purchaseAwaitingAnswer;
}
}  // namespace LoginPromotionPass

}  // namespace game
