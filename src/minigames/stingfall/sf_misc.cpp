/*
 * Drives small timed and following behaviours from the frame loop, and fetches a template once at
 * the start. Both blinking components show their target again when disabled, so none is left
 * hidden in mid-blink. AutoDissapear does nothing until StartDisappearing is called, and each
 * enabling resets it to that waiting state.
 */
#include "minigames/stingfall/sf_misc.h"

#include "base/log.h"
#include "engine/scene/register.h"
#include "engine/time/clock.h"
#include "platform/ports.h"

namespace game::stingfall {

REGISTER_COMPONENT(BlinkGameObject);
REGISTER_COMPONENT(AutoDissapear);
REGISTER_COMPONENT(ParallaxBackground);
REGISTER_COMPONENT(SFPrefabLoader);

void BlinkGameObject::OnDisable() {
    if (target) target->SetActive(true);
}

void BlinkGameObject::Update() {
    if ((_count += engine::DeltaTime()) < BlinkInterval) return;
    _count = 0;
    if (target) target->SetActive(!target->IsActiveSelf());
}

void AutoDissapear::OnEnable() {
    _target = GetNode()->Parent() ? GetNode()->Parent()->Find("Agent/Render") : nullptr;
    _counting = false;
    _count = _blinkCount = 0;
}

void AutoDissapear::OnDisable() {
    _counting = false;
    if (_target) _target->SetActive(true);
}

void AutoDissapear::StartDisappearing() {
    _counting = true;
    _count = 0;
}

void AutoDissapear::Update() {
    if (!_counting) return;
    const float dt = engine::DeltaTime();
    // With a liveTime of 6, blinking starts once _count reaches 4.
    if (_target && liveTime - _count <= 2) {
        if ((_blinkCount += dt) >= blinkInterval) {
            _blinkCount = 0;
            _target->SetActive(!_target->IsActiveSelf());
        }
    }
    if ((_count += dt) >= liveTime) {
        _counting = false;
        if (Node* parent = GetNode()->Parent()) parent->SetActive(false);
    }
}

void ParallaxBackground::Start() {
    _start = GetNode()->Position();
}

void ParallaxBackground::LateUpdate() {
    if (!target) return;
    // Measured from the target's absolute x: at x 20 and a scaleSpeed of 0.1 the layer sits 2
    // units right of its start. Its height never changes.
    GetNode()->SetPosition({_start.x + target->Position().x * scaleSpeed, _start.y});
}

// ---- Template preloader ----

void SFPrefabLoader::Start() {
    loadHandle.reset();  // a later start lets the earlier load go
    loadHandle = platform::Use<platform::BundlePort>().Download(prefabName);
    // Passed by value, so the routine keeps its own request even if a later start replaces
    // loadHandle.
    Run(WaitForLoad(loadHandle));
}

engine::Routine SFPrefabLoader::WaitForLoad(platform::BundlePort::Request load) {
    while (!load->isDone) co_await engine::NextFrame();
    if (!load->succeeded) base::LogError("[SFPrefabLoader] {} could not be loaded: {}", prefabName, load->error);
}

}  // namespace game::stingfall
