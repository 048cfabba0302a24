#include "app/ports.h"

#include "platform/ports.h"

namespace game {

void ProvideDesktopPorts() {}

}  // namespace game
