// The end of every sign-in: on to the main menu, for a new player by way of the opening story.
#pragma once

#include "engine/types.h"

namespace game::LoginFinish {

inline constexpr float OpeningFallbackSeconds = 5;  // real time that the story has to appear
inline constexpr char OpeningStoryViewName[] = "Story";

void SendSignal(Owner screen);
bool TryPlayOpeningCinematic(Owner screen);
bool IsOpeningStoryViewVisible();

}  // namespace game::LoginFinish
