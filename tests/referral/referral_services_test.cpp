#include <gtest/gtest.h>

#include "backend/client/api_utils.h"
#include "backend/push/referral_session.h"
#include "base/json.h"
#include "core/player/data_manager.h"
#include "core/player/offline_mode_gate.h"
#include "core/text/texts.h"
#include "engine/scene/scenes.h"
#include "referral/logic/referral_badges.h"
#include "referral/logic/referral_keys.h"
#include "referral/logic/referral_ladders.h"
#include "referral/referral_crediting.h"
#include "referral/referral_entry_gate.h"
#include "referral/referral_fitting.h"
#include "referral/referral_flows.h"
#include "referral/referral_ftue.h"
#include "referral/referral_services.h"
#include "referral/referral_spotlight_view.h"
#include "referral/referral_streak.h"
#include "referral/referral_texts.h"
#include "store/user/snapshot_store.h"
#include "support/game_test.h"
#include "support/session_test.h"
#include "support/test_backend.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

using support::TestBackend;

constexpr char kConfig[] = "/brek/referral/config/v2";
constexpr char kJoinClaim[] = "/brek/referral/join-rewards/claim";
constexpr char kInviteClaim[] = "/brek/referral/invite-missions/claim";
constexpr char kEnterCode[] = "/brek/referral/enter-code";
constexpr char kConfigBody[] =
    R"({"userReferralCode": " OWN1 ", "joinMissions": [{"missionCode": "WELCOME_GIFT", "status": "CLAIMABLE"}]})";

class ReferralServicesTest : public support::GameTest {
protected:
    TestBackend& backend = TestBackend::Attach(*this);
};

TEST_F(ReferralServicesTest, OneConfigurationRequestAtATimeAndEachAnswerOnce) {
    StartOnStage();
    backend.Answer(kConfig, {{.body = kConfigBody, .delay = 1}});
    std::vector<ReferralConfigOutcome> heard;
    EXPECT_TRUE(ReferralConfigService::TryFetch([&](ReferralConfigResult result) { heard.push_back(result.Outcome); }));
    EXPECT_FALSE(ReferralConfigService::TryFetch(
        [&](ReferralConfigResult) { heard.push_back(ReferralConfigOutcome::Unknown); }));
    Wait(2);
    EXPECT_EQ(heard, std::vector{ReferralConfigOutcome::Success});
    EXPECT_FALSE(ReferralConfigService::IsInFlight());
    ASSERT_TRUE(ReferralConfigService::Last());
    EXPECT_EQ(ReferralSession::Current().TryGetMissionStatus("WELCOME_GIFT"), "CLAIMABLE");
    EXPECT_EQ(backend.Received(kConfig).size(), 1u);
}

// An answer that arrives after another account signed in is applied to nothing, reaches nobody, and frees its gate.
TEST_F(ReferralServicesTest, AnAnswerOfAnEarlierLoginIsDropped) {
    StartOnStage();
    backend.Answer(kConfig, {{.body = kConfigBody, .delay = 1}});
    backend.Answer(kJoinClaim, {{.body = R"({"granted": true})", .delay = 1}});
    int heard = 0;
    ASSERT_TRUE(ReferralConfigService::TryFetch([&](ReferralConfigResult) { ++heard; }));
    ASSERT_TRUE(ReferralClaimService::TryClaim("WELCOME_GIFT", [&](ReferralClaimResult) { ++heard; }));
    ReferralBadgeState::Current().ApplyServerFlags({true, true, true});
    ReferralSessionReset::ClearForNewLoginSession();
    EXPECT_FALSE(ReferralBadgeState::Current().Flags.MedallionDot());
    Wait(2);
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(ReferralConfigService::Last());
    EXPECT_FALSE(ReferralSession::Current().TryGetMissionStatus("WELCOME_GIFT"));
    EXPECT_FALSE(ReferralConfigService::IsInFlight());
    EXPECT_FALSE(ReferralClaimService::IsInFlight());
}

// A 401 while the device is the authority starts the silent re-login and no callback comes: the cap settles it.
TEST_F(ReferralServicesTest, ARequestThatNeverAnswersIsNoResponseAfterTwelveSeconds) {
    StartOnStage();
    BrekOfflineModeGate::SetIsEnabled(true);
    APIUtils::UpdateApiToken("session-token-1");
    backend.Answer(kConfig, {{.status = 401, .body = R"({"status": 401, "error": "INVALID_SESSION"})"}});
    std::optional<ReferralConfigOutcome> heard;
    ASSERT_TRUE(ReferralConfigService::TryFetch([&](ReferralConfigResult result) { heard = result.Outcome; }));
    Wait(11);
    EXPECT_FALSE(heard);
    EXPECT_TRUE(ReferralConfigService::IsInFlight());
    Wait(2);
    EXPECT_EQ(heard, ReferralConfigOutcome::NoResponse);
    EXPECT_FALSE(ReferralConfigService::IsInFlight());
}

TEST_F(ReferralServicesTest, ARetriedInviteClaimCarriesTheIdOfItsTap) {
    StartOnStage();
    backend.Answer(
        kInviteClaim,
        {{.drop = true}, {.json = base::ParseJson(R"({"status": "SUCCESS", "requestUUID": "$request.requestUUID"})")}});
    std::vector<ReferralInviteMissionClaimResult> heard;
    const auto tap = [&] {
        const std::string uuid = ReferralInviteClaimTickets::BeginTap("INVITE_LV1", 3);
        ASSERT_TRUE(ReferralInviteMissionClaimService::TryClaim(
            "INVITE_LV1", 3, uuid, [&](ReferralInviteMissionClaimResult result) { heard.push_back(result); }));
        Wait(4);
    };
    tap();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].Outcome, ReferralInviteClaimOutcome::NoResponse);
    tap();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].Outcome, ReferralInviteClaimOutcome::Success);
    const auto sent = backend.Received(kInviteClaim);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Json().at("requestUUID"), sent[1].Json().at("requestUUID"));
    EXPECT_EQ(sent[1].Json().at("claimCount").as_int64(), 3);
    EXPECT_EQ(heard[1].EchoedRequestUuid, sent[0].Json().at("requestUUID").as_string());
    EXPECT_FALSE(ReferralInviteMissionClaimService::TryClaim("", 3, "x", {}));
    EXPECT_FALSE(ReferralInviteMissionClaimService::TryClaim("INVITE_LV1", 0, "x", {}));
}

TEST_F(ReferralServicesTest, AFriendsCodeIsSentAsTypedWithTheDeviceAndRemembered) {
    StartOnStage();
    backend.Answer(kEnterCode, {{.status = 400, .body = R"({"status": 400, "error": "ALREADY_REFERRED"})"}});
    std::optional<ReferralEnterCodeOutcome> heard;
    ReferralEnterCodeService::EnterCode(" mira 42 ", [&](ReferralEnterCodeResult result) { heard = result.Outcome; });
    Wait(1);
    EXPECT_EQ(heard, ReferralEnterCodeOutcome::AlreadyReferred);
    EXPECT_TRUE(ReferralSession::Current().IsReferred());
    const auto sent = backend.Received(kEnterCode);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Json().at("code").as_string(), " mira 42 ");
    EXPECT_EQ(sent[0].headers.at("x-device-id"), APIUtils::GetDeviceId());
}

// The keys of the programme, those of its settings and of its catalog all have a text.
TEST_F(ReferralServicesTest, EveryKeyOfTheScreensHasItsText) {
    StartOnStage();
    const ReferralCenterConfig* config = ReferralCenterConfig::Shared();
    ASSERT_TRUE(config && config->SharePackage && config->StreakInvite);
    std::vector<std::string> keys = ReferralLocalizationKeys::All();
    const ReferralSharePackageSettings& share = *config->SharePackage;
    const ReferralStreakInviteSettings& streak = *config->StreakInvite;
    keys.insert(keys.end(), {share.CaptionKey, share.ResultCaptionKey, share.AndroidLabelKey, share.IosLabelKey,
                             share.CodeLabelKey, share.CodeHintKey, streak.WinTitleKey, streak.WinBodyKey,
                             streak.LossTitleKey, streak.LossBodyKey, streak.ShareButtonKey, streak.CancelButtonKey});
    for (const ReferralRewardCatalogEntry& entry : config->RewardCatalog) keys.push_back(entry.Label);
    for (const std::string& key : keys) EXPECT_TRUE(HasText(key)) << key;
}

class ReferralCreditingTest : public support::SessionTest {};

// What a claim says is owed goes through the save's ledger: nothing before that ledger has been squared with the back
// end's, each group once after, and nothing at all while the back end is the authority.
TEST_F(ReferralCreditingTest, AClaimsRewardIsPaidOnceAndOnlyIntoTheDevicesOwnSave) {
    SignInAsGuest();
    const auto nectar = [] { return BrekDataManager::Instance()->GetUserData()->Nectar(); };
    const auto owed = [](std::string group) {
        return std::vector<PendingRewardDto>{{"REFERRAL_JOIN", std::move(group), {{"CURRENCY", "NECTAR", 500}}}};
    };
    BrekDataManager::Instance()->HydrateFromStore();  // the day's gift is in the save already
    const auto before = nectar();
    ReferralClaimCrediting crediting;
    SnapshotStore::SetAppliedRewardGroupsHydrated(false);
    EXPECT_FALSE(crediting.Credit(owed("WELCOME_GIFT")).AnyApplied());
    EXPECT_EQ(nectar(), before);
    SnapshotStore::SetAppliedRewardGroupsHydrated(true);
    EXPECT_TRUE(crediting.Credit(owed("WELCOME_GIFT")).AnyApplied());
    EXPECT_FALSE(crediting.Credit(owed("WELCOME_GIFT")).AnyApplied());
    EXPECT_EQ(nectar(), before + 500);
    BrekOfflineModeGate::SetIsEnabled(false);
    EXPECT_FALSE(crediting.Credit(owed("PROGRESS_REWARD")).AnyApplied());
    BrekOfflineModeGate::SetIsEnabled(true);
    EXPECT_EQ(nectar(), before + 500);
}

class ReferralEntryTest : public support::GameTest {
protected:
    void SetUp() override {
        StartOnStage();
        ReferralEntryGate::Seams& seams = ReferralEntryGate::Collaborators();
        seams.IsReachable = [this] { return reachable; };
        seams.IsCacheFlowOn = [this] { return cacheFlow; };
        seams.TokenGate = [](auto onReady, auto) { onReady(); };
        seams.ViewOpener = [this] { ++opened; };
        seams.MessagePresenter = [this](const std::string& title, const std::string& body) {
            said += title + "/" + body + ";";
        };
    }

    TestBackend& backend = TestBackend::Attach(*this);
    bool reachable = true, cacheFlow = false;
    int opened = 0;
    std::string said;
};

TEST_F(ReferralEntryTest, TheCentreOpensOnlyWithAnAnswerAndSaysWhyNot) {
    ReferralConfigService::Last() = ReferralConfigResponse();
    reachable = false;
    ReferralEntryGate::TryShow();
    EXPECT_EQ(said, "NOTICE/NETWORK_REQUIRED;");
    cacheFlow = true;
    ReferralEntryGate::TryShow();
    EXPECT_EQ(opened, 1);
    bool fromCache = false;
    EXPECT_TRUE(ReferralEntryHandoff::TryConsume(&fromCache));
    EXPECT_TRUE(fromCache);
    EXPECT_FALSE(ReferralEntryGate::IsVeilShown());
}

TEST_F(ReferralEntryTest, AnAnswerAfterTheHardStopOpensNothingAndSaysNothingMore) {
    backend.Answer(kConfig, {{.body = kConfigBody, .delay = 2}});
    ReferralEntryGate::TryShow();
    ReferralEntryGate::TryShow();
    EXPECT_TRUE(ReferralEntryGate::IsVeilShown());
    Wait(3);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(ReferralEntryGate::IsFlowActive());
    EXPECT_EQ(backend.Received(kConfig).size(), 1u);

    backend.Answer(kConfig, {{.body = kConfigBody, .delay = 20}});
    ReferralEntryGate::TryShow();
    Wait(15);
    EXPECT_EQ(said, "ERROR/SERVER_NO_RESPONSE;");
    Wait(10);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(said, "ERROR/SERVER_NO_RESPONSE;");
}

// A prompt view that the menu's scene took with it.
class FakePresenter : public ReferralFtuePresenter {
public:
    void Show(ReferralFtueVisual visual, Node*, engine::Button*) override { shown = visual; }
    void TearDown() override {
        if (std::exchange(shown, ReferralFtueVisual::None) != ReferralFtueVisual::None) TornDown.Raise();
    }
    bool IsShowing() const override { return shown != ReferralFtueVisual::None; }
    ReferralFtueVisual shown = ReferralFtueVisual::None;
};

TEST_F(ReferralEntryTest, TheSpotlightWaitsForAQuietMenuAndOutlivesTheMenusScene) {
    double now = 0;
    ReferralFtueState state;
    std::vector<std::string> events;
    auto view = std::make_unique<FakePresenter>();
    ReferralFtueSpotlight::Seams& seams = ReferralFtueSpotlight::Collaborators();
    seams.MonotonicClock = [&] { return now; };
    seams.EnvironmentProbe = [] { return ReferralFtueGateInputs::Unblocked(); };
    seams.StateReader = [&] { return state; };
    seams.AnalyticsReporter = [&](const std::string& name) { events.push_back(name); };
    seams.MenuReasker = [] {};
    seams.NudgeAnchorStamper = [] {};
    ReferralFtueSpotlight::ViewResolver() = [&] { return view.get(); };
    Node* anchor = Node::Create("Anchor");

    ReferralFtueSpotlight::TryShowOnMainMenu(nullptr, anchor);
    now = 1.9;
    ReferralFtueSpotlight::TryShowOnMainMenu(nullptr, anchor);
    EXPECT_FALSE(ReferralFtueSpotlight::IsShowing());
    now = 2;
    ReferralFtueSpotlight::TryShowOnMainMenu(nullptr, anchor);
    EXPECT_EQ(ReferralFtueSpotlight::Showing(), ReferralFtueVisual::Spotlight);
    view->StillHolds = {};
    view->Tapped.Raise();
    EXPECT_FALSE(ReferralFtueSpotlight::IsShowing());
    EXPECT_EQ(events, (std::vector<std::string>{"REFERRAL_FTUE_ICON_SHOWN", "REFERRAL_FTUE_ICON_DISMISSED"}));

    // The menu's scene went with its view; the next menu's view is bound afresh and its taps are heard.
    view = std::make_unique<FakePresenter>();
    ReferralSessionEpoch::Bump();
    ReferralFtueSpotlight::TryShowOnMainMenu(nullptr, anchor);
    ASSERT_TRUE(view->IsShowing());
    EXPECT_TRUE(view->StillHolds);
    view->Tapped.Raise();
    EXPECT_FALSE(ReferralFtueSpotlight::IsShowing());
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(ReferralEntryTest, AnArmedInvitationHoldsOneLeaveButtonAndLetsItGoOnce) {
    ReferralStreakState saved;
    ReferralStreakRecorder::StateReader() = [&] { return saved; };
    ReferralStreakRecorder::StateWriter() = [&](const ReferralStreakState& state) { saved = state; };
    Action shownResume;
    ReferralStreakInviteGate::Presenter() = [&](Action resume, ReferralStreakKind) { shownResume = resume; };
    int left = 0;
    const Action leave = [&] {
        if (!ReferralStreakInviteGate::TryIntercept([&] { ++left; })) ++left;
    };
    for (int i = 0; i < 3; ++i) ReferralStreakRecorder::RecordResult(false);
    EXPECT_TRUE(ReferralStreakRecorder::IsArmed());
    EXPECT_EQ(ReferralStreakRecorder::Variant(), ReferralStreakKind::LossStreak);
    leave();
    EXPECT_EQ(left, 0);
    EXPECT_FALSE(ReferralStreakRecorder::IsArmed());
    ASSERT_TRUE(shownResume);
    shownResume();
    EXPECT_EQ(left, 1);
    leave();
    EXPECT_EQ(left, 2);
    EXPECT_EQ(saved.LossStreak, 3);
}

// Cancel lets the held button go once; a popup torn down with its scene lets go of it without running it.
TEST_F(ReferralEntryTest, TheInvitationResumesOnceAndNeverFromATeardown) {
    int resumed = 0;
    const auto show = [&] {
        BrekPopupManager::Instance()->ShowPopup(
            BrekConstant::Popup::ReferralStreakInvitePopup,
            ReferralStreakInviteProperties{[&] { ++resumed; }, ReferralStreakKind::WinStreak});
        Until("ReferralStreakInvitePopup/Cancel");
    };
    show();
    Expect("ReferralStreakInvitePopup/Title", "On a Winning Streak!");
    Tap("ReferralStreakInvitePopup/Cancel");
    Gone("ReferralStreakInvitePopup");
    EXPECT_EQ(resumed, 1);
    show();
    engine::FindNode("ReferralStreakInvitePopup(Clone)")->Destroy();
    Frames(2);
    EXPECT_EQ(resumed, 1);
    EXPECT_FALSE(ReferralStreakInviteGate::IsPending());
}

// A friend's name is put in as it stands; a text that is not a template of one value is shown as written.
TEST(ReferralText, OnlyAWellFormedTemplateIsFilled) {
    for (const auto& [text, shown] :
         std::vector<std::pair<std::string, std::string>>{{"Invited by {0}", "Invited by Mira {0}"},
                                                          {"{{{0}}}", "{Mira {0}}"},
                                                          {"{0} friends {", "{0} friends {"},
                                                          {"{1} friends", "{1} friends"},
                                                          {"", ""}})
        EXPECT_EQ(ReferralText::Format("", text, "Mira {0}"), shown) << text;
}

TEST(ReferralFitting, MarginsFollowTheAspectAndExtrasTheTablet) {
    const ReferralAspectSideMargin margin;
    for (const auto& [width, expected] : std::vector<std::pair<float, float>>{
             {1000, 281}, {1777.78f, 281}, {2000, 266.5f}, {2222.22f, 252}, {3000, 252}})
        EXPECT_NEAR(margin.MarginFor(width, 1000), expected, 0.01f) << width;
    const ReferralDeviceTierToggle toggle;
    EXPECT_TRUE(toggle.ShowsSquareExtras(DeviceType::Tablet, 4.f / 3));
    EXPECT_TRUE(toggle.ShowsExtras(DeviceType::Tablet, 1.6f));
    EXPECT_FALSE(toggle.ShowsSquareExtras(DeviceType::Tablet, 1.6f));
    EXPECT_FALSE(toggle.ShowsExtras(DeviceType::Phone, 4.f / 3));
}

TEST(TutorialDimGate, RaisesOnceAndRestoresOnlyWhatItRaised) {
    using T = TutorialDimGate::Transition;
    TutorialDimGate gate;
    EXPECT_EQ(gate.Release(), T::None);
    EXPECT_EQ(gate.Reconcile(false), T::None);
    EXPECT_EQ(gate.Reconcile(true), T::Raise);
    EXPECT_EQ(gate.Reconcile(true), T::None);
    EXPECT_TRUE(gate.IsRaised());
    EXPECT_EQ(gate.Reconcile(false), T::Restore);
    EXPECT_EQ(gate.Reconcile(true), T::Raise);
    EXPECT_EQ(gate.Release(), T::Restore);
    EXPECT_EQ(gate.Release(), T::None);
}

}  // namespace
}  // namespace game
