// The system's picture over the starting game. The logo releases it once drawn; failing that, the fourth frame does.
#pragma once

#include <string_view>

namespace game::AndroidLaunchCover {

bool Released();
bool IsGone();  // also when the system cannot be asked, so that nothing waits for it
void Release(std::string_view reason);

}  // namespace game::AndroidLaunchCover
