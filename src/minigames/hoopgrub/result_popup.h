// The end of every Hoopgrub run: the result panel reports the run once (offline to the device's authority, online to
// the back end), counts up the four grades and the score, keeps the best score and the run's summary, lets the genes
// earned fly into the genes counter of the top bar and fills the three mission rows. From here the player goes back
// to the hub, or plays again in the same scene while a free play is left.
#pragma once

#include <vector>

#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "minigames/hoopgrub/framework.h"
#include "minigames/hoopgrub/screen_ids.h"
#include "minigames/hub/framework/reward_flight.h"
#include "minigames/hub/mini_game_mission.h"

namespace game::hoopgrub {

using ResultPopupGenesVFX = minigame::FlyingRewardIcon;

class ResultPopup final : public MiniGamePanel {
public:
    // `txtTotalGenes`, what the player holds, is the top bar's genes counter (the "NectarBox", where the genes earned
    // fly) unless the template names a label of its own: the balance shows once on the screen.
    Ref<engine::Label> totalScore, goodPoint, greatPoint, perfectPoint, unstoppablePoint, txtGenesReward, txtTotalGenes,
        txtResultNotify, txtBestScore;
    Ref<TvFirstSelection> tvFirstSelection;
    Ref<Node> imgGenes;  // copied for the flight
    Ref<engine::Button> btnNext, btnHome, btnPlayAgain;
    Ref<Node> contentResult, contentReward;
    std::vector<Ref<MiniGameMissionComponent>> _missionComponent;
    FIELDS(totalScore, goodPoint, greatPoint, perfectPoint, unstoppablePoint, txtGenesReward, txtTotalGenes,
           txtResultNotify, txtBestScore, tvFirstSelection, imgGenes, btnNext, btnHome, btnPlayAgain, contentResult,
           contentReward, _missionComponent);

    static constexpr float countPointDuration = 1;
    static constexpr float countTotalScoreDuration = 1;
    static constexpr float counttxtGenesRewardDuration = 0.5f;
    static constexpr float TIME_PLAY_THRESHOLD = 180;

    void OnProperties(const std::any& properties) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnClickedPlayAgain();
    void OnClickedHome();
    void OnClickedNext() { OnClickedHome(); }

    // A new run may start here: this run's report has refreshed the stored free plays, and one is left.
    bool CanPlayAgain() const;
    int GenesReward() const { return _genesReward; }

private:
    void CountPoints();
    void OnPointsCounted();
    void RewardCount();
    void FindGenesBox();
    void FillMissions(const std::vector<MissionData>& missions);

    ResultPopupProperties _properties;
    int _completedAnimations = 0, _genesReward = 0, _genesBefore = 0;
    bool _reported = false, _leaving = false;
    Ref<Node> _genesBox;  // the top bar's genes, where the genes fly
};

}  // namespace game::hoopgrub
