// Looks at what is on the screen, and says whether one of the main menu's stages may take it now.
#pragma once

#include "core/constants.h"
#include "core/tutorials/logic/menu_stage_priority_rule.h"

namespace engine {
class Popup;
}

namespace game::MenuStageGate {

bool IsBlocked(MenuStage stage);
bool RewardPopupOnScreen();
bool LoadingVeilUp();
bool LivePurchaseAwaitingAnswer();
engine::Popup* PopupOnScreen(BrekConstant::Popup id);  // null unless it is shown or on its way in

}  // namespace game::MenuStageGate
