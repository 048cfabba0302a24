// Gets a spin granted by whoever has the authority. The request does not live in the wheel's popup, which the player
// may close while the back end thinks or the ad runs.
#pragma once

#include <functional>
#include <optional>

#include "core/economy/economy_port.h"
#include "core/player/user_property.h"

namespace game {

using SpinKind = WheelSpin;

struct SpinAnswer {
    bool isGranted = false;
    bool lacksNectar = false;
    int slot = 0;                          // from 1, and unchecked
    std::optional<UserProperty> balances;  // the back end's, with the reward in them

    // Brings the reward into the balances that the player sees.
    void Reveal() const;
};

// Answers once, perhaps before it returns. The wheel's data in the player's state is up to date by then.
void RequestSpin(SpinKind kind, std::function<void(const SpinAnswer&)> onAnswer);

}  // namespace game
