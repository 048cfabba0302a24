#include "minigames/hub/framework/panel_count_down.h"

#include <vector>

#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/time/clock.h"
#include "minigames/hub/framework/audio_manager.h"

namespace game::minigame {

REGISTER_COMPONENT(PanelCountDown);

namespace {

constexpr float kGrowSeconds = 1;
constexpr float kSwapSeconds = 0.1f;
constexpr float kGrownScale = 1.2f;

// Over `seconds` of real time, calls `step` with the share done, from just above 0 to 1.
engine::Routine Over(float seconds, std::function<void(float)> step) {
    for (float t = 0; t < seconds; t += engine::RealDeltaTime()) {
        step(t / seconds);
        co_await engine::NextFrame();
    }
    step(1);
}

}  // namespace

// Shown again while it still counts or fades out (a resume asked for as the start's "go" fades, say): it counts
// again for the new caller, whose callback would otherwise never run and leave the game stopped.
void PanelCountDown::OnProperties(const std::any& properties) {
    if (const auto* given = std::any_cast<Properties>(&properties)) _properties = *given;
    StartLook();
    if (!GetNode()->IsActive()) return;
    StopRoutines();
    ++_counts;
    Run(Sequence());
}

void PanelCountDown::StartLook() {
    txtGo->GetNode()->SetActive(true);
    for (engine::Drawable* part : {imgHint.Get(), static_cast<engine::Drawable*>(txtHint.Get()), txtNum1.Get(),
                                   txtNum2.Get(), txtNum3.Get(), txtGo.Get()}) {
        part->SetAlpha(0);
    }
    for (const Ref<engine::Drawable>& number : {txtNum1, txtNum2, txtNum3, txtGo}) number->GetNode()->SetScale(1);
}

void PanelCountDown::OnEnable() {
    txtHint->SetKey(hintKey);
    ++_counts;
    Run(Sequence());
}

engine::Routine PanelCountDown::Sequence() {
    const int counting = _counts;
    const bool start = _properties.isOpenMiniGame;
    std::vector<Ref<engine::Drawable>> numbers =
        start ? std::vector{txtNum1, txtNum2, txtNum3, txtGo} : std::vector{txtNum3, txtNum2, txtNum1};
    if (start) {
        if (auto* audio = AudioManager::Instance(); audio && countDownSound) audio->PlaySound(countDownSound);
        // The hint: in over 0.5 s, 2 s shown, out over 0.5 s, beside the numbers.
        Run([this]() -> engine::Routine {
            co_await Over(0.5f, [this](float t) {
                imgHint->SetAlpha(t);
                txtHint->SetAlpha(t);
            });
            co_await engine::RealSeconds(2);
            co_await Over(0.5f, [this](float t) {
                imgHint->SetAlpha(1 - t);
                txtHint->SetAlpha(1 - t);
            });
        });
    }
    Ref<engine::Drawable> previous;
    for (const Ref<engine::Drawable>& number : numbers) {
        if (previous) {
            Run([previous]() -> engine::Routine {
                co_await Over(kSwapSeconds, [previous](float t) { previous->SetAlpha(1 - t); });
            });
        }
        co_await Over(kGrowSeconds, [number](float t) {
            number->SetAlpha(t);
            number->GetNode()->SetScale(1 + (kGrownScale - 1) * t);
        });
        previous = number;
    }
    if (Action done = std::exchange(_properties.callBack, {})) done();
    if (counting != _counts) co_return;  // the callback showed the panel again: that count goes on
    if (!start) txtGo->GetNode()->SetActive(false);
    co_await Over(kSwapSeconds, [previous](float t) { previous->SetAlpha(1 - t); });
    Hide();
}

}  // namespace game::minigame
