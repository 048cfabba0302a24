// What the menu tutorial steps share: where the screens are, and the first launch's way straight into level 1.
#pragma once

#include "core/constants.h"
#include "core/tutorials/menu/tutorial_menu.h"

namespace engine {
class Button;
class Popup;
}  // namespace engine

namespace game {

class MainMenuView;

namespace MenuSteps {

bool IsViewOnScreen(BrekConstant::UIView view);
MainMenuView* VisibleMainMenu();  // null unless the main menu is shown
bool IsMainMenuSceneActive();
engine::Popup* ShownPopup(BrekConstant::Popup id);  // null unless it is up or on its way
void RaiseShopCanvas(MainMenuView* view, bool raised);
// A press that the control would take from a finger: active, usable, and not in the middle of a press.
bool CanPress(const engine::Button* button);

// Over the story-mode button: a press starts the level at once and ends the chain. Only a chain of level 1 has it.
void ShowFirstTutorialStartButtonOverlay(BrekTutorialMenuData& step, TutorialMenu& tutorial, MainMenuView* view,
                                         int levelToStart, Action afterStart = {});
bool TryStartFirstTutorialGameplay(BrekTutorialMenuData& step, TutorialMenu& tutorial, MainMenuView* view,
                                   int levelToStart);

}  // namespace MenuSteps
}  // namespace game
