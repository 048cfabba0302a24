// The end of a battle while the back end is the authority.
#include <gmock/gmock.h>

#include "base/log.h"
#include "battle/core/end_game_manager.h"
#include "battle/core/game_play_manager.h"
#include "core/constants.h"
#include "core/player/data_manager.h"
#include "core/player/level_map_info.h"
#include "core/player/tower_data.h"
#include "core/text/texts.h"
#include "core/units/tower.h"
#include "core/units/unit_config_manager.h"
#include "engine/scene/scenes.h"
#include "support/session_test.h"
#include "support/test_backend.h"

namespace game {
namespace {

constexpr char kEndGame[] = "/brek/game-play/end-game/v3";
constexpr char kExtraReward[] = "/brek/game-play/extra-reward";

class OnlineResultTest : public support::SessionTest {
protected:
    static BrekUserData& User() { return *BrekDataManager::Instance()->GetUserData(); }

    support::TestBackend& OpenLevelThree() {
        support::TestBackend& backend = SignInAsGuest("online");
        BrekDataManager::Instance()->GetBrekLevelMapInfo()->UpdateLevelMapInfo({});  // the shipped map stands in
        Gone("PopupLoading");
        User().UpdateCurrentPlayLevel(3);
        engine::LoadScene(BrekConstant::SCENE_GAME_PLAY);
        Frames(2);
        BrekGamePlayManager::Instance()->StartGamePlay();
        Frames();
        return backend;
    }

    // The one error line that a win's failed send leaves, however the back end failed it.
    std::string FailedWinLine(const support::TestBackend::Reply& reply) {
        std::vector<std::string> lines;
        base::OnLogLine().Subscribe(this, [&](base::LogLevel level, std::string_view line) {
            if (level == base::LogLevel::Error && line.find("Send Win") != line.npos) lines.emplace_back(line);
        });
        OpenLevelThree().Answer(kEndGame, {reply});
        BrekEndGameManager::Instance()->ShowWinStatus();
        Until([&] { return !lines.empty(); });
        Frames(2);
        base::OnLogLine().Unsubscribe(this);
        EXPECT_EQ(lines.size(), 1u);
        return lines.front();
    }

    // Wins level 3, watches the ad for the doubled rewards, and waits for what the player is told of them.
    support::TestBackend& AskForTheDoubledRewards(const support::TestBackend::Reply& reply) {
        auto& backend = OpenLevelThree();
        backend.Load("won_level_3");
        backend.Answer(kExtraReward, {reply});
        BrekEndGameManager::Instance()->ShowWinStatus();
        Until("Reveal/Continue");
        Tap("Reveal/Continue");
        Until("Victory/Double");
        Wait(1);
        Tap("Victory/Double");
        Until("PopupMessage/Message", 15);
        return backend;
    }
};

TEST_F(OnlineResultTest, AWinTakesTheBackEndsBalancesTowersAndRank) {
    auto& backend = OpenLevelThree();
    backend.Load("won_level_3");
    backend.AnswerJson("/brek/gallery/info", R"({"towers": {"normalTowers": [{"towerCode": "TOWER_CATERPILLAR",
        "currentTowerlevel": 3, "status": "OWNING", "skillTreeInfo": {"maxLevelSkillTree": 3}}, {"towerCode":
        "TOWER_MANTIS", "currentTowerlevel": 1, "status": "OWNING", "skillTreeInfo": {"maxLevelSkillTree": 3}}]}})");
    BrekEndGameManager::Instance()->ShowWinStatus();
    Until("Reveal/Continue");
    Tap("Reveal/Continue");
    Until("Ranking");
    Expect("Ranking/Rank", "12");
    EXPECT_EQ(User().Nectar(), 4100);
    EXPECT_EQ(User().CurrentLevel(), 4);
    // The towers that the gallery holds after the win, in the player's state and in this run's copies alike.
    const auto caterpillar = BrekDataManager::Instance()->GetTowerData()->GetTowerDataByCode("TOWER_CATERPILLAR");
    ASSERT_TRUE(caterpillar);
    EXPECT_EQ(caterpillar->currentTowerlevel, 3);
    EXPECT_EQ(BrekUnitConfigManager::Instance()->GetConfigTowerByTowerCode("TOWER_CATERPILLAR")->level, 3);
    EXPECT_TRUE(backend.Received("/brek/user/gallery/tower/rent").empty()) << "the gallery is read once, by the result";
    ASSERT_EQ(backend.Received(kEndGame).size(), 1u);
    EXPECT_EQ(base::JsonText(backend.Received(kEndGame)[0].Json().at("passedMissions")), "[1,2,3,4]");
}

TEST_F(OnlineResultTest, ADefeatIsSentOnceWithoutMissionsAndSurvivesADeadBackEnd) {
    auto& backend = OpenLevelThree();
    backend.Answer(kEndGame, {{.drop = true}});
    BrekEndGameManager::Instance()->ShowDefeatStatus();
    Until("Defeat/Home");
    ASSERT_EQ(backend.Received(kEndGame).size(), 1u);
    EXPECT_FALSE(backend.Received(kEndGame)[0].Json().as_object().contains("passedMissions"));
    EXPECT_EQ(User().Nectar(), 4000);
}

TEST_F(OnlineResultTest, AWinThatTheBackEndDoesNotAnswerIsLoggedAsATimeOut) {
    EXPECT_EQ(FailedWinLine({.drop = true}), "Send Win time out !!!!");
    EXPECT_EQ(User().Nectar(), 4000);
}

TEST_F(OnlineResultTest, AWinThatTheBackEndRefusesIsLoggedWithItsError) {
    const std::string line = FailedWinLine({.status = 400, .body = R"({"error": "level closed"})"});
    EXPECT_THAT(line, testing::StartsWith("[PopupResultVictory] QVT-5973 — Send Win Data Error. levelId: 3, "
                                          "_currentPlayLevel: 3, gameplayHistoryId: "));
    EXPECT_THAT(line, testing::EndsWith(". Error: level closed"));
    EXPECT_EQ(User().Nectar(), 4000);
}

// The player has watched the ad, and the back end does not answer: the player is told that the doubled rewards have
// not come, and the offer stays spent, for the back end may have paid them.
TEST_F(OnlineResultTest, ADoubledRewardWithoutAnAnswerIsToldAndTheOfferStaysSpent) {
    auto& backend = AskForTheDoubledRewards({.drop = true});
    Expect("PopupMessage/Message", Tr("RESULT_DOUBLE_LATE"));
    EXPECT_EQ(backend.Received(kExtraReward).size(), 1u);
    EXPECT_FALSE(Shows("Doubled/Ok"));
    EXPECT_EQ(User().Nectar(), 4100);
    Tap("PopupMessage/Confirm");
    Gone("PopupMessage");
    Tap("Victory/Double");
    Wait(1);
    EXPECT_FALSE(Shows("AdCard")) << "the offer is spent";
}

// A refusal is the back end's answer, not a silence: the player is told the doubled rewards were refused, not that
// they may still come.
TEST_F(OnlineResultTest, ADoubledRewardThatTheBackEndRefusesIsToldAsRefused) {
    AskForTheDoubledRewards({.status = 400, .body = R"({"error": "already doubled"})"});
    Expect("PopupMessage/Message", Tr("RESULT_DOUBLE_REFUSED"));
    EXPECT_FALSE(Shows("Doubled/Ok"));
    EXPECT_EQ(User().Nectar(), 4100);
}

}  // namespace
}  // namespace game
