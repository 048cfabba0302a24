/*
 * Plays through the mini-game hub as a player would and checks what its cards show, what reaches
 * the back end and when a run may start. Every test signs in with the same guest fixture, changes
 * the player's data or the scripted replies, and then opens the hub, so the hub meets that state
 * from its first frame. The play counts live in the BrekDataManager singleton and the missions
 * behind MiniGameMissions, which is why tests compare those stores as well as the visible nodes.
 * Ads and downloads are controlled by the tests too, so that an early close or a failure comes at
 * a known moment.
 */
#include "core/player/data_manager.h"
#include "minigames/hub/mini_game_missions.h"
#include "minigames/hub/mini_game_view.h"
#include "platform/ports.h"
#include "support/session_test.h"

namespace game {
namespace {

constexpr char kMissions[] = "/brek/user/mission/reward-portal";

class HubTest : public support::SessionTest {
protected:
    // Starts from the main menu, so a test that opens the hub twice must first go Back and wait
    // until MiniGame is gone. Waiting for the Stingfall card proves that the cards exist before a
    // test looks at them.
    void OpenHub() {
        Tap("BtnMiniGame");
        Until("MiniGame/Cards/MINI_STINGFALL");
        Wait(1);
    }
};

TEST_F(HubTest, OnlineTheHubAsksForTheMissionListsOnlyWhileItLacksThem) {
    support::TestBackend& backend = SignInAsGuest("minigames");
    // Two plays left are what let the Play button show on this card below.
    BrekDataManager::Instance()->UpdateMiniGameData({{.source = "MINI_STINGFALL", .availablePlayTimes = 2}});
    OpenHub();
    EXPECT_EQ(backend.Received(kMissions).size(), 1u);
    EXPECT_TRUE(Shows("MiniGame/Cards/MINI_STINGFALL/Missions/Mission1"));
    EXPECT_FALSE(
        Shows("MiniGame/Cards/MINI_STINGFALL/Missions/Mission2"));  // the reply had one: no icon is left unpaired
    EXPECT_TRUE(Shows("MiniGame/Cards/MINI_STINGFALL/TimePlayed/Play"));
    Tap("MiniGame/Back");
    Gone("MiniGame");
    OpenHub();
    // The back end's record covers the whole test, so a total that is still 1 means the second
    // opening sent nothing.
    EXPECT_EQ(backend.Received(kMissions).size(), 1u);
}

TEST_F(HubTest, AGameMissingFromThePlayersDataStaysLockedAndAScenelessLaunchSaysSo) {
    support::TestBackend& backend = SignInAsGuest("minigames");
    (void)backend;
    // MINI_HOOPGRUB has no entry here, which makes it the game the data does not know.
    // MINI_CYCLOPUFF has 3 plays but is blocked, so a badge decided by plays alone would fail the
    // loop below.
    BrekDataManager::Instance()->UpdateMiniGameData(
        {{.source = "MINI_STINGFALL", .availablePlayTimes = 1},
         {.source = "MINI_CYCLOPUFF", .blocked = true, .availablePlayTimes = 3}});
    OpenHub();
    EXPECT_TRUE(Shows("MiniGame/Cards/MINI_HOOPGRUB/Requirement"));
    EXPECT_FALSE(Shows("MiniGame/Cards/MINI_HOOPGRUB/TimePlayed/Play"));
    // The plays badge shows on a playable card with plays left, and on no locked card: not for a game the data does
    // not know, nor for a blocked one with plays left.
    EXPECT_TRUE(Shows("MiniGame/Cards/MINI_CYCLOPUFF/Requirement"));
    for (const MiniGameViewComponent* card : engine::FindComponent<MiniGameView>()->Cards()) {
        EXPECT_EQ(card->iconNoti->IsActive(), card->Config.GameType == BrekMiniGame::MINI_STINGFALL)
            << card->GetNode()->Name();
    }

    auto* hub = engine::FindComponent<MiniGameView>();
    ASSERT_TRUE(hub);
    // Calls the view directly, because no card offers a scene that does not exist.
    hub->OnClickedPlay("NoSuchScene");
    Until("PopupMessage");
    EXPECT_FALSE(hub->IsMiniGameLoaded());  // a failed load lets the player try again
}

TEST_F(HubTest, OnlineAClaimThatFailsChangesNothingAndOneThatSucceedsCollectsTheMission) {
    support::TestBackend& backend = SignInAsGuest("minigames");
    // Scripted before the hub opens, since opening it is what requests the lists. The single
    // mission stands at 1 of 1 and COMPLETED, so it is ready to claim.
    backend.AnswerJson(kMissions, R"({
        "MINI_STINGFALL": [{"missionId": 1001, "requireCount": 1, "achivedCount": 1, "status": "COMPLETED",
                            "rewards": {"towerCode": "TOWER_MATABELE_ANT_NURSE"}}],
        "MINI_HOOPGRUB": [], "MINI_CYCLOPUFF": []})");
    // The replies serve the two claims in turn: the first tap is refused, the second accepted.
    backend.Answer("/brek/user/mission/claim-reward",
                   {{.body = R"({"success": false})"}, {.body = R"({"success": true, "claimable": false})"}});
    BrekDataManager::Instance()->GetUserData()->UpdateCurrentProgress(2, 16);
    OpenHub();
    Until("MiniGame/Cards/MINI_STINGFALL/Missions/Mission1/Noti");

    Tap("MiniGame/Cards/MINI_STINGFALL/Missions/Mission1");
    Until("MissionPopup/Claim");
    Wait(0.5f);
    Tap("MissionPopup/Claim");
    // A refused claim brings up nothing to wait for, so a fixed time lets the reply arrive before
    // the absence of a prize is checked.
    Wait(2);
    EXPECT_FALSE(Shows("TowerReward/Prize"));
    EXPECT_EQ(MiniGameMissions::Of(BrekMiniGame::MINI_STINGFALL).front().status, "COMPLETED");

    // The popup stays open after the refusal, so the same button claims again.
    Tap("MissionPopup/Claim");
    Until("TowerReward/Prize");
    const auto claims = backend.Received("/brek/user/mission/claim-reward");
    // Stops here if a claim is missing, because claims[1] would then be out of range.
    ASSERT_EQ(claims.size(), 2u);
    EXPECT_NE(claims[1].body.find("1001"), std::string::npos);
    EXPECT_NE(claims[1].body.find("ACHIEVEMENT"), std::string::npos);
    EXPECT_EQ(MiniGameMissions::Of(BrekMiniGame::MINI_STINGFALL).front().status, "COLLECTED");
    Tap("TowerReward");
    Until("MiniGame/Cards/MINI_STINGFALL/Missions/Mission1/Checked");
}

TEST_F(HubTest, AGameThatIsNotOutYetIsComingSoonAndNeverDownloadsAndEachRowHasACard) {
    // With this content the hub has two rows, MINI_STINGFALL and NONE, instead of its usual three.
    // It is added before signing in, so it is in place before the hub is built.
    AddContent("tests/minigames/content/coming_soon");
    SignInAsGuest("minigames");
    BrekDataManager::Instance()->UpdateMiniGameData(
        {{.source = "MINI_STINGFALL", .availablePlayTimes = 3}, {.source = "NONE", .availablePlayTimes = 3}});
    OpenHub();
    const auto cards = engine::FindComponent<MiniGameView>()->Cards();
    ASSERT_EQ(cards.size(), 2u);  // the template's one card, and a copy of it
    Wait(1);
    // Locked also rules out the Download state, so the card is not fetching anything.
    EXPECT_EQ(cards[1]->CurrentState(), MiniGameCardState::Locked);  // though its player's data does not block it
    EXPECT_TRUE(Shows("MiniGame/Cards/NONE/Requirement"));
    EXPECT_EQ(cards[1]->TxtRequirement->ShownText(), "COMING SOON");
    EXPECT_EQ(cards[0]->CurrentState(), MiniGameCardState::Ready);
}

// Without free plays the card's ad pays for the run: one closed before its end starts nothing and leaves the card as it
// was, and one watched to its end starts the run.
TEST_F(HubTest, AnAdClosedEarlyPaysForNoRun) {
    SignInAsGuest("minigames");
    Play("ads Fill");
    // Zero plays make the card offer WatchAds instead of Play.
    BrekDataManager::Instance()->UpdateMiniGameData({{.source = "MINI_HOOPGRUB", .availablePlayTimes = 0}});
    OpenHub();
    auto* hub = engine::FindComponent<MiniGameView>();
    MiniGameViewComponent& card = *hub->Cards()[1];
    // Kept as text, so that the label can be compared with exactly what the player saw before the
    // ad.
    const std::string plays = card.TxtTimesPlayed->Text();
    Tap("MiniGame/Cards/MINI_HOOPGRUB/WatchAds");
    Until("AdCard");
    Wait(1);
    Tap("CloseAd");
    Gone("AdCard");
    Wait(2.5f);  // past the card's guard against a second tap
    ASSERT_FALSE(hub->IsMiniGameLoaded());
    EXPECT_FALSE(Shows("PopupLoading"));
    EXPECT_EQ(card.CurrentState(), MiniGameCardState::Ready);
    EXPECT_EQ(card.TxtTimesPlayed->Text(), plays);
    EXPECT_TRUE(Shows("MiniGame/Cards/MINI_HOOPGRUB/WatchAds"));
    // An ad closed early must not leave a play in the stored data either, where a later opening
    // would find it.
    EXPECT_EQ(BrekDataManager::Instance()->GetAvailablePlayTimesMiniGame(BrekMiniGame::MINI_HOOPGRUB), 0);

    Tap("MiniGame/Cards/MINI_HOOPGRUB/WatchAds");
    Until("AdCard");
    // Nobody closes this ad, so the wait is long enough for it to run to its end.
    Gone("AdCard", 40);
    Until([&] { return hub->IsMiniGameLoaded(); }, 2);
}

// Stingfall's content is still to fetch, and its download ends only when the test says, as it says.
class SlowBundles final : public platform::LocalBundles {
public:
    // A size above zero marks content as still to fetch. Only SFScene reports 4096 bytes; other
    // keys report 0, so their cards need no download.
    Request GetDownloadSize(const std::string& key) override {
        return EndNextFrame({.succeeded = true, .fraction = 1, .bytes = key == "SFScene" ? 4096 : 0});
    }
    // Hands out an operation that is not done and keeps a share of it, so the test can end it
    // later while the game is watching the same object.
    Request Download(const std::string& key) override {
        if (key != "SFScene") return LocalBundles::Download(key);
        downloads.push_back(std::make_shared<platform::BundleOperation>());
        return downloads.back();
    }
    // Ends the latest download by overwriting the shared operation in place. At least one
    // Stingfall download must have been requested, since back() on an empty vector is undefined.
    void Finish(bool succeeded) {
        *downloads.back() = {.isDone = true, .succeeded = succeeded, .error = succeeded ? "" : "no connection"};
    }
    std::vector<std::shared_ptr<platform::BundleOperation>> downloads;
};

TEST_F(HubTest, WhileAGameDownloadsNoOtherCanStartAndAFailedDownloadIsRetriedAtTheNextOpening) {
    SlowBundles* bundles = nullptr;
    // Registered before signing in, because the port is provided as the game starts; until then
    // the pointer is null.
    BeforeEachStart([&] { bundles = &platform::Provide<platform::BundlePort, SlowBundles>(); });
    SignInAsGuest("minigames");
    BrekDataManager::Instance()->UpdateMiniGameData(
        {{.source = "MINI_STINGFALL", .availablePlayTimes = 2}, {.source = "MINI_HOOPGRUB", .availablePlayTimes = 0}});
    OpenHub();
    const auto cards = engine::FindComponent<MiniGameView>()->Cards();
    ASSERT_EQ(cards.size(), 3u);
    // This reference is used again after the hub has been closed and reopened, so the test relies
    // on the card outliving a closing.
    MiniGameViewComponent& stingfall = *cards[0];
    MiniGameViewComponent& hoopgrub = *cards[1];
    EXPECT_EQ(stingfall.CurrentState(), MiniGameCardState::Download);
    EXPECT_TRUE(Shows("MiniGame/Cards/MINI_STINGFALL/Download"));
    EXPECT_EQ(hoopgrub.CurrentState(), MiniGameCardState::Ready);
    EXPECT_FALSE(hoopgrub.BtnWatchAds->IsInteractable());  // no free plays: its ad waits for the download

    bundles->Finish(false);
    Until("PopupMessage");
    EXPECT_FALSE(Shows("MiniGame/Cards/MINI_STINGFALL/Download"));
    EXPECT_FALSE(Shows("MiniGame/Cards/MINI_STINGFALL/TimePlayed/Play"));
    // The failed download no longer holds back the other game, even with its message still open.
    EXPECT_TRUE(hoopgrub.BtnWatchAds->IsInteractable());
    Tap("PopupMessage/Confirm");
    Gone("PopupMessage");

    Tap("MiniGame/Back");
    Gone("MiniGame");
    OpenHub();
    // The second opening asked for a new operation, and that one is what Finish now ends.
    ASSERT_EQ(bundles->downloads.size(), 2u);
    bundles->Finish(true);
    Until("MiniGame/Cards/MINI_STINGFALL/TimePlayed/Play");
    EXPECT_EQ(stingfall.CurrentState(), MiniGameCardState::Ready);
}

}  // namespace
}  // namespace game
