/*
 * Checks when the player's save and the queued offline events are sent to the back end, and how a
 * refused token is replaced. A test signs in, scripts the replies of each path, makes a change
 * with SetFlower or QueueEvent, then lets time pass or flushes. It judges by the requests
 * received, the dirty flag, the event queue and whether the scheduler still ticks. Callbacks leave
 * their result in `claims`, in the order in which they fire, so one comparison checks their
 * number, order and outcome.
 */
#include <thread>

#include "app/ports.h"
#include "backend/push/logic/referral_config_refresh.h"
#include "backend/session/guest_online_gate.h"
#include "backend/session/relogin_manager.h"
#include "backend/session_fixture.h"
#include "boot/account/account_exit.h"
#include "store/user/offline_event_queue.h"

namespace game {
namespace {

class StatePush : public AccountTest {
protected:
    void Claim() {
        Push().SendCoordinatedPushWithCallback([this](bool accepted) { claims.push_back(accepted); });
    }

    // The flush only starts the requests; the frames after it let a reply that has no delay be
    // taken in before the test looks.
    void Flush() {
        Push().ForceFlush();
        Frames(3);
    }

    // Adds true or false to `claims` by which callback the gate picks, after a second in which a
    // sign-in can end or a notice can come up.
    void EnsureToken() {
        GuestOnlineGate::EnsureToken([this] { claims.push_back(true); }, [this] { claims.push_back(false); });
        Wait(1);
    }

    static void QueueEvent() { OfflineEventQueue::Enqueue(OfflineEventTypes::AlchemyAction, "{}"); }

    std::vector<bool> claims;
};

TEST_F(StatePush, SendsAChangeWithinAMinuteAndNothingWhileClean) {
    TestBackend& backend = SignInAsGuest();
    SetFlower(777);
    Wait(60);
    ASSERT_EQ(backend.Received(kSnapshot).size(), 1u);
    EXPECT_EQ(backend.Received(kSnapshot)[0].Json().at_pointer("/sections/userProperty/flower"), 777);
    // The version kept is the one that the back end's reply gives, as the 9 of the next test
    // shows.
    EXPECT_EQ(SnapshotStore::LoadSnapshotMeta().CurrentVersion, 7);

    Wait(61);
    EXPECT_EQ(backend.Received(kSnapshot).size(), 1u);

    // The save is clean here, so only the armed request can cause this second push.
    ReferralConfigRefreshRequest::Arm();
    Flush();
    EXPECT_EQ(backend.Received(kSnapshot).at(1).Json().at("includeReferralData"), true);

    // No frame runs after the pause: the loop moves requests alone, so the push must have been
    // started by the pause itself.
    SetFlower(778);
    Minimise();
    while (KeepRequestsMoving()) std::this_thread::yield();
    EXPECT_EQ(backend.Received(kSnapshot).size(), 3u) << "a pause sends it without a frame";
}

TEST_F(StatePush, WithoutTheReferralFlowTheEarlierCallCarriesTheSaveAlone) {
    constexpr char kSnapshotV1[] = "/brek/user-state/save-snapshot";
    options.settings.referralConfigCacheFlow = false;
    TestBackend& backend = SignInAsGuest();
    // The reply has a version of its own, so the check for 9 proves that this path's answer was
    // read.
    backend.AnswerJson(kSnapshotV1, R"({"currentVersion": 9})");
    SetFlower(777);
    ReferralConfigRefreshRequest::Arm();
    Wait(60);
    ASSERT_EQ(backend.Received(kSnapshotV1).size(), 1u);
    const base::Json body = backend.Received(kSnapshotV1)[0].Json();
    EXPECT_EQ(body.at_pointer("/sections/userProperty/flower"), 777);
    EXPECT_FALSE(body.as_object().contains("includeReferralData"));
    EXPECT_EQ(SnapshotStore::LoadSnapshotMeta().CurrentVersion, 9);

    Flush();
    EXPECT_EQ(backend.Received(kSnapshotV1).size(), 1u) << "a clean save is not sent for the referral programme";
    EXPECT_TRUE(backend.Received(kSnapshot).empty());
}

TEST_F(StatePush, RequestsDuringAPushBecomeOneMoreThatCarriesTheLaterState) {
    TestBackend& backend = SignInAsGuest();
    // With each reply a second late, the first push is still under way when the flower changes and
    // the three requests come in.
    backend.Answer(kSnapshot, {{.body = "{}", .delay = 1}});
    Push().ForceFlush();
    SetFlower(777);
    Claim();
    Claim();
    Push().SendCoordinatedPush();
    Wait(1.5f);
    // The first push was answered at 1 s, but it left before the flower became 777, so its success
    // must not mark the later change as sent.
    EXPECT_TRUE(SnapshotStore::IsDirty());
    Wait(2);
    Claim();

    // In order of arrival: the second claim is refused while the first waits, the first comes true
    // with the follow-up push, and the last finds a clean save.
    EXPECT_EQ(claims, (std::vector{false, true, false})) << "the second was refused, the last had nothing to send";
    ASSERT_EQ(backend.Received(kSnapshot).size(), 2u);
    EXPECT_EQ(backend.Received(kSnapshot)[1].Json().at_pointer("/sections/userProperty/flower"), 777);
    EXPECT_FALSE(SnapshotStore::IsDirty());
}

TEST_F(StatePush, StopsAfterTenFailuresInARow) {
    SignInAsGuest().Answer(kSnapshot, {{.drop = true}, {.status = 500, .body = "{}"}});
    for (int push = 0; push < PushScheduler::MaxConsecutiveFailures; ++push) {
        // Asked before each flush, so that stopping any earlier than the tenth failure fails the
        // test too.
        EXPECT_TRUE(Push().IsTicking());
        Flush();
    }
    EXPECT_FALSE(Push().IsTicking());
    // The number is written out, so a change of MaxConsecutiveFailures has to be made here as
    // well.
    EXPECT_EQ(SnapshotStore::LoadSnapshotMeta().ConsecutiveSyncFailures, 10);
    EXPECT_TRUE(SnapshotStore::IsDirty());
}

TEST_F(StatePush, EventsStayUntilTheyAreAcceptedAndOnlyAFailureCountsAgainstThem) {
    SignInAsGuest().Answer(kEvents,
                           {{.body = R"({"status": "BUSY"})"}, {.drop = true}, {.body = R"({"status": "SUCCESS"})"}});
    QueueEvent();
    // BUSY is an answer and leaves the attempts at 0; the dropped connection raises them to 1;
    // SUCCESS then empties the queue.
    for (const int attempts : {0, 1}) {
        Flush();
        EXPECT_EQ(OfflineEventQueue::ReadBatch().at(0).SendAttempts, attempts);
    }
    Flush();
    EXPECT_EQ(OfflineEventQueue::QueuedCount(), 0);
}

TEST_F(StatePush, AnAnswerAfterLogoutTouchesNothing) {
    TestBackend& backend = SignInAsGuest();
    for (const char* path : {kSnapshot, kEvents})
        backend.Answer(path, {{.body = R"({"status": "SUCCESS"})", .delay = 1}});
    QueueEvent();
    Claim();
    AccountExit::LogOut();
    // The same guest opens the same save again, so a late answer wrongly applied to it would show
    // in the checks below.
    TapLogin("Guest");
    UntilMainMenu();
    // The callback is dropped altogether: it does not even report false.
    EXPECT_TRUE(claims.empty());
    EXPECT_TRUE(SnapshotStore::IsDirty());
    EXPECT_GT(OfflineEventQueue::QueuedCount(), 0);
}

TEST_F(StatePush, ARejectedTokenIsReplacedAndPushesResume) {
    TestBackend& backend = SignInWithGoogle();
    backend.Answer(kSnapshot, {{.status = 401}, {.body = "{}"}});
    backend.Answer(kEvents, {{.status = 401}, {.body = R"({"status": "SUCCESS"})"}});
    backend.AnswerJson(kLogin, LoginAnswer("second-token", "USER0001"));
    QueueEvent();
    Claim();
    Claim();
    // Longer than the minute between pushes, so the scheduler sends the save again by itself, now
    // with the new token.
    Wait(62);

    // A claim is answered for its own push: both stay false although a later push succeeds.
    EXPECT_EQ(claims, (std::vector{false, false}));
    EXPECT_TRUE(Carries(backend.Received(kSnapshot).at(1), "second-token"));
    EXPECT_FALSE(SnapshotStore::IsDirty());
    EXPECT_EQ(OfflineEventQueue::QueuedCount(), 0);
    EXPECT_FALSE(Shows("PopupLoading"));
}

TEST_F(StatePush, OnlyTheOpenAccountsTokenIsAdopted) {
    TestBackend& backend = SignInWithGoogle();
    backend.Answer(kSnapshot, {{.status = 401}});
    // Changed only after the sign-in, so that the renewal alone meets the other account.
    googleUser = "a-stranger";
    backend.AnswerJson(kLogin, LoginAnswer("strangers-token", "USER0002"));
    Flush();
    Wait(1);
    EnsureToken();
    Dismiss(Tr("SERVER_NO_RESPONSE"));
    EXPECT_FALSE(APIUtils::IsLoggedIn());
    EXPECT_FALSE(Push().IsTicking());

    // `googleUser` is still the stranger; only the user code in the reply has changed, and that is
    // enough for the token to be adopted.
    backend.AnswerJson(kLogin, LoginAnswer("second-token", "USER0001"));
    EnsureToken();
    EXPECT_EQ(claims, (std::vector{false, true}));
    EXPECT_EQ(APIUtils::Token(), "second-token");
    EXPECT_TRUE(Push().IsTicking());
}

TEST_F(StatePush, AGuestGetsANewTokenOnlyWhenAFeatureAsks) {
    TestBackend& backend = SignInAsGuest();
    backend.Answer(kSnapshot, {{.status = 401}});
    Flush();
    EXPECT_FALSE(APIUtils::IsLoggedIn());
    // The one login is the sign-in itself: a guest's refused token starts no other.
    EXPECT_EQ(backend.Received(kLogin).size(), 1u);

    platform::Device().isNetworkReachable = false;
    EnsureToken();
    Dismiss(Tr("NETWORK_REQUIRED"));
    platform::Device().isNetworkReachable = true;
    EnsureToken();
    // The second call finds the token that the first one brought, so the logins come to 2 and not
    // 3.
    EnsureToken();
    EXPECT_EQ(claims, (std::vector{false, true, true}));
    EXPECT_EQ(backend.Received(kLogin).size(), 2u);
    EXPECT_TRUE(Push().IsTicking());
}

TEST_F(StatePush, TheSilentMintAnswersOnceAndIgnoresAnAnswerFromBeforeALogout) {
    TestBackend& backend = SignInAsGuest();
    backend.Answer(kLogin, {{.body = LoginAnswer("minted", "USER0001"), .delay = 1}});
    // The token is cleared first, so that the gate has to ask the back end for one.
    const auto mint = [this] {
        APIUtils::ResetApiToken();
        GuestOnlineGate::TryMintGuestTokenSilently([this](auto&) { claims.push_back(true); },
                                                   [this] { claims.push_back(false); });
    };
    mint();
    // Waits past the hard cap as well as the reply, so a second callback from the time limit would
    // show as an extra entry.
    Wait(GuestOnlineGate::SilentMintHardCapSeconds + 1);
    EXPECT_EQ(APIUtils::Token(), "minted");

    mint();
    // The reply is still a second away, so it arrives with nobody signed in: its token must be
    // discarded and the caller told false.
    AccountExit::LogOut();
    Wait(GuestOnlineGate::SilentMintHardCapSeconds + 1);
    EXPECT_EQ(claims, (std::vector{true, false}));
    EXPECT_FALSE(APIUtils::IsLoggedIn());
    EXPECT_FALSE(Shows("PopupMessage"));
}

TEST_F(StatePush, OnlyAPauseOfAnHourRestartsTheGame) {
    SignInAsGuest();
    AdvanceClock(7200);
    BrekReloginManager::Instance()->OnApplicationPause(false);
    Wait(1);
    EXPECT_FALSE(Shows("Logo")) << "a resume with no pause before it";

    // The limit is inclusive: 3599 seconds away resumes the game, 3600 restarts it, which the logo
    // gives away.
    for (const auto& [seconds, restarts] : {std::pair{3599, false}, {3600, true}}) {
        Minimise();
        AdvanceClock(seconds);
        Restore();
        Wait(1);
        EXPECT_EQ(Shows("Logo"), restarts);
    }
    UntilMainMenu();
}

}  // namespace
}  // namespace game
