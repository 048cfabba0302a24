// The day's check-in as the main menu hears it: what set it off, and what it found. The device counts the player's
// days and begins a new one at the first check-in of a UTC day; the back end counts them at the sign-in.
#pragma once

#include <optional>

#include "base/named_enum.h"
#include "core/player/user_property.h"

namespace game {

// What ran the check-in. The day's reward may show now on the main menu's arrival, after a skipped menu tutorial and
// when the tree's growth has ended; the sign-in and the start of the growth hold it back.
NAMED_ENUM(PendingCheckinTrigger, MainMenuArrival, TreeAnimationStartPressed, MenuTutorialSkipped,
           TreeAnimationCompleted, Login);

struct DayCheckIn {
    bool dayTurned = false;      // a new day was begun by this check-in
    bool rewardOwedNow = false;  // today's reward waits, and its popup may show now
    // A reward left waiting from an earlier day was paid now, with no popup: the balances after it, for the top bar.
    std::optional<UserProperty> settled;
};

}  // namespace game
