#include "engine/scene/register.h"

namespace game {

// Marks a node that holds holiday decoration. When the holidays are is in ConfigEvents.
class ConfigHolidays : public engine::Component {};

REGISTER_COMPONENT(ConfigHolidays);

}  // namespace game
