// Where a lesson's words stand: where the lesson puts them, unless they would cover what the lesson points at, which
// the player must see to do what the words say. They then move the least way that clears all of it and keeps them on
// the screen; a screen too small for that leaves them as they were.
#pragma once

#include <span>

#include "base/math.h"

namespace game::WordsPlacement {

// How far apart the words and what they clear stand, in the screen's units.
inline constexpr float kGap = 16;

// The move, in the screen's units, that takes `words` off every one of `aimedAt` and keeps them within `screen`.
base::Vec2 ClearOf(const base::Rect& words, std::span<const base::Rect> aimedAt, const base::Rect& screen,
                   float gap = kGap);

}  // namespace game::WordsPlacement
