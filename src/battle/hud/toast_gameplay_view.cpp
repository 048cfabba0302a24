/*
 * Shows one short message at a time over the battle, popping it in and hiding it when its time is
 * up. A new message replaces the text and restarts the timer.
 */
#include "battle/hud/toast_gameplay_view.h"

#include "base/log.h"
#include "core/audio/audio_manager.h"
#include "core/text/texts.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"

namespace game {
namespace {

constexpr float kDeployToastSeconds = 2;
constexpr float kPopFrom = 0.7f;
constexpr float kPopSeconds = 0.2f;

// A nest eater says which nest it wants.
const char* RefusalKey(TowerKind kind) {
    const NestDiet* diet = NestDietOf(kind);
    return diet ? diet->cantDeployKey : "YOU_CANT_DEPLOY_THERE";
}

}  // namespace

REGISTER_COMPONENT(ToastGameplayView);

ToastGameplayView* ToastGameplayView::Instance() {
    return detail::InstanceOf<ToastGameplayView>().Get();
}

// The first view created becomes the shared instance; a later one leaves it in place.
void ToastGameplayView::OnCreate() {
    if (!Instance()) detail::InstanceOf<ToastGameplayView>() = this;
    HideToast();
}

void ToastGameplayView::ShowToast(std::string_view text, float seconds) {
    base::Log("{}", text);
    content->SetActive(true);
    message->SetText(text);
    content->SetScale(kPopFrom);
    // The pop runs on real time while the hiding below runs on game time, so a paused game still
    // finishes the pop but keeps the message up.
    engine::TweenScale(content, 1.0f, kPopSeconds).SetEase(engine::Ease::OutBack).OnRealTime();
    // Without this, a toast shown 1.5 seconds into a two-second one would vanish after half a
    // second.
    _timer.Stop();
    _timer = After(seconds, [this] { HideToast(); }, engine::Clock::Game);
}

void ToastGameplayView::ShowTowerDeployToastMessage(TowerKind kind) {
    BrekAudioManager::Instance()->PlaySfx("ui_denied");
    ShowToast(Tr(RefusalKey(kind)), kDeployToastSeconds);
}

void ToastGameplayView::HideToast() {
    content->SetActive(false);
    message->SetText("");
}

}  // namespace game
