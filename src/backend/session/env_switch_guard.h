// Sessions and saves belong to one back end. When the game starts against another than last time, they must go.
#pragma once

#include <string>

namespace game::EnvSwitchGuard {

std::string CurrentEnvironment();

// Decides and applies what is due, once a run. A failure is logged, and the next launch decides again.
void RunOnce();

void ApplyAuthReset();  // every token goes; accounts and saves stay
void ApplyFullWipe();   // they go too

}  // namespace game::EnvSwitchGuard
