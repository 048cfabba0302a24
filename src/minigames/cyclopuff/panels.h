// What Cyclopuff shows over its field: the HUD (time, score, health), the start alert and the level banners, the
// level mission board (one row a drawn mission, its time with a warning below 10 s, hidden to the side on demand,
// and the stars that fly from finished rows), the paged tutorial (before the first run and from the pause), the
// pause menu's music, sound and help buttons, and the run's figures on the result.
#pragma once

#include <vector>

#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "minigames/cyclopuff/agents.h"
#include "minigames/hub/framework/prevent_multi_click.h"

namespace game::cyclopuff {

class CyclopuffPanels final : public engine::Component {
public:
    static constexpr int kTutorialPages = 13;
    static constexpr float kBannerSeconds = 2;

    // HUD
    Ref<Node> hud;
    Ref<engine::Label> txtScore, txtTimer, txtHealth;
    // Banners
    Ref<Node> alert, missionStart, missionCompleted;
    Ref<engine::Label> txtMissionStart, txtMissionCompleted;
    // The board
    Ref<Node> board, boardBackground, missionContent, alertLines, redLine, starBox;
    Ref<engine::Label> txtLevelMission, txtTime;
    Ref<engine::Button> btnHideMission, btnOpenMission;
    std::string rowTemplate = "CPMissionRow";
    // The tutorial
    Ref<Node> tutorial;
    std::vector<Ref<Node>> tutorialViews;
    Ref<engine::Button> btnBack, btnNext, btnPrevious;
    // The pause
    Ref<engine::Button> btnMusic, btnSound, btnTutorial, btnPauseHome;
    Ref<engine::Image> imgMusic, imgSound;
    Ref<Node> pausePanel, confirmPanel;
    Ref<engine::Button> btnYes, btnNo;
    // The result
    Ref<Node> resultPanel, confetti;
    Ref<engine::Label> txtEliminatedEnemies, txtRunTime, txtBestTime, txtMission, txtBestMission;
    std::vector<Ref<engine::Label>> txtCombos;
    Ref<engine::Label> txtNectar;    // the player's amber
    Ref<Node> nectarBox, imgNectar;  // where the reward's icons fly, and the icon they are copies of
    Ref<minigame::PreventMultiClick> preventMultiClick;  // one press at a time

    FIELDS(hud, txtScore, txtTimer, txtHealth, alert, missionStart, missionCompleted, txtMissionStart,
           txtMissionCompleted, board, boardBackground, missionContent, alertLines, redLine, starBox, txtLevelMission,
           txtTime, btnHideMission, btnOpenMission, rowTemplate, tutorial, tutorialViews, btnBack, btnNext, btnPrevious,
           btnMusic, btnSound, btnTutorial, btnPauseHome, imgMusic, imgSound, pausePanel, confirmPanel, btnYes, btnNo,
           resultPanel, confetti, txtEliminatedEnemies, txtRunTime, txtBestTime, txtMission, txtBestMission, txtCombos,
           txtNectar, nectarBox, imgNectar, preventMultiClick);

    void ShowHealth(int health, int max);
    void ShowScore(int score);
    void HideHud();
    void ShowBoard();
    void HideBoard();
    void MissionPoint(size_t mission);
    void MissionDone(size_t mission);
    void LevelDone();
    void LevelFailed();
    void ShowLevelCompleted(int level);
    void ShowTutorial(bool firstTime, bool openedFromPause, Action callBack = {});
    // The run's figures, kept with the bests; then, once the report is answered, the reward counts into the balance.
    void ShowResult();

    void Start() override;
    void Update() override;

private:
    // A button's action behind the click guard; with `releaseTime` the lock frees itself a moment later.
    Action Guarded(Action action, bool releaseTime = false);
    void ShowBanner(Node& banner, Action then = {});
    void ShowMissionStart();
    void SetBoardOpen(bool open);
    void ShowBoardTime();
    void FlyStar(Node& row);
    void ShowPage(int index);
    void CloseTutorial();
    void ShowSwitches();
    void CountReward(int reward);
    void BalanceStep();
    void SlideInRows();
    void SlideRow(std::vector<Ref<Node>> rows, std::vector<float> places, size_t row);

    int _previousScore = 0, _page = 0;
    int _oldUserAmber = 0, _newUserAmber = 0;
    bool _tutorialFirstTime = false, _tutorialFromPause = false, _resultShown = false, _hudShown = false;
    bool _boardOpen = true;
    Action _tutorialCallBack;
    float _boardClock = 0;
    struct Star {
        Ref<Node> node;
        Vec2 target{};
        float speed = 0, distance = 0;
    };
    std::vector<Star> _stars;
};

}  // namespace game::cyclopuff
