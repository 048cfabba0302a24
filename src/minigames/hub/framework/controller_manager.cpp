/*
 * Once a frame, compares the names of the joysticks now present with the list kept from the last
 * look, and shows a message for each new name or when the list has run empty. The looking starts
 * only once a panel host exists, since a message without one is dropped. One instance holds the
 * global slot, and a second one destroys itself on waking.
 */
#include "minigames/hub/framework/controller_manager.h"

#include <algorithm>

#include "base/global.h"
#include "core/text/texts.h"
#include "engine/input/input.h"
#include "engine/scene/register.h"
#include "minigames/hub/framework/panel_host.h"
#include "rewards/ads/ads_manager.h"

namespace game::minigame {

REGISTER_COMPONENT(ControllerManager);

namespace {

struct Current {
    Ref<ControllerManager> instance;
};

// Entries with an empty name are left out, so they never count as a connected controller.
std::vector<std::string> NamedJoysticks() {
    std::vector<std::string> names = engine::Input::JoystickNames();
    std::erase_if(names, [](const std::string& name) { return name.empty(); });
    return names;
}

void ShowMessage(const std::string& text) {
    if (auto* host = UIManager::Instance()) host->ShowPanel(ControllerManager::kMessagePanel, text);
}

}  // namespace

ControllerManager* ControllerManager::Instance() {
    return base::Global<Current>().instance.Get();
}

void ControllerManager::OnCreate() {
    if (Instance() && Instance() != this) {
        SetEnabled(false);
        GetNode()->Destroy();
        return;
    }
    base::Global<Current>().instance = this;
}

void ControllerManager::OnDestroy() {
    // A discarded duplicate comes through here too and must not clear the slot of the instance
    // that stays.
    if (Instance() == this) base::Global<Current>().instance = nullptr;
}

void ControllerManager::Start() {
    if (Instance() != this) return;
    if (auto* ads = BrekAdsManager::Instance()) ads->UpdateTimeToShowInterstitialAds(1);
    connectedControllers.clear();
    Run(WatchOnceTheHostIsUp());
}

engine::Routine ControllerManager::WatchOnceTheHostIsUp() {
    while (!UIManager::Instance()) co_await engine::NextFrame();
    co_await engine::NextFrame();
    // The kept list is still empty here, so a controller plugged in before the scene began is
    // announced as well.
    UpdateControllers(NamedJoysticks());
    _watching = true;
}

void ControllerManager::Update() {
    if (!_watching) return;
    const std::vector<std::string> names = NamedJoysticks();
    // The size alone would miss a swap: from {A} to {B} both lists hold one name, but B is not in
    // the old one.
    const bool changed =
        names.size() != connectedControllers.size() || std::ranges::any_of(names, [this](const std::string& name) {
            return std::ranges::find(connectedControllers, name) == connectedControllers.end();
        });
    if (changed) UpdateControllers(names);
}

void ControllerManager::UpdateControllers(const std::vector<std::string>& names) {
    const std::vector<std::string> before = std::exchange(connectedControllers, names);
    for (const std::string& name : connectedControllers) {
        if (std::ranges::find(before, name) != before.end()) continue;
        ShowMessage(connectedKey.empty() ? "Controller connected: " + name + "." : Tr(connectedKey, name));
        hasConnectedBefore = true;
    }
    // Without the flag, a first look that finds no controller would report a disconnection. Going
    // from two controllers to one shows nothing.
    if (connectedControllers.empty() && hasConnectedBefore) {
        ShowMessage(disconnectedKey.empty() ? "Controller disconnected." : Tr(disconnectedKey));
    }
}

}  // namespace game::minigame
