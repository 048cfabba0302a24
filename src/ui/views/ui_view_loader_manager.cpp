/*
 * Looks up a scene's views by name and shows or hides them, animated or at once. Nothing is cached
 * by id: each request searches the list again. ShowView records the view in CurrentView, from
 * which HideCurrentView later works. HideView and HideCurrentView both end with a message to the
 * menu, whether or not there was a view to hide.
 */
#include "ui/views/ui_view_loader_manager.h"

#include "base/log.h"
#include "base/strings.h"
#include "engine/scene/register.h"
#include "ui/messages.h"

namespace game {
namespace {

void Hide(engine::View* view, bool instantly) {
    if (view) instantly ? view->InstantHide() : view->Hide();
}

}  // namespace

REGISTER_COMPONENT(BrekUIViewLoaderManager);

engine::View* BrekUIViewLoaderManager::GetView(Id id) const {
    for (const Ref<engine::View>& view : views) {
        if (view && base::ContainsIgnoreCase(view->Name(), base::EnumName(id))) return view.Get();
    }
    return nullptr;
}

bool BrekUIViewLoaderManager::IsUIViewActive(Id id) const {
    const engine::View* view = GetView(id);
    return view && view->IsVisible();
}

bool BrekUIViewLoaderManager::IsUIViewOnScreen(Id id) const {
    const engine::View* view = GetView(id);
    return view && (view->IsVisible() || view->IsShowing());
}

void BrekUIViewLoaderManager::ShowView(Id id, bool isInstantShow, const Action& callback) {
    engine::View* view = GetView(id);
    // A missing view leaves CurrentView as it was and the callback uncalled, unlike HideView,
    // which calls its own regardless.
    if (!view) return base::LogError("Can't find view: {}", base::EnumName(id));
    isInstantShow ? view->InstantShow() : view->Show();
    CurrentView = view;
    if (callback) callback();
}

void BrekUIViewLoaderManager::HideView(Id id, bool isInstantHide, const Action& callback) {
    Hide(GetView(id), isInstantHide);
    if (callback) callback();
    NotifyMainMenuMayBeVisible(id);
}

void BrekUIViewLoaderManager::HideCurrentView(bool isInstantHide) {
    Hide(CurrentView.Get(), isInstantHide);
    NotifyMainMenuMayBeVisible();
}

void BrekUIViewLoaderManager::HideAllViewExcept(Id id, bool isInstantHide) {
    ShowView(id);
    for (const Ref<engine::View>& view : views) {
        if (view && !base::EqualsIgnoreCase(view->Name(), base::EnumName(id))) Hide(view.Get(), isInstantHide);
    }
}

void BrekUIViewLoaderManager::NotifyMainMenuMayBeVisible(std::optional<Id> hidden) {
    // An empty optional equals no id, so HideCurrentView, which passes none, takes the second
    // branch.
    if (hidden == Id::DailyRewards || hidden == Id::WelcomeBack) {
        MenuMessage::SendSoon(MenuMessage::kCheckTutorial, Id::MainMenu);
    } else {
        MenuMessage::SendSoon(MenuMessage::kCheckReward);
    }
}

}  // namespace game
