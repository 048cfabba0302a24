// The panels around a Hoopgrub run: the head-up display with the clock, the score and the pause button; the pause
// with the music, sound and vibration switches, help and the way home; the how-to-play pages; Skip over the losing
// music; and the high-score sheet of the last run. The count-down, the curtain and the loading screen are the
// mini-games' own (framework.h). On a TV the focus starts on each panel's first button and the back key steps back.
#pragma once

#include <vector>

#include "engine/input/key.h"
#include "engine/text/label.h"
#include "engine/tween/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/page_scroller.h"
#include "minigames/hoopgrub/framework.h"
#include "minigames/hoopgrub/logic/laps.h"
#include "minigames/hoopgrub/screen_ids.h"

namespace game::hoopgrub {

class PanelScore final : public MiniGamePanel {
public:
    std::vector<Ref<engine::Label>> txtTime, txtScore;
    Ref<engine::Button> pauseBtn;
    Ref<Node> contentForest, contentSpace, contentMaple, contentCircus, contentStadium, contentBeach, contentWaterfall;
    FIELDS(txtTime, txtScore, pauseBtn, contentForest, contentSpace, contentMaple, contentCircus, contentStadium,
           contentBeach, contentWaterfall);

    void OnProperties(const std::any& properties) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    void OnPause();  // the pause button, the TV back key, the app going to the background

private:
    void ShowScore(int score);
    void OnScore(Score score);

    PanelScoreProperties _properties;
    GamePlayController* _controller = nullptr;
    int _shownTotal = 0;
    engine::Tween _count;
};

class PanelPause final : public MiniGamePanel {
public:
    Ref<engine::Button> soundBtn, musicBtn, vibrateBtn, homeBtn, helpBtn, backBtn;
    std::string soundOnImage, soundOffImage, musicOnImage, musicOffImage, vibrateOnSpr, vibrateOffSpr;
    Ref<TvFirstSelection> tvFirstSelection;
    FIELDS(soundBtn, musicBtn, vibrateBtn, homeBtn, helpBtn, backBtn, soundOnImage, soundOffImage, musicOnImage,
           musicOffImage, vibrateOnSpr, vibrateOffSpr, tvFirstSelection);

    void OnProperties(const std::any& properties) override;
    void OnEnable() override;
    void OnDisable() override;

    void Toggle(bool music);  // the music switch, or the sound switch
    void OnClickedVibrate();
    void OnClickedResume();
    void OnClickedMainMenu(bool byBackKey);
    void OnClickedHelp();

private:
    void ShowLooks();

    GamePlayController* _controller = nullptr;
};

class PanelTutorial final : public MiniGamePanel {
public:
    Ref<engine::Button> btnNext, btnPrev, btnClose;
    Ref<engine::PageScroller> scroll;
    Ref<TvFirstSelection> tvFirstSelection;
    FIELDS(btnNext, btnPrev, btnClose, scroll, tvFirstSelection);

    void OnProperties(const std::any& properties) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnNext();
    void OnPrevious();
    void OnClose();
    int Page() const { return _page; }

private:
    void UpdatePage();

    PanelTutorialProperties _properties;
    int totalPage = 0, _page = 0;
};

class PanelSkip final : public MiniGamePanel {
public:
    Ref<engine::Button> btnSkip;
    Ref<TvFirstSelection> tvSelection;
    FIELDS(btnSkip, tvSelection);

    void OnProperties(const std::any& properties) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    PanelSkipProperties _properties;
};

// The last run's sheet: its time, grades and score beside the bests. Nothing in a run opens it.
class PanelHighScore final : public MiniGamePanel {
public:
    Ref<engine::Label> txtNickName, txtLastTime, txtBestTime, txtGood, txtGreat, txtPerfect, txtUnstoppable,
        txtLastScore, txtBestScore;
    Ref<engine::Button> btnBack, btnShare;
    Ref<Node> ContentHighScore;
    FIELDS(txtNickName, txtLastTime, txtBestTime, txtGood, txtGreat, txtPerfect, txtUnstoppable, txtLastScore,
           txtBestScore, btnBack, btnShare, ContentHighScore);

    void OnProperties(const std::any& properties) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fill();
};

// On a TV, presses its button at the first of its keys.
class TvGameplayController final : public engine::Component {
public:
    Ref<engine::Button> btn;
    std::vector<engine::Key> keyCodes;
    FIELDS(btn, keyCodes);

    void OnCreate() override;
    void Update() override;
};

}  // namespace game::hoopgrub
