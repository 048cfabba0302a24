/*
 * Plays the online game against a scripted back end and checks what the player is shown when its
 * answers come, fail or stop. Replies queued with Answer are used up in order, one for each
 * request to that path. Wait moves the game's time, so the seconds given are part of what is
 * tested.
 */
#include "backend/session_fixture.h"
#include "core/player/tower_data.h"

namespace game {
namespace {

constexpr char kOnlineLogin[] = "/brek/login";
constexpr char kKeepAlive[] = "/brek/keep-alive";

using OnlineMode = AccountTest;

TEST_F(OnlineMode, TakesThePlayerFromTheBackEndAndKeepsAliveUntilAnotherDeviceSignsIn) {
    TestBackend& backend = SignInAsGuest("online");
    EXPECT_EQ(Flower(), 300);
    EXPECT_EQ(BrekDataManager::Instance()->GetUserData()->CurrentLevel(), 3);
    EXPECT_EQ(BrekDataManager::Instance()->GetTowerData()->GetTowerDataByCode("TOWER_CATERPILLAR")->currentTowerlevel,
              2);
    EXPECT_FALSE(SnapshotStore::IsOpen());
    EXPECT_EQ(backend.Received("/brek/update-firebase-token").size(), 1u);

    Wait(2);
    EXPECT_EQ(backend.Received(kKeepAlive).size(), 1u);
    // The dropped reply must pass without a message; the refusal after it is what signs the player
    // out.
    backend.Answer(kKeepAlive, {{.drop = true}, {.body = R"({"success": false})"}});
    Wait(110);
    EXPECT_FALSE(Shows("PopupMessage"));
    Dismiss(Tr("ACCOUNT_LOGGED"));
    Until("Login/Guest");
    EXPECT_FALSE(APIUtils::IsLoggedIn());
    Wait(61);
    // One at the sign-in, the dropped one and the refused one: the 61 seconds before this show
    // that none follows the sign-out.
    EXPECT_EQ(backend.Received(kKeepAlive).size(), 3u);
}

TEST_F(OnlineMode, EveryFailureOnTheWayInLeavesSomethingToTap) {
    TestBackend& backend = TestBackend::Attach(*this, "online");
    // The first answer goes to the check sent early under the logo, whose failure the loading screen does not show.
    backend.Answer(
        kUpdateCheck,
        {{.drop = true}, {.drop = true}, {.status = 503, .body = R"({"error": "Back soon"})"}, {.body = "{}"}});
    Until("PopupMessage");
    // Dismissing a message sends the check again, so these match the second and third replies, and
    // the fourth lets the game go on to the login.
    for (const std::string& message : {Tr("REQUEST_TIMEOUT_3"), std::string("Back soon")}) Dismiss(message);

    const TestBackend::Reply refusals[] = {{.body = R"({"isLogin": false})"},
                                           {.body = R"({"isLogin": true})"},
                                           {.drop = true},
                                           {.status = 500, .body = "{}"}};
    for (const auto& refusal : refusals) {
        backend.Answer(kOnlineLogin, {refusal});
        Gone("PopupMessage");
        TapLogin("Guest");
        Dismiss(Tr("SERVER_NO_RESPONSE"));
    }
    EXPECT_FALSE(SavedLogin::Kind());

    backend.Load("online");
    Gone("PopupMessage");
    TapLogin("PlayGames");
    UntilMainMenu();
    EXPECT_EQ(SavedLogin::Kind(), LoginType::GUEST) << "without Play Games one plays as a guest";
}

TEST_F(OnlineMode, ALostConnectionIsToldOnTheFourthCheckAndRestartsTheGame) {
    SignInWithGoogle("online");
    platform::Device().isNetworkReachable = false;
    // At one check a second, three have failed by 2.9 seconds and the fourth by 4.1.
    Wait(2.9f);
    EXPECT_FALSE(Shows("PopupMessage"));
    Wait(1.2f);
    EXPECT_TRUE(Shows("PopupMessage"));
    // The network returns before the tap, because the restart must sign in again by itself.
    platform::Device().isNetworkReachable = true;
    Dismiss(Tr("CONNECTION_LOST"));
    Until("Logo");
    UntilMainMenu();
    EXPECT_EQ(SavedLogin::Kind(), LoginType::GOOGLE);
}

}  // namespace
}  // namespace game
