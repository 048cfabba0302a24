// The start-up dialog drawn with the game's own fonts and colours. The system's dialog sets some scripts badly (Thai
// marks stand beside their letters) and lacks the glyphs of others.
#pragma once

#include <optional>

#include "app/startup_error_words.h"
#include "platform/startup_error.h"

namespace game {

// None when the fonts lack a glyph of the words, or they cannot be read.
std::optional<platform::DialogPicture> DrawStartupError(const StartupErrorWords& words);

}  // namespace game
