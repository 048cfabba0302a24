/*
 * Answers what is on screen for the menu steps, and carries the shortcut from the first launch
 * into gameplay. The lookups return false or null when a manager is absent, so steps can ask at
 * any time. ShowFirstTutorialStartButtonOverlay puts a press area over the story-mode button; the
 * press goes to TryStartFirstTutorialGameplay, which starts the level and then closes the
 * tutorial's books.
 */
#include "tutorials/menu/menu_step_common.h"

#include "core/player/data_manager.h"
#include "engine/render/canvas.h"
#include "engine/widgets/button.h"
#include "engine/widgets/popup.h"
#include "menus/main_menu/main_menu_view.h"
#include "ui/popups/popup_manager.h"
#include "ui/scenes/scene_manager.h"
#include "ui/views/ui_view_loader_manager.h"

namespace game::MenuSteps {

// Over the overlay, which lies over the screens in view mode, and under the popups.
constexpr int kRaisedShopOrder = TutorialMenu::ViewSortingOrder + 50;

bool IsViewOnScreen(BrekConstant::UIView view) {
    const auto* views = BrekUIViewLoaderManager::Existing();
    return views && views->IsUIViewOnScreen(view);
}

MainMenuView* VisibleMainMenu() {
    return IsViewOnScreen(BrekConstant::UIView::MainMenu) ? MainMenuView::Find() : nullptr;
}

bool IsMainMenuSceneActive() {
    return BrekSceneManager::Instance() && BrekSceneManager::Instance()->IsSceneActive(BrekConstant::SCENE_MAIN_MENU);
}

engine::Popup* ShownPopup(BrekConstant::Popup id) {
    BrekPopupManager* popups = BrekPopupManager::Instance();
    engine::Popup* popup = popups ? popups->GetPopup(id, false) : nullptr;
    return popup && (popup->IsVisible() || popup->IsShowing()) ? popup : nullptr;
}

// Lowering just gives up the override and leaves the old order number in place, which has no
// effect until the canvas is raised again. A null view or canvas is ignored.
void RaiseShopCanvas(MainMenuView* view, bool raised) {
    engine::Canvas* canvas = view ? view->CanvasShop() : nullptr;
    if (!canvas) return;
    canvas->overrideSorting = raised;
    if (raised) canvas->sortingOrder = kRaisedShopOrder;
}

bool CanPress(const engine::Button* button) {
    return button && button->GetNode()->IsActive() && button->CanBeUsed() && !button->IsPressed();
}

void ShowFirstTutorialStartButtonOverlay(BrekTutorialMenuData& step, TutorialMenu& tutorial, MainMenuView* view,
                                         int levelToStart, Action afterStart) {
    if (step.RequiredLevel != TutorialMenu::FirstLaunchLevel || !view || !view->ButtonStoryMode()) return;
    // The step and the tutorial are captured by reference and must outlive the overlay; the view
    // is held through a Ref and tested at the press.
    tutorial.ShowButtonPassthrough(
        view->ButtonStoryMode()->GetNode(), [&step, &tutorial, view = Ref(view), levelToStart, afterStart] {
            if (!view) return;
            if (TryStartFirstTutorialGameplay(step, tutorial, view.Get(), levelToStart) && afterStart) {
                afterStart();
            }
        });
}

bool TryStartFirstTutorialGameplay(BrekTutorialMenuData& step, TutorialMenu& tutorial, MainMenuView* view,
                                   int levelToStart) {
    // Nothing is confirmed, saved or logged unless the menu accepts the start, so after a refusal
    // the step is still active and the player can press again.
    if (!view || !view->TryStartGameplayLevelDirectly(levelToStart)) return false;
    RaiseShopCanvas(view, false);
    tutorial.ConfirmDone(&step);
    tutorial.ToggleButtonSkip(false);
    if (BrekDataManager* data = BrekDataManager::Instance()) {
        data->SaveTutorialProgress(TutorialProgressType::MAIN_MENU, step.RequiredLevel, false);
    }
    TutorialMenu::LogFinished(step.RequiredLevel);
    return true;
}

}  // namespace game::MenuSteps
