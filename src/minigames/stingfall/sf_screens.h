// Stingfall's side of the shared pause and result panels. The pause panel adds the music and sound switches, the
// how-to-play pages and a confirmation before leaving; the result adds the time survived counted up, the best time,
// the sentence, the nectar flying into the box and the player's total. Both take part in the TV back chain.
#pragma once

#include <vector>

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
    Ref<minigame::TvFirstSelection> tvFirstSelection;
    FIELDS(txtMessage, icon, btnOk, tvFirstSelection);

    void OnProperties(const std::any& properties) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnClose(bool byRemote);

private:
    Properties _properties;
    bool _isClosing = false;
};

class TvGameplayController;

// The result: the time survived counts up beside the best time, the nectar earned counts up and flies into the
// player's total, and the mission rows slide in. Next offers, when Bumble picked nectar up in the run, to double the
// reward for an ad; Home and Ok go back to the hub through the interstitial.
class MenuResult final : public engine::Component {
public:
    Ref<engine::Label> txtScore, txtBest, txtSentence, txtTotalNectar, txtNectarReward;
    Ref<engine::Button> btnUseNectar, btnNext, btnHome, btnOk, btnAds;
    Ref<Node> contentBtn, contentAdsBtn;  // the x2 step's button row, and its ad button's group
    Ref<Node> ContentResult, ContentX2Nectar, ContentConfirmReward;
    Ref<Node> txtOffer;  // the x2 step's question, which the confirmation replaces
    Ref<Node> nectarBox, imgNectar;
    std::vector<Ref<Node>> missionRows;
    Ref<minigame::TvFirstSelection> tvFirstSelection;
    Ref<TvGameplayController> tvController;
    FIELDS(txtScore, txtBest, txtSentence, txtTotalNectar, txtNectarReward, btnUseNectar, btnNext, btnHome, btnOk,
           btnAds, contentBtn, contentAdsBtn, ContentResult, ContentX2Nectar, ContentConfirmReward, txtOffer, nectarBox,
           imgNectar, missionRows, tvFirstSelection, tvController);

    static constexpr int durationTime = 1;   // seconds of every count
    static constexpr float kRowSlide = 616;  // how far a mission row slides in from the right
    static float StoredBest();
    int NectarReward() const { return nectarReward; }
    bool IsWatchedAds() const { return _isWatchedAds; }

    void OnClickedClose();
    void OnClickedNext();
    void OnClickedWatchAds();
    void OnUseCoinMesssageClosed();

    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

private:
    void SetupButtons();
    void ScoreComplete();
    void StartRewardCount();
    void BurstNectar();
    void FlyNectar();
    void SlideInRows(size_t row);
    void ShowDoubled(int added);
    float _surviveTime = 0, _best = 0;
    int nectarReward = 0;
    std::vector<Ref<Node>> _rowsToSlide;
    bool _rewardSeen = false, _rowsSeen = false, _isWatchedAds = false, _adRunning = false;
};

}  // namespace game::stingfall
