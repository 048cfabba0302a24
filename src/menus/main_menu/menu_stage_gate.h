// Looks at what is on the screen, and says whether one of the main menu's stages may take it now.
#pragma once

#include "core/constants.h"
#include "core/tutorials/logic/menu_stage_priority_rule.h"
#include "engine/types.h"

namespace engine {
class Popup;
}

namespace game::MenuStageGate {

bool IsBlocked(MenuStage stage);
bool RewardPopupOnScreen();
bool LoadingVeilUp();
bool LivePurchaseAwaitingAnswer();
engine::Popup* PopupOnScreen(BrekConstant::Popup id);  // null unless it is shown or on its way in

// Shows a reward's popup on a later frame, once no loading veil is up: the menu opens under one for a moment, and a
// popup that opened beneath it would play its show unseen, with "Loading" over it. Meanwhile the popup counts as on the
// screen, so that nothing of a later stage takes it.
void ShowRewardPopupAfterTheVeil(Owner owner, Action show);

}  // namespace game::MenuStageGate
