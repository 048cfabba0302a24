// The count-down of a mini-game: before a run a hint fades in and out while 1, 2, 3 and "go" grow in turn (the
// start sound plays once); on resume 3, 2, 1 without hint or sound. Its callback runs as the last number has grown.
// Everything here runs on real time, as the game is still stopped. Each game has its own hint text.
#pragma once

#include "engine/render/drawable.h"
#include "engine/text/label.h"
#include "minigames/hub/framework/panel_host.h"

namespace game::minigame {

class PanelCountDown final : public MiniGamePanel {
public:
    struct Properties {
        Action callBack;
        bool isOpenMiniGame = true;  // before a run, rather than on resume
    };

    Ref<engine::Drawable> imgHint;
    Ref<engine::Label> txtHint;
    Ref<engine::Drawable> txtNum1, txtNum2, txtNum3, txtGo;
    std::string hintKey;     // "CP_HINT" ...
    int countDownSound = 0;  // in the game's audio manager's table
    FIELDS(imgHint, txtHint, txtNum1, txtNum2, txtNum3, txtGo, hintKey, countDownSound);

    void OnProperties(const std::any& properties) override;
    void OnEnable() override;
    void OnDisable() override { _properties.callBack = {}; }

private:
    engine::Routine Sequence();
    void StartLook();

    Properties _properties;
    int _counts = 0;  // the counts begun: a count that is not the last stops
};

}  // namespace game::minigame
