/*
 * Registers both reward cells and fills in the reveal one, skipping whichever part it lacks.
 */
#include "ui/widgets/reward_item.h"

#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(RewardItem);
REGISTER_COMPONENT(RewardRevealItem);

void RewardRevealItem::Set(engine::Picture icon, int amount) {
    if (_icon) _icon->picture = icon;
    if (_amount) _amount->SetText(fmt::format("x{}", amount));
}

}  // namespace game
