/*
 * Turns the engine's scene loads into the events of a boot, and counts the boots as the logo scene
 * loads.
 */
#include "boot/boot_scenes.h"

#include "base/global.h"
#include "boot/logic/boot_rules.h"
#include "core/constants.h"
#include "engine/scene/scenes.h"

namespace game {

using BrekConstant::SCENE_LOGIN;
using BrekConstant::SCENE_LOGO;

BootSceneEvents::BootSceneEvents() {
    engine::Scenes().onPreparing.Subscribe(this, [this](const std::string& scene, std::vector<Action>&) {
        if (scene == SCENE_LOGIN) onLoginLoading.Raise();
    });
    engine::Scenes().onLoaded.Subscribe(this, [this](const std::string& scene) {
        if (BootSceneRule::EndsBoot(scene, SCENE_LOGO, SCENE_LOGIN)) return onOtherLoaded.Raise(scene);
        if (scene == SCENE_LOGIN) return onLoginLoaded.Raise();
        // Reached when the scene neither ends the boot nor is the login scene. The first boot is
        // number 1.
        ++boots;
        onLogoLoaded.Raise();
    });
}

BootSceneEvents& BootScenes() {
    return base::Global<BootSceneEvents>();
}

}  // namespace game
