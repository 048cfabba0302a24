/*
 * Fades the curtain one way each time the panel is enabled, then either loads a scene or runs the
 * callback and hides. The record has to be in place before activation, as `Play` takes the
 * direction and duration from it at its start.
 */
#include "minigames/hub/framework/panel_transition.h"

#include "engine/scene/register.h"
#include "engine/scene/scenes.h"
#include "engine/time/clock.h"

namespace game::minigame {

REGISTER_COMPONENT(PanelTransition);

void PanelTransition::OnProperties(const std::any& properties) {
    if (const auto* given = std::any_cast<Properties>(&properties)) _properties = *given;
}

void PanelTransition::OnEnable() {
    Run(Play());
}

engine::Routine PanelTransition::Play() {
    // Any name but "Show", an empty one included, opens the curtain.
    const bool closing = _properties.animName == "Show";
    const float duration = std::max(_properties.duration, 0.0f);
    for (float t = 0; t < duration; t += engine::DeltaTime()) {
        // With a duration of 0.5, t = 0.1 gives 0.2 when closing and 0.8 when opening.
        curtain->SetAlpha(closing ? t / duration : 1 - t / duration);
        co_await engine::NextFrame();
    }
    curtain->SetAlpha(closing ? 1 : 0);
    // Closing leaves the panel active and opaque, so the curtain still covers the screen while the
    // scene changes.
    if (closing) {
        if (!_properties.sceneName.empty()) engine::LoadScene(_properties.sceneName);
        co_return;
    }
    if (Action done = std::exchange(_properties.callBack, {})) done();
    Hide();
}

}  // namespace game::minigame
