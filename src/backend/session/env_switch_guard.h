// Sessions and saves belong to one back end. When the game starts against another than last time, they must go.
#pragma once

#include <string>

#include "base/event.h"

namespace game::EnvSwitchGuard {

std::string CurrentEnvironment();

// Decides and applies what is due, once a run. A failure is logged, and the next launch decides again.
void RunOnce();

void ApplyAuthReset();  // every token goes; accounts and saves stay
void ApplyFullWipe();   // they go too

// Raised by a full wipe, for what keeps the old back end's answers in memory (the leaderboard).
base::Event<>& OnFullWipe();

}  // namespace game::EnvSwitchGuard
