/*
 * Hands out the GameSettings held by base::Global, by reference.
 */
#include "platform/settings.h"

#include "base/global.h"

namespace platform {

GameSettings& Settings() {
    return base::Global<GameSettings>();
}

}  // namespace platform
