/*
 * Registers the loading curtain, whose behaviour is inline in its header.
 */
#include "minigames/hub/framework/panel_loading.h"

#include "engine/scene/register.h"

namespace game::minigame {

REGISTER_COMPONENT(PanelLoading);

}  // namespace game::minigame
