/*
 * Runs one alpha ramp up and one down in a routine that starts whenever the panel is enabled.
 * `OnProperties` stores the record before the panel is activated, so the routine reads the new
 * duration and action. The action is moved out of the record before it is called, so one record
 * runs it at most once.
 */
#include "minigames/hub/framework/panel_flash.h"

#include <algorithm>

#include "engine/scene/register.h"
#include "engine/time/clock.h"

namespace game::minigame {

REGISTER_COMPONENT(PanelFlash);

// A flash asked for while another runs first gives the running one its peak, then starts again with the new one.
void PanelFlash::OnProperties(const std::any& properties) {
    const auto* param = std::any_cast<Param>(&properties);
    if (!param) return;
    const bool running = GetNode()->IsActive();
    if (Action pending = std::exchange(_param.peakCallback, {}); pending && running) pending();
    _param = *param;
    // An already active panel is restarted by hand; without the stop, two routines would write the
    // same alpha.
    if (running) {
        StopRoutines();
        OnEnable();
    }
}

void PanelFlash::OnEnable() {
    imgFlash->SetAlpha(0);
    Run(Flash());
}

engine::Routine PanelFlash::Flash() {
    // A zero or negative duration skips both loops, so `t / peak` never divides by zero.
    const float peak = std::max(_param.PeakDuration, 0.0f);
    for (float t = 0; t < peak; t += engine::DeltaTime()) {
        imgFlash->SetAlpha(t / peak);
        co_await engine::NextFrame();
    }
    imgFlash->SetAlpha(1);
    if (Action atPeak = std::exchange(_param.peakCallback, {})) atPeak();
    for (float t = 0; t < peak; t += engine::DeltaTime()) {
        imgFlash->SetAlpha(1 - t / peak);
        co_await engine::NextFrame();
    }
    imgFlash->SetAlpha(0);
    Hide();
}

}  // namespace game::minigame
