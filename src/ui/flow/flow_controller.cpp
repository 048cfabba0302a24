/*
 * Turns the listed routes into signal subscriptions and timers, and keeps the screens taking
 * turns. OnCreate connects the signals and watches the screens, Start sets the timers going, and
 * both kinds of route end in Follow. The exchange of screens hangs on the views' own events, so it
 * also works for a screen that was shown without a route.
 */
#include "ui/flow/flow_controller.h"

#include "base/strings.h"
#include "engine/scene/register.h"
#include "engine/scene/signals.h"
#include "ui/scenes/scene_manager.h"

namespace game {
namespace {

bool IsOnScreen(const Ref<engine::View>& view) {
    return view && (view->IsVisible() || view->IsShowing());
}

}  // namespace

REGISTER_COMPONENT(FlowController);

void FlowController::OnCreate() {
    for (const FlowRoute& route : _routes) {
        if (route.signal.empty()) continue;
        // "MainMenu/PortalGallery" gives the category and the name; at() throws if there is no
        // second part.
        const std::vector<std::string> address = base::Split(route.signal, '/');
        engine::SignalStream(address.at(0), address.at(1)).Subscribe(this, [this, route] { Follow(route); });
    }
    for (const Ref<engine::View>& screen : _screens) {
        screen->onShow.Subscribe(this, [this, screen] { _wanted = screen; });
        screen->onVisible.Subscribe(this, [this, screen] {
            // If Gallery begins to show while MainMenu is still coming in, MainMenu's arrival must
            // not hide it. Gallery's own arrival then hides MainMenu.
            if (!_wanted || _wanted == screen) HideScreensBut(screen.Get());
        });
        screen->onHide.Subscribe(this, [this, screen] { FallBackToFirstScreen(screen.Get()); });
    }
}

void FlowController::Start() {
    for (const FlowRoute& route : _routes) {
        if (route.after) Run(FollowInTime(route));
    }
    onStarted.Raise();
}

// Holds its own copy of the route for as long as it waits.
engine::Routine FlowController::FollowInTime(FlowRoute route) {
    co_await engine::RealSeconds(*route.after);
    while (timersHeld) co_await engine::NextFrame();
    Follow(route);
}

void FlowController::Follow(const FlowRoute& route) {
    if (route.show) Show(*route.show);
    if (route.hide) route.hide->Hide();
    // The first load sets the flag and later ones are ignored; a route without a load leaves it as
    // it is.
    if (!route.load.empty() && !std::exchange(_isLeaving, true))
        BrekSceneManager::Instance()->LoadSceneSingle(route.load);
}

// A screen fades in over the one before, or is there at once under it, so that nothing bare shows in between.
void FlowController::Show(engine::View& view) {
    const auto place = std::ranges::find(_screens, Ref(&view));
    if (place == _screens.end()) return view.Show();
    if (view.IsVisible()) return HideScreensBut(&view);
    // Only screens drawn later can cover this one. With MainMenu listed before Gallery, going back
    // to MainMenu puts it there at once beneath Gallery, while Gallery fades in over MainMenu.
    std::any_of(place + 1, _screens.end(), IsOnScreen) ? view.InstantShow() : view.Show();
}

void FlowController::HideScreensBut(const engine::View* screen) {
    for (const Ref<engine::View>& other : _screens) {
        if (other.Get() != screen && IsOnScreen(other)) other->Hide();
    }
}

void FlowController::FallBackToFirstScreen(const engine::View* closed) {
    // There is a first element, since only the onHide of a listed screen leads here. Closing the
    // first screen itself brings nothing back.
    const Ref<engine::View>& first = _screens.front();
    if (first && first.Get() != closed && std::ranges::none_of(_screens, IsOnScreen)) first->InstantShow();
}

}  // namespace game
