// The rewards that the back end pays at sign-in (the day's reward and the welcome-back reward) are in the balances
// of its reply already. The top bar leaves them out until the player is shown them, so that the counters rise when
// the reward is revealed, not behind its popup.
#pragma once

#include <array>
#include <optional>

#include "core/player/user_property.h"

namespace game {

class BrekUserData;

namespace HeldRewards {

enum class Kind { Daily, WelcomeBack };

// Flower, nectar, genes, amber and energy of each kind, as the top bar counts them.
using Held = std::array<std::array<int, 5>, 2>;

// The balances for the top bar once a popup has shown the reward of its kind.
struct Revealed {
    Kind kind = Kind::Daily;
    UserProperty balances;
};

// At sign-in: takes the rewards still to be shown out of the balances in memory, and keeps them.
void HoldBack(BrekUserData& user);
// The balances in memory with that reward put back, for when the player is shown it; none when none is held. It is
// held until the answer reaches the player's state, through EconomyApplier::ApplyRevealed, which lets it go.
std::optional<UserProperty> WithHeld(Kind kind);
// The player has been shown that reward: it is held no more.
void LetGo(Kind kind);
// The back end's balances have come again: they hold everything, so nothing is owed to the top bar any more.
void Forget();
// What is held still, and holding it again: balances that a reveal brought leave out the other popup's reward.
Held Still();
void HoldAgain(const Held& still);

}  // namespace HeldRewards
}  // namespace game
