// Cyclopuff's simple panels, shown by id through the game's panel host: a message with its Ok, and the currency bar
// (the amber, a settings button and a leaderboard button that the message bus shows or hides). The run's own flow
// opens neither; they are there for whoever needs to tell the player something.
#pragma once

#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "minigames/hub/framework/panel_host.h"

namespace game::cyclopuff {

class PanelMessage final : public minigame::MiniGamePanel {
public:
    struct Properties {
        std::string title, message;
        Action callBack;
    };

    Ref<engine::Button> btnOk;
    Ref<engine::Label> txtTitle, txtMessage;
    FIELDS(btnOk, txtTitle, txtMessage);

    void OnProperties(const std::any& properties) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Action _callBack;
};

class PanelCurrency final : public minigame::MiniGamePanel {
public:
    Ref<engine::Label> txtNectar;
    Ref<engine::Button> btnSetting, btnLeaderBoard;
    FIELDS(txtNectar, btnSetting, btnLeaderBoard);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game::cyclopuff
