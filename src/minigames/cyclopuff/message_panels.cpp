/*
 * Fills a message panel from the properties it is given, and shows the user's amber on a currency
 * bar when the bar is enabled. Button handlers are subscribed while a panel is enabled and dropped
 * when it is disabled; the leaderboard switch listens from creation on. Ok plays the click, runs
 * the stored callback and then hides the panel.
 */
#include "minigames/cyclopuff/message_panels.h"

#include "core/player/data_manager.h"
#include "engine/scene/register.h"
#include "engine/scene/signals.h"
#include "minigames/cyclopuff/agents.h"

namespace game::cyclopuff {

REGISTER_COMPONENT(PanelMessage);
REGISTER_COMPONENT(PanelCurrency);

void PanelMessage::OnProperties(const std::any& properties) {
    const auto* shown = std::any_cast<Properties>(&properties);
    // Properties of another type leave the texts and the callback as they were.
    if (!shown) return;
    if (txtTitle) txtTitle->SetPlainText(shown->title);
    if (txtMessage) txtMessage->SetPlainText(shown->message);
    _callBack = shown->callBack;
}

void PanelMessage::OnEnable() {
    if (!btnOk) return;
    btnOk->onClick.Subscribe(this, [this] {
        PlaySound(CPAudio::ButtonClick);
        // Emptied before it runs, so a second press of Ok cannot run it again.
        if (Action once = std::exchange(_callBack, {})) once();
        Hide();
    });
}

void PanelMessage::OnDisable() {
    if (btnOk) btnOk->onClick.Unsubscribe(this);
    if (txtTitle) txtTitle->SetPlainText("");
    if (txtMessage) txtMessage->SetPlainText("");
}

void PanelCurrency::OnCreate() {
    engine::MessageStream("OnToggleLeaderboard").Subscribe(this, [this](const engine::Signal& signal) {
        if (btnLeaderBoard) btnLeaderBoard->GetNode()->SetActive(signal.As<bool>());
    });
}

void PanelCurrency::OnEnable() {
    if (const auto user = BrekDataManager::Instance()->GetUserData(); user && txtNectar)
        txtNectar->SetNumber(user->Amber());
    if (btnSetting) btnSetting->onClick.Subscribe(this, [] { PlaySound(CPAudio::ButtonClick); });
}

void PanelCurrency::OnDisable() {
    if (btnSetting) btnSetting->onClick.Unsubscribe(this);
    if (btnLeaderBoard) btnLeaderBoard->onClick.Unsubscribe(this);
}

}  // namespace game::cyclopuff
