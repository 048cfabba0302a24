// The starts that are not the plain one: with the ad's reward, in the other modes, and without a level.
#include "battle/core/pool.h"
#include "battle/hud/bar/top_ui_tower_item.h"
#include "battle/hud/game_play_top_view.h"
#include "battle/hud/random/random_grants.h"
#include "core/player/data_manager.h"
#include "core/player/tower_data.h"
#include "engine/scene/scenes.h"
#include "support/battle_test.h"
#include "support/test_backend.h"
#include "ui/views/ui_view_loader_manager.h"

namespace game {
namespace {

// The ad's flag is raised after the scene is open, because it lives on that scene's battle, and
// before StartGamePlay, so that the start itself meets it.
class BattleStartTest : public support::BattleTest {
protected:
    void StartWithAdReward(std::string_view waveList) {
        OpenBattleScene(waveList);
        Battle().rewardAdsBegin = true;
        Battle().StartGamePlay();
    }
};

TEST_F(BattleStartTest, TheAdsPollenComesAfterTwoSecondsAndIsMoreWhereMilkweedIsBanned) {
    loadout = {"TOWER_CATERPILLAR", "TOWER_MILKWEED"};
    // The ad adds 300 to the starting 100 in the plain mode and 1000 in the second one, where only
    // one of the two chosen towers gets a card.
    const std::tuple<const char*, int, size_t> modes[] = {
        {R"({"startPollen": 100})", 400, 2},
        {R"({"startPollen": 100, "coreGamePlay": "CORE_GAMEPLAY_2"})", 1100, 1},
    };
    for (const auto& [waveList, pollen, cards] : modes) {
        StartWithAdReward(waveList);
        // The two waits end at 1.8 s and 2.2 s, one on each side of the two seconds, so a reward
        // that comes early fails as surely as one that comes late.
        Wait(1.8f);
        EXPECT_EQ(Pollen(), 100);
        Wait(0.4f);
        EXPECT_EQ(Pollen(), pollen);
        const auto boxed = Battle().GamePlayTopUI()->GetNode()->Find("TowerBox")->GetAllInChildren<TopUITowerItem>();
        EXPECT_EQ(boxed.size(), cards);
    }
}

TEST_F(BattleStartTest, InARandomModeTheAdDealsFiveCardsAndThereIsNoPollen) {
    SignIn();
    BrekDataManager::Instance()->GetTowerData()->UpdateNormalTowerData(base::FromJsonText<TowerList>(R"([
        {"towerCode": "TOWER_CATERPILLAR", "status": "OWNING"}, {"towerCode": "TOWER_PILL_BUG", "status": "OWNING"}])"));
    // The level asks for pollen drops after one second, and the wait of 2.5 s outlasts both that
    // and the ad's two seconds. Zero pollen and no dropped pollen therefore show that the mode
    // overrules the level's own setting.
    StartWithAdReward(R"({"coreGamePlay": "CORE_GAMEPLAY_3", "towerUseRandomLogic": "RandomTowers",
                          "isDropPollen": true, "timeToDropPollen": 1})");
    Wait(2.5f);
    EXPECT_EQ(Battle().GamePlayTopUI()->Get<RandomGrants>()->CardCount(), 5);
    EXPECT_EQ(Battle().GetPollenValue(), 0);
    EXPECT_EQ(BrekPool::Instance()->GetRandomPollen(), nullptr);
}

TEST_F(BattleStartTest, WithoutALevelTheSandboxIsPlayed) {
    SignIn();
    BrekDataManager::Instance()->GetUserData()->UpdateCurrentPlayLevel(0);
    // The scene is loaded by hand because OpenBattleScene would supply a wave list, and this test
    // needs there to be none. The loadout canvas is hidden and the top view shown here for the
    // same reason.
    const auto load = engine::LoadSceneAsync(BrekConstant::SCENE_GAME_PLAY);
    load->onCompleted.Subscribe(this, [] { engine::FindNode("Canvas Loadout")->SetActive(false); });
    Until([&] { return load->isDone; });
    BrekUIViewLoaderManager::Instance()->ShowView(BrekConstant::UIView::GamePlayTopUI, true);
    Frames(2);

    Battle().StartGamePlay();
    EXPECT_EQ(Pollen(), 2000);
    Until("TowerBox/Caterpillar");
    Drag("TowerBox/Caterpillar", "cell:1,1");
    Until([] { return !Enemies().empty(); });
    EXPECT_EQ(Battle().PlacedTowerCount(), 1);
}

class OnlineStart : public BattleStartTest {
protected:
    static constexpr char kStart[] = "/brek/game-play/start-game";

    // This body runs after the backend below is attached but before SetUp, so the options are
    // already online when the game starts.
    OnlineStart() { options.settings.offlineMode = false; }
    static int Energy() { return BrekDataManager::Instance()->GetUserData()->Energy(); }

    support::TestBackend& backend = support::TestBackend::Attach(*this);
};

TEST_F(OnlineStart, AReplyWithoutBalancesStillNamesTheBattleThatTheAdsPollenIsReportedFor) {
    backend.AnswerJson(kStart, R"({"gameplayHistoryId": 31})");
    SignIn();
    // The reply carries no userProperty, so the energy read here has to survive it unchanged.
    const int energy = Energy();
    StartWithAdReward("{}");
    Wait(3);
    EXPECT_EQ(Energy(), energy);
    const base::Json report = backend.Received("/brek/game-play/start-game/extra-pollen").at(0).Json();
    EXPECT_EQ(report.at("gameplayHistoryId"), 31);
    EXPECT_EQ(report.at("pollenAmount"), 300);
}

TEST_F(OnlineStart, AReplyThatComesAfterLeavingStillBringsTheBalances) {
    // The reply takes a second and the scene is left at once, so it arrives when the battle that
    // asked for it is gone.
    backend.Answer(kStart, {{.body = R"({"gameplayHistoryId": 31, "userProperty": {"energy": 2}})", .delay = 1}});
    StartBattle();
    engine::LoadScene("Stage");
    Wait(3);
    EXPECT_EQ(Energy(), 2);
}

}  // namespace
}  // namespace game
