// Shows the offer that greets a player after signing in. With no promotions yet, none is ever pending.
#pragma once

#include <cstdint>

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
// A store purchase of this login holds the menu's popups while the store has it (unless its payment is deferred), and
// while the back end's answer is awaited.
constexpr bool LivePurchaseHolds(bool storeCallWaiting, bool storeDeferred, std::int64_t storeCallLogin,
                                 bool answerAwaited, std::int64_t answerLogin, std::int64_t login) {
    return (storeCallWaiting && !storeDeferred && storeCallLogin == login) || (answerAwaited && answerLogin == login);
}
}  // namespace LoginPromotionPass

}  // namespace game
