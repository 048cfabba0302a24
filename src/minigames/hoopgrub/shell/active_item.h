// The item the player has just chosen in the inventory, as the scene's message "OnApplyActiveItem" carries it: the
// thrower dresses in an outfit, the ball takes its skin, the court its background and the run its music.
#pragma once

#include <string>
#include <string_view>

#include "core/config/hoopgrub_tables.h"

namespace game::hoopgrub {

inline constexpr std::string_view kOnApplyActiveItem = "OnApplyActiveItem";

struct ActiveItem {
    HoopgrubItemType itemType{};
    std::string skinName;  // a skin, the background's name or the music track's name
};

}  // namespace game::hoopgrub
