// Runs the boot's deferred work on the next frame, whatever becomes of the scenes meanwhile.
#pragma once

#include "base/event.h"

namespace game::NextFrameDriver {

bool Post(base::Action callback);  // false for none, and once the game is quitting

}  // namespace game::NextFrameDriver
