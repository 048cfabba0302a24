// While the device is the authority one can play for long without a session. A feature that does need the back end
// (the leaderboard, a purchase, linking an account) comes here first, and gets one just in time.
// The answers outlive scenes: wrap a callback that captures a screen in base::Owned.
#pragma once

#include <functional>

#include "engine/types.h"

namespace game {

struct LoginV2Response;

namespace GuestOnlineGate {

inline constexpr float SilentMintHardCapSeconds = 12;  // real time

// One of the two runs, perhaps at once. Before an abort the player has been told why.
void EnsureToken(Action onReady, Action onAbort = {});

// For background work, and only for a guest without a session. It shows nothing, and one of the two runs by the cap.
void TryMintGuestTokenSilently(std::function<void(const LoginV2Response&)> onMinted, Action onFailed);

bool IsGuestAccount();

}  // namespace GuestOnlineGate
}  // namespace game
