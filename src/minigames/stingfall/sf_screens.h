// Stingfall's side of the shared pause and result panels. The pause panel adds the music and sound switches, the
// how-to-play pages and a confirmation before leaving; the result adds the time survived counted up, the best time,
// the sentence, the nectar flying into the box and the player's total. Both take part in the TV back chain.
#pragma once

#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "minigames/hub/framework/panel_host.h"
#include "minigames/hub/framework/tv_focus.h"

namespace game::stingfall {

class PanelConfirm final : public engine::Component {
public:
    Ref<engine::Button> btnYes, btnNo;
    Ref<minigame::TvFirstSelection> tvFirstSelection;
    FIELDS(btnYes, btnNo, tvFirstSelection);

    Action yesCallBack, noCallBack;
    void OnCreate() override;
    void OnEnable() override;

private:
    void Answer(bool yes);
};

class PanelPause final : public engine::Component {
public:
    Ref<engine::Button> musicBtn, soundBtn, tutorialBtn, homeBtn, resumeBtn;
    Ref<engine::Image> musicIcon, soundIcon;
    std::string musicOnSprite, musicOffSprite, soundOnSprite, soundOffSprite;
    Ref<PanelConfirm> confirm;
    Ref<minigame::TvFirstSelection> tvFirstSelection;
    FIELDS(musicBtn, soundBtn, tutorialBtn, homeBtn, resumeBtn, musicIcon, soundIcon, musicOnSprite, musicOffSprite,
           soundOnSprite, soundOffSprite, confirm, tvFirstSelection);

    void OnCreate() override;
    void OnEnable() override;
    void OnClickedHome(bool clickedByRemote);

private:
    void Refresh();
    void RegisterHomeAsBack();
};

// A message with an Ok; nothing in the game opens it yet.
class MessageMenu final : public minigame::MiniGamePanel {
public:
    struct Properties {
        std::string message;
        bool notEnoughNectar = false;
        Action callback;
    };
    Ref<engine::Label> txtMessage;
    Ref<Node> icon;
    Ref<engine::Button> btnOk;
    FIELDS(txtMessage, icon, btnOk);

    void OnProperties(const std::any& properties) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnClose(bool byRemote);

private:
    Properties _properties;
    bool _isClosing = false;
};

class MenuResult final : public engine::Component {
public:
    Ref<engine::Label> txtScore, txtBest, txtSentence, txtTotalNectar, txtNectarReward;
    Ref<Node> nectarBox, imgNectar;
    Ref<minigame::TvFirstSelection> tvFirstSelection;
    FIELDS(txtScore, txtBest, txtSentence, txtTotalNectar, txtNectarReward, nectarBox, imgNectar, tvFirstSelection);

    static float StoredBest();
    void OnEnable() override;
    void Update() override;

private:
    void ScoreComplete();
    float _surviveTime = 0, _best = 0;
    bool _burst = false;
};

}  // namespace game::stingfall
