#include "minigames/stingfall/sf_misc.h"

#include "base/global.h"
#include "core/text/texts.h"
#include "engine/input/input.h"
#include "engine/scene/register.h"
#include "engine/time/clock.h"
#include "minigames/hub/framework/panel_host.h"
#include "minigames/stingfall/sf_hud.h"
#include "rewards/ads/ads_manager.h"

namespace game::stingfall {

REGISTER_COMPONENT(BlinkGameObject);
REGISTER_COMPONENT(AutoDissapear);
REGISTER_COMPONENT(ParallaxBackground);
REGISTER_COMPONENT(ControllerManager);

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
    GetNode()->SetPosition({_start.x + target->Position().x * scaleSpeed, _start.y});
}

namespace {

struct Watch {
    Ref<ControllerManager> instance;
};

}  // namespace

ControllerManager* ControllerManager::Instance() {
    return base::Global<Watch>().instance.Get();
}

bool ControllerManager::HasController() {
    return engine::Input::IsGamepadConnected();
}

void ControllerManager::OnCreate() {
    if (Instance()) return GetNode()->Destroy();
    base::Global<Watch>().instance = this;
}

void ControllerManager::OnDestroy() {
    if (Instance() == this) base::Global<Watch>().instance = nullptr;
}

// Each start of the scene counts as a play for the interstitial after the result.
void ControllerManager::Start() {
    if (auto* ads = BrekAdsManager::Instance()) ads->UpdateTimeToShowInterstitialAds(1);
    Run([this]() -> engine::Routine {
        co_await engine::Until([] { return minigame::UIManager::Instance() != nullptr; });
        co_await engine::NextFrame();
        _watching = true;
        UpdateList(HasController());
    });
}

void ControllerManager::Update() {
    if (_watching && HasController() != _connected) UpdateList(HasController());
}

void ControllerManager::UpdateList(bool connected) {
    const bool came = connected && !_connected;
    _connected = connected;
    auto* ui = minigame::UIManager::Instance();
    if (!ui) return;
    if (came) {
        _hasConnectedBefore = true;
        ui->ShowPanel("PanelFloatingMessage",
                      PanelFloatingMessage::Properties{Tr("SF_CONTROLLER_CONNECTED", "Gamepad")});
    } else if (!connected && _hasConnectedBefore) {
        ui->ShowPanel("PanelFloatingMessage", PanelFloatingMessage::Properties{Tr("SF_CONTROLLER_DISCONNECTED")});
    }
}

}  // namespace game::stingfall
