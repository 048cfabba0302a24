#include <gtest/gtest.h>

#include "core/player/data_manager.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "minigames/hoopgrub/game_play_controller.h"
#include "minigames/hoopgrub/result_popup.h"
#include "minigames/hub/mini_game_missions.h"
#include "minigames/into_a_run.h"
#include "support/session_test.h"

namespace game::hoopgrub {
namespace {

constexpr char kReward[] = "/brek/minigame/endgame-reward";

// The result of a run for a player signed in to the back end, which answers the run's one report.
class HoopgrubOnlineResult : public SignedInToTheHub {
protected:
    // A run that misses its first lap, then its result.
    ResultPopup& OpenResult() {
        engine::LoadScene("HGScene");
        Until("StartBonus/Panel/Skip", 5);
        Tap("StartBonus/Panel/Skip");
        Until("PanelTutorial/Panel/CloseHolder/Close", 2);
        Tap("PanelTutorial/Panel/CloseHolder/Close");
        Until([] { return GamePlayController::Instance()->CurrentValue() == State::Running; }, 6);
        GamePlayController::Instance()->OnPlayerFailed();
        Until("PanelSkip/Skip", 3);
        Tap("PanelSkip/Skip");
        Until("ResultPopup/Panel/Result", 2);
        return *engine::FindNode("ResultPopup")->Get<ResultPopup>();
    }
    static int Genes() { return BrekDataManager::Instance()->GetUserData()->Genes(); }
    // How many labels on the screen show this text.
    static int Showing(const std::string& text) {
        int shown = 0;
        for (engine::Label* label : engine::FindComponents<engine::Label>()) shown += label->ShownText() == text;
        return shown;
    }
    static std::vector<bool> RowsShown(const ResultPopup& result) {
        std::vector<bool> shown;
        for (const Ref<MiniGameMissionComponent>& row : result._missionComponent)
            shown.push_back(row->GetNode()->IsActive());
        return shown;
    }
};

// The back end pays the genes: they count up, fly into the top bar, and its balance follows, the one place that shows
// what the player holds; the rows show the missions of its answer, and the plays it counted decide Play again.
TEST_F(HoopgrubOnlineResult, TheBackEndsGenesFlyIntoTheTopBarAndItsMissionsFillTheRows) {
    support::TestBackend& backend = SignIn();
    BrekDataManager::Instance()->UpdateGenes(40);  // a balance that no other number on the result shows
    backend.AnswerJson(kReward, R"({"status": "SUCCESS", "reward": {"genes": 3},
        "miniGames": [{"source": "MINI_HOOPGRUB", "blocked": false, "availablePlayTimes": 1}],
        "missionsInfo": [{"missionId": 1004, "requireCount": 1, "achivedCount": 1, "status": "COMPLETED",
                          "rewards": {"towerCode": "TOWER_BEE_NURSE"}}]})");
    const int before = Genes();
    ResultPopup& result = OpenResult();
    EXPECT_FALSE(result.txtResultNotify->GetNode()->IsActive());  // its ribbon waits for the counted total
    Until([&] { return result.GenesReward() == 3; }, 3);
    EXPECT_EQ(Genes(), before + 3);
    ASSERT_EQ(backend.Received(kReward).size(), 1u);
    EXPECT_EQ(backend.Received(kReward)[0].Json().at("source").as_string(), "MINI_HOOPGRUB");
    Wait(4);
    Expect("ResultPopup/Panel/Result/Reward/Value", "3");
    Expect("ResultPopup/Panel/Notify", "You scored 0 points!");
    Expect("PanelCurrency/Genes/Amount", std::to_string(before + 3));
    EXPECT_EQ(Showing(std::to_string(before + 3)), 1);
    EXPECT_EQ(RowsShown(result), (std::vector{true, false, false}));  // the answer's one mission
    EXPECT_TRUE(result.CanPlayAgain());
}

// Without an answer nothing is paid and no row is filled, Play again is not offered, and the top bar still leads home.
TEST_F(HoopgrubOnlineResult, WithoutAnAnswerTheResultPaysNothingAndStillLeadsHome) {
    support::TestBackend& backend = SignIn();
    backend.Answer(kReward, {{.drop = true}});
    const int before = Genes();
    ResultPopup& result = OpenResult();
    Wait(5);
    Expect("ResultPopup/Panel/Result/Reward/Value", "0");
    EXPECT_EQ(Genes(), before);
    EXPECT_EQ(RowsShown(result), (std::vector{false, false, false}));
    EXPECT_FALSE(result.CanPlayAgain());
    EXPECT_FALSE(result.btnPlayAgain->GetNode()->IsActive());
    Tap("PanelCurrency/Home");
    Until("MiniGame", 10);
}

}  // namespace
}  // namespace game::hoopgrub
