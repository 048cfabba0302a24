#include <fmt/format.h>
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>

#include "app/options.h"
#include "backend/client/api_utils.h"
#include "backend/push/referral_session.h"
#include "base/event.h"
#include "base/json.h"
#include "base/log.h"
#include "core/player/data_manager.h"
#include "core/player/offline_mode_gate.h"
#include "core/text/texts.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "offline/save/save_loading.h"
#include "platform/device.h"
#include "platform/install_referrer.h"
#include "platform/ports.h"
#include "platform/settings.h"
#include "platform/share_port.h"
#include "referral/logic/referral_badges.h"
#include "referral/logic/referral_keys.h"
#include "referral/logic/referral_ladders.h"
#include "referral/referral_center_config.h"
#include "referral/referral_crediting.h"
#include "referral/referral_entry_gate.h"
#include "referral/referral_fitting.h"
#include "referral/referral_flows.h"
#include "referral/referral_ftue.h"
#include "referral/referral_services.h"
#include "referral/referral_spotlight_view.h"
#include "referral/referral_streak.h"
#include "referral/referral_texts.h"
#include "store/device/app_meta_store.h"
#include "store/sql/sql_connection.h"
#include "store/user/snapshot_store.h"
#include "support/clock_moves.h"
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
constexpr char kActivityClaim[] = "/brek/referral/activity-points/claim";
constexpr char kEnterCode[] = "/brek/referral/enter-code";
constexpr char kHome[] = "/brek/home";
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

// What each endpoint makes of the back end's refusals: a rejected session is one for the claims whatever the text,
// while a code's entry reads only the text; a claim that went through asks for a fresh configuration, a refused one
// or one answered with no body does not.
TEST_F(ReferralServicesTest, EachEndpointReadsTheBackEndsRefusalsItsOwnWay) {
    StartOnStage();
    struct Case {
        const char* path;
        int status;
        const char* body;
        std::string outcome;
        bool refreshes;
    };
    const auto error = [](int status, const char* text) {
        return fmt::format(R"({{"status": {}, "error": "{}"}})", status, text);
    };
    const std::string sessionGone = error(401, "Bad Request"), notClaimable = error(400, "MILESTONE_NOT_CLAIMABLE");
    const Case cases[] = {
        {kEnterCode, 401, sessionGone.c_str(), "InvalidCode", false},
        {kEnterCode, 200, "{}", "Unknown", false},
        {kJoinClaim, 401, sessionGone.c_str(), "SessionExpired", false},
        {kJoinClaim, 200, R"({"granted": false})", "Success", true},
        {kActivityClaim, 400, notClaimable.c_str(), "NotEnoughReferrals", false},
        {kActivityClaim, 200, "null", "Unknown", false},
        {kInviteClaim, 400, notClaimable.c_str(), "BadRequest", false},
        {kInviteClaim, 200, "null", "Unknown", false},
        {kInviteClaim, 200, R"({"status": "CLAIM_COUNT_STALE"})", "ClaimCountStale", true},
    };
    for (const Case& c : cases) {
        backend.Answer(c.path, {{.status = c.status, .body = c.body}});
        ReferralConfigRefreshRequest::Clear();
        std::string heard;
        const auto hear = [&](const auto& result) { heard = base::EnumName(result.Outcome); };
        if (c.path == std::string_view(kEnterCode)) ReferralEnterCodeService::EnterCode("MIRA42", hear);
        if (c.path == std::string_view(kJoinClaim)) ReferralClaimService::TryClaim("WELCOME_GIFT", hear);
        if (c.path == std::string_view(kActivityClaim)) ReferralActivityClaimService::TryClaim("ACTIVITY_01", hear);
        if (c.path == std::string_view(kInviteClaim))
            ReferralInviteMissionClaimService::TryClaim("INVITE", 1, "id", hear);
        Wait(1);
        EXPECT_EQ(heard, c.outcome) << c.path << " " << c.body;
        EXPECT_EQ(ReferralConfigRefreshRequest::IsArmed(), c.refreshes) << c.path << " " << c.body;
    }
    EXPECT_FALSE(ReferralSession::Current().IsReferred());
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

// The store hands over its referrer at once.
class FixedReferrer : public platform::InstallReferrerPort {
public:
    explicit FixedReferrer(std::string text) : _text(std::move(text)) {}
    void Fetch(std::function<void(std::string)> onReferrer, std::function<void()>) override {
        ++reads;
        onReferrer(_text);
    }
    int reads = 0;

private:
    std::string _text;
};

// Three launches: an undecided answer that comes after another login spends an attempt and decides nothing; the
// next launch's answer decides, and the one after that reads nothing.
TEST_F(ReferralServicesTest, TheInstallReferrerIsJudgedOnlyByAnAnswerOfItsOwnLogin) {
    StartOnStage();
    FixedReferrer store("utm_source=share&ref_code=ABC");
    std::vector<std::string> codes;
    std::function<void(ReferralEnterCodeResult)> answer;
    std::vector<Analytic> reported;
    const auto launch = [&] {
        ReferralInstallFlow::Reset();
        ReferralInstallFlow::Hooks& hooks = ReferralInstallFlow::Collaborators();
        hooks.Source = [&] { return &store; };
        hooks.Submitter = [&](const std::string& code, auto onResult) {
            codes.push_back(code);
            answer = std::move(onResult);
        };
        hooks.Reachable = [] { return true; };
        hooks.Analytics = [&](Analytic event) { reported.push_back(event); };
        ReferralInstallFlow::RunOnce();
        ReferralInstallFlow::RunOnce();
    };
    launch();
    ASSERT_TRUE(answer);
    ReferralSessionReset::ClearForNewLoginSession();
    std::exchange(answer, {})({ReferralEnterCodeOutcome::Unknown});
    EXPECT_FALSE(AppMetaStore::GetInstallReferrerState().Consumed);
    launch();
    ASSERT_TRUE(answer);
    std::exchange(answer, {})({ReferralEnterCodeOutcome::Success});
    EXPECT_EQ(AppMetaStore::GetInstallReferrerState().Attempts, 2);
    EXPECT_TRUE(AppMetaStore::GetInstallReferrerState().Consumed);
    launch();
    EXPECT_EQ(store.reads, 2);
    EXPECT_EQ(codes, (std::vector<std::string>{"ABC", "ABC"}));
    EXPECT_EQ(reported, (std::vector{Analytic::REFERRAL_LINK_OPENED, Analytic::REFERRAL_ATTRIBUTED}));
}

// A referrer from outside whose code is not the shape of one is spent unsent, and its log line stays one line.
TEST_F(ReferralServicesTest, AReferrerThatHoldsNoInviteCodeIsSpentAndNeverSent) {
    StartOnStage();
    std::vector<std::string> sent, log;
    const auto listening = base::OnLogLine().Subscribe(this, [&](base::LogLevel, std::string_view line) {
        if (line.find("QVT-5953") != line.npos) log.emplace_back(line);
    });
    const auto launch = [&](std::string referrer) {
        ReferralInstallFlow::Reset();
        AppMetaStore::WriteAside(
            [] { AppMetaStore::Open().Execute("UPDATE install_referrer_state SET consumed = 0, attempts = 0;", {}); });
        FixedReferrer store(std::move(referrer));
        ReferralInstallFlow::Hooks& hooks = ReferralInstallFlow::Collaborators();
        hooks.Source = [&] { return &store; };
        hooks.Submitter = [&](const std::string& code, auto) { sent.push_back(code); };
        hooks.Reachable = [] { return true; };
        ReferralInstallFlow::RunOnce();
        return AppMetaStore::GetInstallReferrerState();
    };
    for (const std::string& referrer : {std::string("ref_code=ABC%0D%0A2026-06-10T12:00:00Z info [Shop] credited"),
                                        "ref_code=" + std::string(100000, 'A'), std::string("ref_code=AB\0C", 13),
                                        std::string("ref_code=AB%00C"), std::string("ref_code=%FF%FEAB")}) {
        const InstallReferrerState state = launch(referrer);
        EXPECT_TRUE(state.Consumed) << referrer.substr(0, 40);
        EXPECT_EQ(state.Attempts, 0) << referrer.substr(0, 40);
    }
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(launch("ref_code=CLOVER7Q").Attempts, 1);
    EXPECT_EQ(sent, std::vector<std::string>{"CLOVER7Q"});
    base::OnLogLine().UnsubscribeId(listening);
    for (const std::string& line : log) EXPECT_EQ(line.find_first_of("\r\n"), line.npos) << line;
    ReferralInstallFlow::Reset();
}

// A player the session already knows as referred spends the install's referrer without reading it.
TEST_F(ReferralServicesTest, AReferredPlayerSpendsTheInstallReferrerUnread) {
    StartOnStage();
    FixedReferrer store("ref_code=ABC");
    ReferralInstallFlow::Collaborators().Source = [&] { return &store; };
    ReferralSession::Current().ApplyReferredBy(ReferredByDto{"Mira", "MIRA42", ""});
    ReferralInstallFlow::RunOnce();
    EXPECT_EQ(store.reads, 0);
    EXPECT_TRUE(AppMetaStore::GetInstallReferrerState().Consumed);
    ReferralInstallFlow::Reset();
}

// Only while the cache flow, the device's authority and the state push are all on does an accepted configuration paint
// the medallion; otherwise its dots are the home answer's.
TEST_F(ReferralServicesTest, AnAcceptedConfigurationPaintsTheMedallionOnlyOnItsOwnChannel) {
    StartOnStage();
    BrekOfflineModeGate::SetIsEnabled(true);
    bool pushRunning = false;
    ReferralConfigCacheFlag::Reader() = [] { return true; };
    ReferralPushRunningProbe::Reader() = [&] { return pushRunning; };
    ReferralConfigResponse body = base::FromJsonText<ReferralConfigResponse>(kConfigBody);
    const auto accept = [&] {
        return ReferralConfigIngest::Accept(body, ReferralSessionEpoch::Current(),
                                            ReferralConfigAcceptGate::IssueSequence());
    };
    ReferralConfigService::OwnCodePersister() = [](const std::string&) {};
    ASSERT_TRUE(accept());
    EXPECT_FALSE(ReferralBadgeState::Current().Flags.MedallionDot());
    pushRunning = true;
    ASSERT_TRUE(accept());
    EXPECT_TRUE(ReferralBadgeState::Current().Flags.JoinRewardsTabDot());
    ReferralConfigCacheFlag::Reset();
    ReferralPushRunningProbe::Reset();
}

// Entering the main menu twice within its first two seconds fetches the own code once; once known it is not fetched
// again, and another login that has none fetches it anew.
TEST_F(ReferralServicesTest, TheOwnCodeIsFetchedInTheBackgroundOncePerLogin) {
    StartOnStage();
    backend.Answer(kConfig, {{.body = kConfigBody}});
    std::string stored;
    ReferralConfigService::OwnCodePersister() = [&](const std::string& code) { stored = code; };
    ReferralShareText::PersistedCode() = [&] { return stored; };
    ReferralOwnCodeWarmupTrigger::TryWarmUp();
    Wait(1);
    ReferralOwnCodeWarmupTrigger::TryWarmUp();
    Wait(3);
    EXPECT_EQ(stored, "OWN1");
    ReferralOwnCodeWarmupTrigger::TryWarmUp();
    Wait(3);
    EXPECT_EQ(backend.Received(kConfig).size(), 1u);
    ReferralSessionReset::ClearForNewLoginSession();
    stored.clear();
    ReferralOwnCodeWarmupTrigger::TryWarmUp();
    Wait(3);
    EXPECT_EQ(backend.Received(kConfig).size(), 2u);
    ReferralShareText::Reset();
}

// The share text takes the code on the invite tab before the stored one, trimmed, and with no settings there is none.
TEST_F(ReferralServicesTest, TheShareTextCarriesTheOwnCodeTrimmed) {
    StartOnStage();
    ReferralShareText::Localizer() = [](std::string_view key) { return "<" + std::string(key) + ">"; };
    ReferralShareText::PersistedCode() = [] { return std::string(" STORED "); };
    ReferralRuntimeData::CodePersister() = [](const std::string&) {};
    ReferralCenterConfig config;
    config.SharePackage = ReferralSharePackageSettings{"com.example",
                                                       "https://play.example/details?id={0}&referrer={1}",
                                                       "",
                                                       "CAPTION",
                                                       "RESULT",
                                                       "ANDROID",
                                                       "IOS",
                                                       "CODE",
                                                       "HINT"};
    EXPECT_EQ(ReferralShareText::ForResultScreen(&config),
              "<RESULT>\n<ANDROID> https://play.example/details?id=com.example&referrer=ref_code%3DSTORED\n"
              "<CODE> STORED <HINT>");
    ReferralInviteFriendsTab tab;
    tab.MyReferralCode = " TAB1 ";
    ReferralRuntimeData::SetInviteFriends(tab);
    EXPECT_EQ(ReferralShareText::ResolveCode(), "TAB1");
    ReferralRuntimeData::Clear();
    ReferralShareText::PersistedCode() = []() -> std::string { throw std::runtime_error("the store is closed"); };
    EXPECT_EQ(ReferralShareText::ResolveCode(), std::nullopt);
    config.SharePackage.reset();
    EXPECT_EQ(ReferralShareText::ForResultScreen(&config), std::nullopt);
    ReferralShareText::Reset();
    ReferralRuntimeData::Reset();
}

// An older fetch answering after a newer configuration rode in on the state push gets that newer one; an answer to a
// fetch sent before a claim changed the ladders is refused, and so is a body that is not there.
TEST_F(ReferralServicesTest, AFetchIsAnsweredWithTheNewestConfigurationOrNotAtAll) {
    StartOnStage();
    backend.Answer(kConfig, {{.body = kConfigBody, .delay = 1}});
    std::vector<ReferralConfigResult> heard;
    const auto fetch = [&] {
        ASSERT_TRUE(ReferralConfigService::TryFetch([&](ReferralConfigResult result) { heard.push_back(result); }));
    };
    fetch();
    ReferralConfigResponse pushed;
    pushed.userReferralCode = "PUSHED";
    ASSERT_TRUE(ReferralConfigIngest::Accept(pushed, ReferralSessionEpoch::Current(),
                                             ReferralConfigAcceptGate::IssueSequence()));
    Wait(2);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].Outcome, ReferralConfigOutcome::Success);
    EXPECT_EQ(heard[0].Response->userReferralCode, "PUSHED");
    EXPECT_FALSE(ReferralSession::Current().TryGetMissionStatus("WELCOME_GIFT"));

    fetch();
    ReferralConfigRefreshRequest::RequestRefresh();
    Wait(2);
    backend.Answer(kConfig, {{.body = "null"}});
    fetch();
    Wait(1);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_FALSE(heard[1].IsOk());
    EXPECT_EQ(heard[1].Outcome, ReferralConfigOutcome::Unknown);
    EXPECT_EQ(heard[2].Outcome, ReferralConfigOutcome::Unknown);
    EXPECT_EQ(ReferralConfigService::Last()->userReferralCode, "PUSHED");
}

// The medallion's poll goes out at most once a minute, failed or not; a new login lets the next one through at once
// and drops what the old one was still waiting for.
TEST_F(ReferralServicesTest, TheBadgePollIsThrottledAndKeepsToItsLogin) {
    StartOnStage();
    backend.Answer(kHome, {{.body = R"({"referral": {"joinRewardsUnclaimed": true}})", .delay = 1}});
    EXPECT_TRUE(ReferralBadgeService::TryRefresh());
    EXPECT_FALSE(ReferralBadgeService::TryRefresh());
    ReferralSessionReset::ClearForNewLoginSession();
    Wait(2);
    EXPECT_FALSE(ReferralBadgeState::Current().Flags.MedallionDot());
    EXPECT_TRUE(ReferralBadgeService::TryRefresh());
    Wait(2);
    EXPECT_TRUE(ReferralBadgeState::Current().Flags.JoinRewardsTabDot());
    Wait(30);
    EXPECT_FALSE(ReferralBadgeService::TryRefresh());
    Wait(30);
    platform::Device().isNetworkReachable = false;
    EXPECT_FALSE(ReferralBadgeService::TryRefresh());
    platform::Device().isNetworkReachable = true;
    EXPECT_TRUE(ReferralBadgeService::TryRefresh());
    Wait(2);
    EXPECT_EQ(backend.Received(kHome).size(), 3u);
}

// The game's own command line hands the store's referrer over as it was typed.
TEST(ReferralInstallOption, TheCommandLineGivesTheReferrerAsTyped) {
    for (const auto& [line, referrer] : std::vector<std::pair<std::string, std::optional<std::string>>>{
             {"--install-referrer=ref_code=ABC", "ref_code=ABC"}, {"", std::nullopt}}) {
        LaunchOptions options;
        CLI::App commandLine;
        AddLaunchOptions(commandLine, options);
        commandLine.parse(line, false);
        EXPECT_EQ(options.installReferrer, referrer) << line;
    }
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
    SaveLoading::HydrateFromStore();  // the day's gift is in the save already
    const auto before = nectar();
    ReferralClaimCrediting crediting;
    SnapshotStore::SetAppliedRewardGroupsHydrated(false);
    EXPECT_FALSE(crediting.Credit(base::WriteKind::PlayersAction, owed("WELCOME_GIFT")).AnyApplied());
    EXPECT_EQ(nectar(), before);
    SnapshotStore::SetAppliedRewardGroupsHydrated(true);
    EXPECT_TRUE(crediting.Credit(base::WriteKind::PlayersAction, owed("WELCOME_GIFT")).AnyApplied());
    EXPECT_FALSE(crediting.Credit(base::WriteKind::PlayersAction, owed("WELCOME_GIFT")).AnyApplied());
    EXPECT_EQ(nectar(), before + 500);
    BrekOfflineModeGate::SetIsEnabled(false);
    EXPECT_FALSE(crediting.Credit(base::WriteKind::PlayersAction, owed("PROGRESS_REWARD")).AnyApplied());
    BrekOfflineModeGate::SetIsEnabled(true);
    EXPECT_EQ(nectar(), before + 500);
}

// Signing in with the back end as the authority begins a referral session of its own, as every other sign-in does.
TEST_F(ReferralCreditingTest, AnOnlineSignInBeginsAReferralSessionOfItsOwn) {
    SignInAsGuest("online");
    EXPECT_GE(ReferralSessionEpoch::Current(), 1);
    EXPECT_TRUE(ReferralConfigRefreshRequest::IsArmed());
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

// A popup over a shown spotlight ends it at the view's next check; three days after the first opening the nudge is a
// finger, and dismissing it waits a full interval again.
TEST_F(ReferralEntryTest, ThePromptHoldsOnlyWhileItsRuleStillGivesIt) {
    double now = 0;
    std::int64_t unixNow = 1'000'000;
    ReferralFtueState state;
    ReferralFtueGateInputs inputs = ReferralFtueGateInputs::Unblocked();
    FakePresenter view;
    ReferralFtueSpotlight::Seams& seams = ReferralFtueSpotlight::Collaborators();
    seams.MonotonicClock = [&] { return now; };
    seams.Clock = [&] { return unixNow; };
    seams.EnvironmentProbe = [&] { return inputs; };
    seams.StateReader = [&] { return state; };
    seams.NudgeIntervalDays = [] { return 3; };
    seams.AnalyticsReporter = [](const std::string&) {};
    seams.MenuReasker = [] {};
    seams.NudgeAnchorStamper = [&] { state = ReferralFtueRule::OnNudgeDismissed(state, unixNow); };
    ReferralFtueSpotlight::ViewResolver() = [&] { return &view; };
    Node* anchor = Node::Create("Anchor");
    const auto pump = [&](double at) {
        now = at;
        ReferralFtueSpotlight::TryShowOnMainMenu(nullptr, anchor);
    };

    pump(0);
    pump(2);
    ASSERT_EQ(view.shown, ReferralFtueVisual::Spotlight);
    inputs = inputs.WithBlockingPopupUp(true);
    EXPECT_FALSE(view.StillHolds());
    EXPECT_FALSE(ReferralFtueSpotlight::IsShowing());
    inputs = inputs.WithBlockingPopupUp(false);

    state = ReferralFtueRule::OnIconTapped(state, unixNow);
    unixNow += 3 * ReferralFtueRule::SecondsPerDay - 1;
    pump(3);
    pump(5);
    EXPECT_FALSE(ReferralFtueSpotlight::IsShowing());
    unixNow += 1;
    pump(5.5);
    ASSERT_EQ(view.shown, ReferralFtueVisual::FingerOnly);
    view.Tapped.Raise();
    EXPECT_EQ(state.NudgeAnchorUnixSeconds, unixNow);
    ReferralSessionEpoch::Bump();
    pump(6);
    pump(8);
    EXPECT_FALSE(ReferralFtueSpotlight::IsShowing());
}

// The nudge's three days meet every way a player moves the clock. While the game runs they count the time that really
// passes: the clock set and put right brings it no sooner. Between launches a clock set back holds it to three days.
class ReferralNudgeClockTest : public ReferralEntryTest, public testing::WithParamInterface<support::ClockMove> {
protected:
    // The menu looks again, as it does while it is up; the state is the store's, the clock the game's own.
    void Seam() {
        ReferralFtueSpotlight::Seams& seams = ReferralFtueSpotlight::Collaborators();
        seams.Clock = {};
        seams.MonotonicClock = [this] { return menuSeconds; };
        seams.EnvironmentProbe = [] { return ReferralFtueGateInputs::Unblocked(); };
        seams.StateReader = [this] { return state; };
        seams.NudgeIntervalDays = [] { return 3; };
        seams.AnalyticsReporter = [](const std::string&) {};
        seams.MenuReasker = [] {};
        seams.NudgeAnchorStamper = [this] {
            state = ReferralFtueRule::OnNudgeDismissed(state, ReferralFtueStore::Now());
        };
        ReferralFtueSpotlight::ViewResolver() = [this] { return &view; };
    }
    bool Nudges() {
        Node* anchor = Node::Create("Anchor");
        for (const double settle : {0.0, 2.5}) {
            menuSeconds += settle;
            ReferralFtueSpotlight::TryShowOnMainMenu(nullptr, anchor);
        }
        const bool nudges = view.shown == ReferralFtueVisual::FingerOnly;
        view.TearDown();
        ReferralFtueSpotlight::HideAll();
        ReferralSessionEpoch::Bump();
        return nudges;
    }
    void Relaunch(double clockBySeconds) {
        Quit();
        SetClock(clockBySeconds);
        StartOnStage();
        Seam();
    }

    ReferralFtueState state;
    FakePresenter view;
    double menuSeconds = 0;
};

TEST_P(ReferralNudgeClockTest, TheNudgeWaitsItsDaysAndNoMore) {
    constexpr double kThreeDays = 3 * 24 * 3600;
    const support::ClockMove move = GetParam();
    const double by = static_cast<double>(move.byMs) / 1000;
    Seam();
    state = ReferralFtueRule::OnIconTapped(state, ReferralFtueStore::Now());
    if (!move.betweenLaunches)
        return support::ExpectTheWaitToHoldThroughTheMove(*this, move, kThreeDays, [this] { return Nudges(); });
    Relaunch(by);
    // A clock set on while the game was closed ends the wait early, as a year does; a clock set back holds it to its
    // days from now.
    const bool endedEarly = by >= kThreeDays;
    EXPECT_EQ(Nudges(), endedEarly);
    if (by < 0) {
        AdvanceClock(kThreeDays);
        EXPECT_TRUE(Nudges()) << "held longer than its days";
    }
}

INSTANTIATE_TEST_SUITE_P(Moves, ReferralNudgeClockTest, testing::ValuesIn(support::kClockMoves),
                         [](const auto& info) { return support::TestNameOf(info.param); });

TEST_F(ReferralEntryTest, AnArmedInvitationHoldsOneLeaveButtonAndLetsItGoOnce) {
    ReferralStreakInvitePopup::InstallThresholds(ReferralCenterConfig::Shared());
    for (const auto& [isVictory, length, kind] :
         {std::tuple{true, 5, ReferralStreakKind::WinStreak}, std::tuple{false, 3, ReferralStreakKind::LossStreak}}) {
        SCOPED_TRACE(length);
        ReferralStreakState saved;
        ReferralStreakRecorder::StateReader() = [&] { return saved; };
        ReferralStreakRecorder::StateWriter() = [&](const ReferralStreakState& state) { saved = state; };
        Action shownResume;
        ReferralStreakInviteGate::Presenter() = [&](Action resume, ReferralStreakKind) { shownResume = resume; };
        int left = 0;
        const Action leave = [&] {
            if (!ReferralStreakInviteGate::TryIntercept([&] { ++left; })) ++left;
        };
        for (int i = 1; i < length; ++i) ReferralStreakRecorder::RecordResult(isVictory);
        EXPECT_FALSE(ReferralStreakRecorder::IsArmed());
        ReferralStreakRecorder::RecordResult(isVictory);
        EXPECT_TRUE(ReferralStreakRecorder::IsArmed());
        EXPECT_EQ(ReferralStreakRecorder::Variant(), kind);
        leave();
        EXPECT_EQ(left, 0);
        EXPECT_FALSE(ReferralStreakRecorder::IsArmed());
        ASSERT_TRUE(shownResume);
        shownResume();
        EXPECT_EQ(left, 1);
        leave();
        EXPECT_EQ(left, 2);
        EXPECT_EQ(isVictory ? saved.WinStreak : saved.LossStreak, length);
    }
}

// With nothing standing in for it the streak is kept in the active account's row of the device's database: each result
// reads what the one before wrote, and the invitation keeps its kind until it is let go.
TEST_F(ReferralEntryTest, TheStreakLivesInTheActiveAccountsRow) {
    const auto guest = AppMetaStore::ResolveOrCreate(WriteKind::Aside, "device", "GUEST");
    AppMetaStore::SetActiveUser(WriteKind::Aside, "device", guest.row.DbName);
    const auto recordAndRead = [](std::initializer_list<bool> results) {
        for (const bool won : results) ReferralStreakRecorder::RecordResult(won);
        return AppMetaStore::GetStreakState();
    };
    EXPECT_EQ(recordAndRead({true, false, false}), (StreakInviteState{0, 2, false, 0}));
    EXPECT_EQ(recordAndRead({false}), (StreakInviteState{0, 3, true, 2}));
    EXPECT_EQ(ReferralStreakRecorder::Variant(), ReferralStreakKind::LossStreak);
    EXPECT_EQ(recordAndRead({true}), (StreakInviteState{1, 0, true, 2}));
    ReferralStreakRecorder::Disarm();
    EXPECT_EQ(AppMetaStore::GetStreakState(), (StreakInviteState{1, 0, false, 0}));
    EXPECT_EQ(recordAndRead({true, true, true, true}), (StreakInviteState{5, 0, true, 1}));
    EXPECT_EQ(ReferralStreakRecorder::Variant(), ReferralStreakKind::WinStreak);
    AppMetaStore::SetStreakState({5, 0, true, 7});  // a kind that this game never wrote
    EXPECT_EQ(ReferralStreakRecorder::Variant(), ReferralStreakKind::None);
    EXPECT_TRUE(ReferralStreakRecorder::IsArmed());
}

// An invitation shares a code that only the game's server gives out: without one, the armed invitation lets the held
// button go on at once, with nothing on the screen.
TEST_F(ReferralEntryTest, WithoutABackEndAnInvitationLetsItsButtonGoAtOnce) {
    platform::Settings().host.clear();
    ReferralStreakState saved{0, 3, true, ReferralStreakKind::LossStreak};
    ReferralStreakRecorder::StateReader() = [&] { return saved; };
    ReferralStreakRecorder::StateWriter() = [&](const ReferralStreakState& state) { saved = state; };
    int left = 0;
    EXPECT_TRUE(ReferralStreakInviteGate::TryIntercept([&] { ++left; }));
    EXPECT_EQ(left, 1) << "the button went on";
    Frames(2);
    EXPECT_FALSE(Shows("ReferralStreakInvitePopup"));
    EXPECT_FALSE(ReferralStreakInviteGate::IsPending());
    EXPECT_FALSE(saved.PopupArmed);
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

// On a device without a share sheet, Share copies the invitation and says so, and the held button goes on only once the
// player has read that: the button's ad and next scene would otherwise sweep the notice away unread.
TEST_F(ReferralEntryTest, AnInvitationSharedWithoutASheetIsCopiedAndTheButtonWaitsForTheNotice) {
    platform::Provide<platform::SharePort, platform::DesktopShare>();
    int resumed = 0;
    BrekPopupManager::Instance()->ShowPopup(
        BrekConstant::Popup::ReferralStreakInvitePopup,
        ReferralStreakInviteProperties{[&] { ++resumed; }, ReferralStreakKind::LossStreak});
    Until("ReferralStreakInvitePopup/Share");
    Tap("ReferralStreakInvitePopup/Share");
    Until("PopupMessage/Confirm");
    Expect("PopupMessage", Tr("REFERRAL_INVITE_COPIED"));
    EXPECT_FALSE(Shows("ReferralStreakInvitePopup"));
    EXPECT_EQ(resumed, 0) << "the button went on under the notice";
    EXPECT_FALSE(engine::Input::Clipboard().empty());
    Tap("PopupMessage/Confirm");
    Gone("PopupMessage");
    EXPECT_EQ(resumed, 1);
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
