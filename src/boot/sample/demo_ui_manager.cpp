/*
 * Looks up views and popups by name in the lists wired into it. A view call acts on the first
 * match, a popup call on every match, and a popup name with no match does nothing. currentView
 * follows the last view shown and is not reset by hiding.
 */
#include "boot/sample/demo_ui_manager.h"

#include "base/log.h"
#include "base/progress_log.h"
#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(BrekDemoUIManager);

BrekUIView* BrekDemoUIManager::Find(Constant::ViewName name) const {
    const auto found = std::ranges::find(views, name, &BrekUIView::viewName);
    return found == views.end() ? nullptr : found->Get();
}

void BrekDemoUIManager::ShowView(Constant::ViewName name) {
    base::LogProgressAtErrorLevel("Show view :{}", base::EnumName(name));
    BrekUIView* view = Find(name);
    // Leaving here keeps currentView on the last view that was found.
    if (!view) return base::LogError("Can't find view: {}", base::EnumName(name));
    view->Show();
    currentView = name;
}

void BrekDemoUIManager::HideView(Constant::ViewName name) {
    if (BrekUIView* view = Find(name)) view->Hide();
}

// A name with no view logs the error and still hides the others.
void BrekDemoUIManager::HideAllViewExcept(Constant::ViewName name) {
    ShowView(name);
    for (const auto& view : views) {
        if (view->viewName != name) view->Hide();
    }
}

void BrekDemoUIManager::ShowPopup(Constant::PopupName name) {
    for (const auto& popup : popups) {
        if (popup->popupName == name) popup->Show();
    }
}

void BrekDemoUIManager::HidePopup(Constant::PopupName name) {
    for (const auto& popup : popups) {
        if (popup->popupName == name) popup->Hide();
    }
}

}  // namespace game
