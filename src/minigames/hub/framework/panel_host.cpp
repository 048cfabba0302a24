/*
 * Finds panels among the host's direct children by name, gives them their record and switches
 * their nodes on and off. No list of panels is kept: each call searches again, so a child added
 * later is found too. The camera is made in `OnCreate` and stacked in `Start`, and the current
 * host is kept in global storage, not in the scene.
 */
#include "minigames/hub/framework/panel_host.h"

#include <stdexcept>

#include "base/global.h"
#include "base/log.h"
#include "engine/scene/register.h"

namespace game::minigame {

REGISTER_COMPONENT(UIManager);

namespace {

struct Current {
    Ref<UIManager> instance;
};

}  // namespace

UIManager* UIManager::Instance() {
    return base::Global<Current>().instance.Get();
}

void UIManager::OnCreate() {
    // The first host keeps the place; a later one leaves it alone, and `OnDestroy` clears it only
    // for its holder.
    if (!Instance()) base::Global<Current>().instance = this;
    Node* node = Node::Create("UICamera", GetNode());
    _uiCamera = node->Add<engine::Camera>();
    _uiCamera->overlay = true;
}

// Every camera of the scene is awake by now.
void UIManager::Start() {
    // "CP" gives "CP-UIManager"; an empty `game` gives plain "UIManager".
    const std::string place = (game.empty() ? "" : game + "-") + "UIManager";
    try {
        engine::Camera* main = engine::Camera::Main();
        // Caught just below, so a scene without a main camera costs a log line and not the start
        // of the host.
        if (!main) throw std::runtime_error("the scene has no main camera");
        main->AddToStack(*_uiCamera);
    } catch (const std::exception& error) {
        base::LogError("{}: {}", place, error.what());
    }
}

void UIManager::OnDestroy() {
    if (Instance() == this) base::Global<Current>().instance = nullptr;
}

Node* UIManager::Panel(std::string_view id) const {
    for (Node* child : GetNode()->Children()) {
        if (child->Name() == id) return child;
    }
    return nullptr;
}

Node* UIManager::ShowPanel(std::string_view id, const std::any& properties) {
    Node* panel = Panel(id);
    if (!panel) {
        base::LogError("No panel {} in {}", id, GetNode()->Path());
        return nullptr;
    }
    // Without a record the panel keeps the one from its last showing.
    if (properties.has_value()) {
        // The search also returns components of nested nodes, so the node test keeps the record to
        // the panel's own. They get it before activation, as their `OnEnable` may use it.
        for (MiniGamePanel* taker : panel->GetAllInChildren<MiniGamePanel>(true)) {
            if (taker->GetNode() == panel) taker->OnProperties(properties);
        }
    }
    panel->SetActive(true);
    panel->SetAsLastSibling();  // over the others
    return panel;
}

void UIManager::HidePanel(std::string_view id) {
    if (Node* panel = Panel(id)) panel->SetActive(false);
}

bool UIManager::IsShown(std::string_view id) const {
    const Node* panel = Panel(id);
    return panel && panel->IsActiveSelf();
}

}  // namespace game::minigame
