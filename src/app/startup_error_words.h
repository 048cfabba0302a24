// What the dialog says when the game cannot start, in the player's language: the one chosen in the game when its
// preferences can be read, else the system's, else English. It comes before any text is needed elsewhere, so it reads
// the game's texts itself, and says it all in English when they cannot be read.
#pragma once

#include <exception>
#include <string>

#include "app/options.h"

namespace game {

struct StartupErrorWords {
    std::string text;
    std::string button;
};

// Reads the system's language from platform::Device(): probe the machine first.
StartupErrorWords WordStartupError(const LaunchOptions& options, const std::exception& error);

}  // namespace game
