/*
 * Opens a shell scene and dresses the court behind its windows. The court's look arrives by two
 * routes: Start applies the equipped skins, and messages bring later changes. Both end in Apply,
 * so one set of rules covers them.
 */
#include "minigames/hoopgrub/shell/shell_scene.h"

#include "base/strings.h"
#include "engine/scene/register.h"
#include "engine/scene/signals.h"
#include "minigames/hoopgrub/shell/config_manager.h"
#include "minigames/hoopgrub/shell/login.h"
#include "minigames/hoopgrub/shell/profile_manager.h"
#include "minigames/hoopgrub/shell/shell_window.h"
#include "minigames/hub/framework/tv_back_navigation.h"

namespace game::hoopgrub {

REGISTER_COMPONENT_AS(ShellScene, HGShellScene);
REGISTER_COMPONENT_AS(ShellCourt, HGShellCourt);

void ShellScene::Start() {
    // Comes before the first window, because shell windows add their back handlers to this same
    // manager.
    if (auto* back = minigame::TvBackNavigationManager::Instance()) back->EnterGame(GetNode()->SceneName());
    if (!startWindow.empty()) {
        if (auto* frame = Frame()) frame->ShowPanel(startWindow);
    }
    if (changeSceneAfter >= 0) {
        After(changeSceneAfter, [this] {
            if (auto* logo = GetNode()->GetInChildren<LogoSceneManager>()) logo->OnChangeScene();
        });
    }
}

std::string OutfitSkin(std::string name) {
    if (base::ToLower(name) == "default") name = "Basic";
    // Runs after the line above, so "default" becomes "Basic" and then "Tet" while the event is
    // active. Other outfits keep their name.
    if (name == "Basic" && ConfigManager::Instance()->ConfigEvents().IsEventActive(EventType::TET)) name = "Tet";
    return name;
}

void ShellCourt::OnCreate() {
    engine::MessageStream(kOnApplyActiveItem).Subscribe(this, [this](const engine::Signal& message) {
        // The pointer form of any_cast gives null for another payload type, and such a message is
        // ignored.
        if (const auto* item = std::any_cast<ActiveItem>(&message.value)) Apply(*item);
    });
}

void ShellCourt::Start() {
    for (const ItemType type : {ItemType::OutFit, ItemType::Ball, ItemType::Background}) {
        Apply({type, EquippedSkin(type)});
    }
}

void ShellCourt::Apply(const ActiveItem& item) {
    // An empty name means there is nothing to wear, so the present look stays instead of a picture
    // named just "hg_bg_".
    if (item.skinName.empty()) return;
    switch (item.itemType) {
        case ItemType::OutFit:
            if (thrower) thrower->SetSkin(OutfitSkin(item.skinName));
            break;
        case ItemType::Ball:
            if (ball) ball->SetSkin(item.skinName);
            break;
        case ItemType::Background:
            if (backdrop) backdrop->picture = engine::Picture("hg_bg_" + item.skinName);
            if (foreground) foreground->picture = engine::Picture("hg_fg_" + item.skinName);
            break;
        default: break;
    }
}

}  // namespace game::hoopgrub
