// The rewards that the back end pays at sign-in (the day's reward and the welcome-back reward) are in the balances
// of its reply already. The top bar leaves them out until the player is shown them, so that the counters rise when
// the reward is revealed, not behind its popup.
#pragma once

namespace game {

class BrekUserData;

namespace HeldRewards {

enum class Kind { Daily, WelcomeBack };

// At sign-in: takes the rewards still to be shown out of the balances in memory, and keeps them.
void HoldBack(BrekUserData& user);
// When the player is shown that reward: puts it back into the balances and the top bar. Nothing when none is held.
void Reveal(Kind kind);
// The back end's balances have come again: they hold everything, so nothing is owed to the top bar any more.
void Forget();

}  // namespace HeldRewards
}  // namespace game
