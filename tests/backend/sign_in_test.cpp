#include <map>

#include "backend/login/login_signals.h"
#include "backend/session/keep_alive_manager.h"
#include "backend/session_fixture.h"
#include "base/files.h"
#include "base/log.h"
#include "base/strings.h"
#include "boot/account/account_exit.h"
#include "boot/login/login_view.h"
#include "core/constants.h"
#include "core/economy/economy_port.h"
#include "core/saved_values.h"
#include "core/text/localization_manager.h"
#include "engine/scene/scenes.h"
#include "play/target.h"
#include "store/device/app_meta_store.h"
#include "store/schema/schema_bootstrap.h"
#include "support/full_disk.h"
#include "telemetry/push/logic/push_token_text.h"

namespace game {
namespace {

constexpr int kStarterFlower = 50;

class SignIn : public AccountTest {
protected:
    void PlayAsGuest() {
        TapLogin("Guest");
        UntilMainMenu();
    }

    static std::string SnapshotBy(std::string device, std::string more = "") {
        return R"({"currentVersion": 4, "lastUpdateByDeviceId": ")" + device + R"(", "snapshotJson": {
            "userProperty": {"flower": 900}, "userInfo": {"languageCode": "ru_RU"}})" +
               more + "}";
    }

    // `when` as the player's language writes the back end's time.
    void ANewGardenWaitsForTheBackEndsCopy(TestBackend& backend, const std::string& when);
    // `written` is when the back end's copy was, `when` that as the notice tells it.
    void AGuestWhoseSaveIsLostGetsTheBackEndsGardenBack(const std::string& written, const std::string& when);
    // `written` is when the back end's copy was, `when` that as the notice tells it; none when the device's is newer.
    void ARecoveredGardenWaitsForTheBackEndsCopy(const std::string& written, std::optional<std::string> when);
    void AnAnswerWithoutASessionLeavesTheGardenUnsent(TestBackend& backend);
    void ABroughtBackGardenKeepsTheLanguageChosenSince(bool withGoogle);
    void ACopyThatHoldsNoGardenLeavesTheOneBroughtBack(TestBackend& backend);
    void AnOlderCopyOfTheBackEndsLeavesTheOneBroughtBack(bool withGoogle);

    // The garden that the last push sent the back end, as its level and its flower.
    static std::pair<int, int> LastSent(const TestBackend& backend, std::string_view push = kSnapshot) {
        const base::Json sent = backend.Received(push).back().Json();
        return {sent.at_pointer("/sections/levelProgression/currentLevel").to_number<int>(),
                sent.at_pointer("/sections/userProperty/flower").to_number<int>()};
    }
};

TEST_F(SignIn, AGuestKeepsOneSaveUntilTheAccountIsDeleted) {
    PlayAsGuest();
    EXPECT_EQ(Flower(), kStarterFlower);
    EXPECT_FALSE(SnapshotStore::ReadActiveTowers().empty());
    EXPECT_FALSE(Shows("PopupMessage"));
    EXPECT_FALSE(Push().IsTicking());
    SetFlower(777);

    Relaunch();
    EXPECT_EQ(Flower(), 777);

    AccountExit::LogOut();
    PlayAsGuest();
    EXPECT_EQ(Flower(), 777);

    AccountExit::DeleteAccount();
    PlayAsGuest();
    EXPECT_EQ(Flower(), kStarterFlower);
}

// An answer that names no user (an empty reply) signs the device in all the same, to the account that its save is:
// the next launch signs in to it by itself.
TEST_F(SignIn, AnAnswerWithoutAUserLeavesTheAccountSignedIn) {
    TestBackend& backend = SignInWithGoogle();
    const std::string save = SnapshotStore::OpenDbName();
    backend.AnswerJson(kLogin, "{}");
    AccountExit::LogOut();
    TapLogin("Google");
    UntilMainMenu();
    EXPECT_EQ(SavedLogin::Kind(), LoginType::GOOGLE);
    Relaunch();
    EXPECT_EQ(SnapshotStore::OpenDbName(), save);
}

// Two accounts of one back-end user (a guest, and the Google account that it was linked to on another device) share its
// id: the launch signs in to the one that was signed in last, each time.
TEST_F(SignIn, TheLaunchSignsInToTheLastOfTwoAccountsOfOneUser) {
    ScriptGoogle();
    SignInAsGuest();
    for (const LoginType kind : {LoginType::GOOGLE, LoginType::GUEST, LoginType::GOOGLE}) {
        SCOPED_TRACE(base::EnumName(kind));
        AccountExit::LogOut();
        TapLogin(kind == LoginType::GUEST ? "Guest" : "Google");
        UntilMainMenu();
        const std::string save = SnapshotStore::OpenDbName();
        Relaunch();
        EXPECT_EQ(SavedLogin::Kind(), kind);
        EXPECT_EQ(SnapshotStore::OpenDbName(), save);
    }
}

// A player who signed in while the device was the authority, then played online and signed out there, is signed out
// when the device is the authority again: the buttons, and no garden opened by itself.
class SignOutOnline : public SignIn, public testing::WithParamInterface<std::string_view> {};

TEST_P(SignOutOnline, HoldsWhenTheDeviceIsTheAuthorityAgain) {
    const std::map<std::string_view, std::function<void()>> signOuts = {
        {"LogOut", [] { AccountExit::LogOut(); }},
        {"Kicked", [] { BrekKeepAliveManager::Instance()->OnLogOut(); }},
        {"Deletion", [] { AccountExit::DeleteAccount(); }},
    };
    TestBackend::Attach(*this, "online");
    options.settings.offlineMode = true;
    PlayAsGuest();
    options.settings.offlineMode = false;
    Relaunch();
    ASSERT_FALSE(BrekOfflineModeGate::IsEnabled());
    signOuts.at(GetParam())();
    Until("Login/Guest");

    options.settings.offlineMode = true;
    Restart();
    EXPECT_TRUE(UntilEither("Login/Guest", "MainMenu")) << "signed in by itself, though the player signed out";
    EXPECT_FALSE(SavedLogin::Kind());
}

INSTANTIATE_TEST_SUITE_P(, SignOutOnline, testing::Values("LogOut", "Kicked", "Deletion"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(SignIn, AFirstSignInCutShortOnceItsSaveIsMadeLosesNothing) {
    Until("Login/Guest");
    Gone("BootOverlay");
    engine::FindComponent<LoginView>()->Login(LoginType::GUEST, base::WriteKind::PlayersAction);
    Frames(1);  // no back end answers, so the save is opened
    ASSERT_TRUE(SnapshotStore::IsOpen());
    EXPECT_EQ(SavedLogin::Kind(), LoginType::GUEST) << "signed in once the save is open";
    EXPECT_TRUE(Shows("PopupLoading")) << "the buttons stay covered until the sign-in ends";

    Relaunch();
    EXPECT_EQ(Flower(), kStarterFlower);
    EXPECT_FALSE(SnapshotStore::ReadActiveTowers().empty());
    EXPECT_EQ(SavedLogin::Kind(), LoginType::GUEST);
}

// A first sign-in killed while its save was being made leaves the account recorded and only the save's draft: the next
// one makes the save, and tells of no loss, for nothing was lost.
TEST_F(SignIn, AFirstSignInKilledWhileItsSaveIsMadeTellsOfNoLoss) {
    PlayAsGuest();
    const std::filesystem::path save = SchemaBootstrap::UsersDirPath() / AppMetaStore::ResolveActiveDbName();
    Quit();
    std::filesystem::remove(save.string() + ".last-good");
    std::filesystem::rename(save, save.string() + ".new");  // as the kill left it, before the draft took its name

    UntilMainMenu();
    EXPECT_FALSE(Shows("PopupMessage"));
    EXPECT_EQ(Flower(), kStarterFlower);
    EXPECT_FALSE(std::filesystem::exists(save.string() + ".new-garden"));
}

// Once the veil has gone the buttons are bare until the main menu comes; tapping one then signs in no second time.
TEST_F(SignIn, ATapAsTheSignInEndsIsNotASecondSignIn) {
    platform::Device().isNetworkReachable = false;  // the sign-in starts in the tap's own frame
    Until("Login/Guest");
    Gone("BootOverlay");
    int signedIn = 0;
    LoginSignals::LoginSuccess.Stream().Subscribe(this, [&] { ++signedIn; });
    LoginView& view = *engine::FindComponent<LoginView>();
    view.Login(LoginType::GUEST, base::WriteKind::PlayersAction);
    Frames(2);
    ASSERT_EQ(signedIn, 1);

    view.Login(LoginType::GUEST, base::WriteKind::PlayersAction);
    Frames(2);
    EXPECT_EQ(signedIn, 1);
    UntilMainMenu();
    EXPECT_EQ(signedIn, 1);
}

TEST_F(SignIn, NoHostThatMisbehavesKeepsAGuestOut) {
    TestBackend& backend = SignInAsGuest();
    SetFlower(777);
    const TestBackend::Reply faults[] = {{.drop = true},     {.body = "{}", .delay = 60},
                                         {.body = "<html>"}, {.body = "null"},
                                         {.body = "[1]"},    {.status = 500, .body = R"({"error": "down"})"}};
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.body);
        for (const char* path : {kUpdateCheck, kLogin}) backend.Answer(path, {fault});
        Relaunch();
        EXPECT_EQ(Flower(), 777);
        EXPECT_EQ(APIUtils::Token(), "session-token-1") << "the stored token still pushes";
        EXPECT_FALSE(Shows("PopupMessage"));
    }

    const std::size_t received = backend.Received().size();
    options.settings.host = "http://127.0.0.1:1";  // nobody listens there: every connection is refused
    Relaunch();
    EXPECT_EQ(Flower(), 777);
    EXPECT_FALSE(Shows("PopupMessage"));
    EXPECT_EQ(backend.Received().size(), received);
}

TEST_F(SignIn, RequestsAreSignedAndNoTokenCanBeReadOnTheDevice) {
    std::string written;
    BeforeEachStart(
        [&] { base::OnLogLine().Subscribe(this, [&](base::LogLevel, std::string_view line) { written += line; }); });
    TestBackend& backend = SignInWithGoogle();
    Wait(61);

    const base::Json login = backend.Received(kLogin).at(0).Json();
    EXPECT_EQ(login.at("type"), 3);
    EXPECT_EQ(login.at("firebase_token"), "");
    EXPECT_FALSE(login.as_object().contains("deviceId"));
    EXPECT_TRUE(Carries(backend.Received(kSnapshot).at(0), "session-token-1"));
    for (const auto& request : backend.Received()) {
        const std::string signature = backend.Decrypt(request.headers.at("stoken"));
        EXPECT_TRUE(base::Contains(signature, request.headers.at("urid"))) << request.path;
        EXPECT_TRUE(base::Contains(signature, APIUtils::GetDeviceId())) << request.path;
    }

    const std::filesystem::path folder = platform::Device().dataFolder;
    Quit();
    ASSERT_TRUE(base::Contains(written, "END login flow"));
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.is_regular_file()) written += base::ReadFile(file).value();
    }
    EXPECT_FALSE(base::Contains(written, "session-token"));
    EXPECT_FALSE(base::Contains(written, "google-signature"));
}

// A guest's device id is all it takes to sign in as that guest: the lines that name it show only its tail.
TEST_F(SignIn, TheDevicesIdIsLoggedByItsTailAlone) {
    std::string written;
    BeforeEachStart(
        [&] { base::OnLogLine().Subscribe(this, [&](base::LogLevel, std::string_view line) { written += line; }); });
    TestBackend::Attach(*this, "guest");
    PlayAsGuest();
    Wait(61);
    const std::string id = APIUtils::GetDeviceId();
    Quit();

    ASSERT_GT(id.size(), 12u);
    EXPECT_TRUE(base::Contains(written, "Login Guest Device ID: " + PushTokenRedaction::Tail(id)));
    EXPECT_TRUE(base::Contains(written, "deviceId=" + PushTokenRedaction::Tail(id)));
    EXPECT_FALSE(base::Contains(written, id));
}

TEST_F(SignIn, AnOutdatedVersionGetsNoFurtherThanTheStorePopup) {
    TestBackend::Attach(*this, "guest").AnswerJson(kUpdateCheck, R"({"shouldAppUpdate": true})");
    Until("PopupOpenStore");
    Wait(5);
    EXPECT_FALSE(Shows("Login/Guest"));
}

TEST_F(SignIn, ASavedLoginThatMeansNothingShowsTheButtons) {
    BeforeFirstStart([] { BrekUtils::SetFloatSave(BrekConstant::KEY_SAVE_LOGIN_BY, 7.5f); });
    Until("Login/Guest");
}

TEST_F(SignIn, ATappedProviderSaysWhatFailedAndBringsTheButtonsBack) {
    TestBackend::Attach(*this, "guest").Answer(kLogin, {{.body = "null"}});
    ScriptGoogle();
    TapLogin("Google");
    Dismiss(Tr("SERVER_NO_RESPONSE"));
    Gone("PopupMessage");

    platform::Device().isNetworkReachable = false;
    TapLogin("Google");
    Dismiss(Tr("NETWORK_REQUIRED_LOGIN", "Google"));
    Gone("PopupMessage");
    PlayAsGuest();
}

TEST_F(SignIn, AKnownProviderAccountPlaysOnWithoutItsProviderOrTheBackEnd) {
    TestBackend& backend = SignInWithGoogle();
    EXPECT_EQ(Flower(), kStarterFlower) << "an answer without a snapshot still loads the save";
    SetFlower(777);
    const auto expectResumed = [this] {
        Relaunch();
        EXPECT_EQ(Flower(), 777);
        EXPECT_EQ(SavedLogin::Kind(), LoginType::GOOGLE);
    };

    backend.Answer(kLogin, {{.drop = true}});
    expectResumed();

    googleUser = "a-stranger";
    Restart();
    Until("PopupMessage");
    EXPECT_FALSE(SnapshotStore::IsOpen());
    EXPECT_TRUE(Shows("Login/Guest"));

    googleUser.clear();
    expectResumed();

    const size_t requests = backend.Received(kLogin).size();
    googleUser = "google-user-1";
    options.settings.networkReachable = false;
    expectResumed();
    EXPECT_EQ(backend.Received(kLogin).size(), requests);
}

TEST_F(SignIn, TheBackEndsSnapshotWinsOnlyWhenTheSaveIsNewOrAnotherDeviceWroteIt) {
    TestBackend& backend = TestBackend::Attach(*this, "guest");
    backend.AnswerJson(kLogin, LoginAnswer("token", "USER0001", SnapshotBy("MIGRATION")));
    ScriptGoogle();
    TapLogin("Google");
    UntilMainMenu();
    EXPECT_EQ(Flower(), 900);
    EXPECT_EQ(TextLanguage(), Language::Russian);

    const std::pair<std::string, int> writers[] = {
        {APIUtils::GetDeviceId(), 777}, {"LEGACY_MIRROR", 777}, {"tablet", 900}};
    for (const auto& [writer, flower] : writers) {
        SetFlower(777);
        backend.AnswerJson(kLogin, LoginAnswer("token", "USER0001", SnapshotBy(writer)));
        Relaunch();
        EXPECT_EQ(Flower(), flower) << writer;
    }
}

// Nor is a new garden given up for a copy that holds none (no balances): the account's first sign-in on this device
// keeps its gifts, which were given once, as it was made, and never again.
TEST_F(SignIn, ANewAccountKeepsItsNewGardenOverABackEndCopyThatHoldsNone) {
    TestBackend::Attach(*this, "guest")
        .AnswerJson(kLogin, LoginAnswer("token", "USER0001",
                                        R"({"currentVersion": 3, "lastUpdateByDeviceId": "tablet",
                                            "snapshotJson": {"levelProgression": {"currentLevel": 1}}})"));
    ScriptGoogle();
    TapLogin("Google");
    UntilMainMenu();
    EXPECT_EQ(Flower(), kStarterFlower);
    EXPECT_EQ(SnapshotStore::ReadAll<UserTowerLocal>().size(), 14u);
    EXPECT_EQ(SnapshotStore::ReadAll<UserAlchemyPotLocal>().size(), 12u);
}

// A returning player's garden on a new device is never given up for the new one: a copy that holds what a garden is
// played with, but came without its balances or with each at nothing, is still theirs.
struct ReturningCopy {
    const char* name;
    std::string sections;
};

void PrintTo(const ReturningCopy& copy, std::ostream* out) {
    *out << copy.name;
}

class ANewDeviceTakesTheCopyOfAGarden : public SignIn, public ::testing::WithParamInterface<ReturningCopy> {};

TEST_P(ANewDeviceTakesTheCopyOfAGarden, ThoughItLacksItsBalances) {
    TestBackend::Attach(*this, "guest")
        .AnswerJson(kLogin, LoginAnswer("token", "USER0001",
                                        R"({"currentVersion": 9, "lastUpdateByDeviceId": "tablet", "snapshotJson": {)" +
                                            GetParam().sections + "}}"));
    ScriptGoogle();
    TapLogin("Google");
    UntilMainMenu();
    const auto done = SnapshotStore::ReadAll<UserLevelCompletedLocal>();
    ASSERT_EQ(done.size(), 2u) << "the levels the player had done are kept";
    EXPECT_EQ(SnapshotStore::ReadAll<UserTowerLocal>().size(), 1u) << "the copy's towers, not a new garden's";
    EXPECT_EQ(SnapshotStore::ReadAll<UserAlchemyPotLocal>().size(), 0u);
}

const std::string kPlayedRows =
    R"("levelCompleted": [{"levelId": 1, "missionsPassed": "2,3"}, {"levelId": 2, "missionsPassed": "2"}],
       "towers": {"normal": [{"towerCode": "TOWER_MANTIS", "type": "NORMAL", "currentLevel": 4, "currentAttack": 0,
                              "currentDefense": 0, "currentSupport": 0, "status": "OWNING", "boostingStats": "NONE"}],
                  "rent": []})";

INSTANTIATE_TEST_SUITE_P(
    , ANewDeviceTakesTheCopyOfAGarden,
    ::testing::Values(ReturningCopy{"WithoutBalances", kPlayedRows},
                      ReturningCopy{"WithEveryBalanceAtNothing",
                                    R"("userProperty": {"flower": 0, "nectar": 0, "towerSlots": 0}, )" + kPlayedRows}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SignIn, ASnapshotThatCannotBeStoredLeavesNoEmptySaveInItsPlace) {
    Allow("NOT NULL constraint failed");
    const std::string broken =
        R"({"snapshotJson": {"userProperty": {"flower": 1}, "towers": {"normal": [{"towerCode": "A"}]}}})";
    TestBackend::Attach(*this, "guest")
        .Answer(kLogin, {{.body = LoginAnswer("token", "USER0001", broken)},
                         {.body = LoginAnswer("token", "USER0001", SnapshotBy("MIGRATION"))}});
    ScriptGoogle();
    TapLogin("Google");
    Dismiss(Tr("SERVER_NO_RESPONSE"));
    EXPECT_FALSE(SnapshotStore::IsOpen());
    Gone("PopupMessage");
    TapLogin("Google");
    UntilMainMenu();
    EXPECT_EQ(Flower(), 900);
}

int SavesIn(const std::filesystem::path& folder) {
    return static_cast<int>(std::ranges::count_if(std::filesystem::directory_iterator(folder),
                                                  [](const auto& entry) { return entry.path().extension() == ".db"; }));
}

void WinLevelsUpTo(int level) {
    SnapshotStore::MutateLevelProgression(WriteKind::PlayersAction, [&](auto& row) { row.CurrentLevel = level; });
}

// A damaged or lost save gives the garden back as its last good copy holds it, which the last clean sign-in made,
// after a notice that says from when; the damaged file is kept aside, journal and all.
TEST_F(SignIn, ADamagedOrLostSaveGivesTheGardenOfItsLastGoodCopyBackAfterANotice) {
    const struct {
        const char* damage;
        void (*apply)(const std::filesystem::path& save);
    } cases[] = {
        {"bytes changed",
         [](const std::filesystem::path& save) {
             std::string bytes = base::ReadFile(save).value();
             for (std::size_t at = 100; at < bytes.size(); at += 7) bytes[at] = 'Z';
             base::ReplaceFile(save, bytes);
         }},
        {"emptied, its journal left",
         [](const std::filesystem::path& save) {
             base::ReplaceFile(save, "");
             base::ReplaceFile(save.string() + "-wal", "a journal");
         }},
        {"deleted", [](const std::filesystem::path& save) { std::filesystem::remove(save); }},
    };
    PlayAsGuest();
    WinLevelsUpTo(11);
    SetFlower(777);
    const std::filesystem::path save = SchemaBootstrap::UsersDirPath() / AppMetaStore::ResolveActiveDbName();
    int setAside = 0;
    for (const auto& [damage, apply] : cases) {
        SCOPED_TRACE(damage);
        Relaunch();  // a clean sign-in, which copies the save (and pays the levels' rewards the first time)
        const int flower = Flower();
        const std::filesystem::path copy = save.string() + ".last-good";
        ASSERT_TRUE(std::filesystem::exists(copy));
        const auto copied = std::chrono::file_clock::to_sys(std::filesystem::last_write_time(copy));
        SetFlower(flower + 23);  // played on after the copy
        Quit();
        const bool deleted = std::string_view(damage) == "deleted";
        apply(save);
        const std::optional<std::string> damaged = base::ReadFile(save);
        const std::optional<std::string> journal = base::ReadFile(save.string() + "-wal");

        const std::string when = base::FormatTime(std::chrono::floor<base::Milliseconds>(copied), "MM/dd/yyyy, HH:mm");
        Dismiss(Tr(deleted ? "SAVE_MISSING_BROUGHT_BACK" : "SAVE_DAMAGED_BROUGHT_BACK", when));
        UntilMainMenu();
        EXPECT_EQ(Flower(), flower);
        EXPECT_EQ(SnapshotStore::ReadCurrentLevel(), 11);
        if (!deleted) {
            const std::string aside = fmt::format("{}.damaged-{}", save.string(), ++setAside);
            EXPECT_EQ(base::ReadFile(aside), damaged);
            EXPECT_EQ(base::ReadFile(aside + "-wal"), journal);
        }
        EXPECT_EQ(SavesIn(save.parent_path()), 1);
        Relaunch();
        EXPECT_FALSE(Shows("PopupMessage")) << "told once";
        EXPECT_EQ(Flower(), flower);
    }
}

// A player who never chose a language signs in with a provider in the phone's: a phone names its language
// ("Vietnamese") apart from its locale ("vi-VN"), and the sign-in must not take the one for the other.
TEST_F(SignIn, AProvidersFirstSignInSpeaksThePhonesLanguage) {
    BeforeEachStart([] {
        platform::Device().systemLanguage = "Vietnamese";
        platform::Device().locale = "vi-VN";
    });
    SignInWithGoogle();
    Play("wait 4");
    EXPECT_EQ(TextLanguage(), Language::Vietnamese);
    Relaunch();
    Play("wait 4");
    EXPECT_EQ(TextLanguage(), Language::Vietnamese);
}

// A save brought back from its copy speaks the language that the player chose after the copy was taken, as the notice
// of the loss does, and goes on speaking it: a guest's, and a provider's whose sign-in the back end answers.
void SignIn::ABroughtBackGardenKeepsTheLanguageChosenSince(bool withGoogle) {
    const auto choose = [&](Language language) {  // as the settings' language panel does
        LocalizationManager::Instance()->ChangeLanguage(language);
        Economy().ChangeLanguage(std::string(base::EnumName(language)), {});
        Play("wait 1");
    };
    withGoogle ? (void)SignInWithGoogle() : PlayAsGuest();
    choose(Language::Vietnamese);
    Relaunch();  // the copy is taken, in Vietnamese
    choose(Language::Indonesian);
    const std::filesystem::path save = SchemaBootstrap::UsersDirPath() / AppMetaStore::ResolveActiveDbName();
    Quit();
    std::filesystem::remove(save);
    Restart();
    Until("PopupMessage");
    EXPECT_EQ(TextLanguage(), Language::Indonesian);
    Tap("PopupMessage/Panel/Body/Buttons/Confirm");
    UntilMainMenu();
    Play("wait 4");  // past the moment the language manager applies the device's choice
    EXPECT_EQ(TextLanguage(), Language::Indonesian);
    EXPECT_EQ(SnapshotStore::ReadSingleton<UserInfoLocal>().value().LanguageCode, "id_ID");
    Relaunch();
    Play("wait 4");
    EXPECT_EQ(TextLanguage(), Language::Indonesian);
}

TEST_F(SignIn, AGuestsSaveBroughtBackFromItsCopyKeepsTheLanguageChosenSince) {
    ABroughtBackGardenKeepsTheLanguageChosenSince(false);
}

TEST_F(SignIn, AProvidersSaveBroughtBackFromItsCopyKeepsTheLanguageChosenSince) {
    ABroughtBackGardenKeepsTheLanguageChosenSince(true);
}

// A save that came back from its copy gives way to the back end's copy when that was written later, and is told from
// when; a copy that the back end only seeded is not a garden.
TEST_F(SignIn, ADamagedSaveComesBackAsTheNewerOfItsCopyAndTheBackEnds) {
    TestBackend& backend = SignInWithGoogle();
    SetFlower(777);
    Relaunch();  // which copies the save
    const std::filesystem::path save = SchemaBootstrap::UsersDirPath() / AppMetaStore::ResolveActiveDbName();
    const std::pair<std::string, int> writers[] = {{"LEGACY_MIRROR", 777}, {APIUtils::GetDeviceId(), 900}};
    for (const auto& [writer, flower] : writers) {
        SCOPED_TRACE(writer);
        Quit();
        base::ReplaceFile(save, "");
        AdvanceClock(3600);
        const base::DateTime written = now - std::chrono::minutes(30);  // after the copy
        backend.AnswerJson(kLogin,
                           LoginAnswer("token", "USER0001",
                                       SnapshotBy(writer, R"(, "updatedAt": ")" + base::IsoText(written) + "\"")));
        Until("PopupMessage");
        if (flower == 900)
            Expect("PopupMessage", Tr("SAVE_DAMAGED_BROUGHT_BACK", base::FormatTime(written, Tr("SAVE_COPY_TIME"))));
        Tap("\"OK\"");
        UntilMainMenu();
        EXPECT_EQ(Flower(), flower);
    }
}

// A provider's garden brought back from a copy that holds play the back end never had gives way to another device's
// copy only when that one has taken a push since the copy's (its version above the copy's), though it was written
// before the copy was taken; and the notice then tells from when the back end had the garden that is played. One at
// the copy's own version is what the copy grew from, and the garden brought back is played.
TEST_F(SignIn, AProvidersGardenBroughtBackWithUnsentPlayIsWeighedByVersionAgainstAnotherDevicesCopy) {
    TestBackend& backend = TestBackend::Attach(*this, "guest");
    const auto tablets = [](int version, base::DateTime written) {
        return LoginAnswer("token", "USER0001",
                           fmt::format(R"({{"currentVersion": {}, "lastUpdateByDeviceId": "tablet", "updatedAt": "{}",
                               "snapshotJson": {{"userProperty": {{"flower": 900, "towerSlots": 5}}}}}})",
                                       version, base::IsoText(written)));
    };
    const auto told = [](base::DateTime when) {
        return Tr("SAVE_MISSING_BROUGHT_BACK", base::FormatTime(when, Tr("SAVE_COPY_TIME")));
    };
    backend.AnswerJson(kLogin, tablets(4, now));
    ScriptGoogle();
    TapLogin("Google");
    UntilMainMenu();
    ASSERT_EQ(Flower(), 900);
    const std::filesystem::path save = SchemaBootstrap::UsersDirPath() / AppMetaStore::ResolveActiveDbName();
    const std::filesystem::path copy = save.string() + ".last-good";
    const struct {
        int version;
        bool backEndsPlayed;
    } cases[] = {{4, false}, {5, true}};
    for (const auto& [version, backEndsPlayed] : cases) {
        SCOPED_TRACE(fmt::format("the back end at version {}, the copy at 4", version));
        SetFlower(777);
        backend.AnswerJson(kLogin, LoginAnswer("token", "USER0001"));
        Relaunch();  // whose clean sign-in copies the garden, before the flower is sent
        ASSERT_TRUE(SnapshotStore::IsDirty());
        Quit();
        const base::DateTime copied = std::chrono::floor<base::Milliseconds>(
            std::chrono::file_clock::to_sys(std::filesystem::last_write_time(copy)));
        std::filesystem::remove(save);
        AdvanceClock(3600);
        const base::DateTime written = copied - std::chrono::minutes(30);
        backend.AnswerJson(kLogin, tablets(version, written));
        Until("PopupMessage");
        Expect("PopupMessage", told(backEndsPlayed ? written : copied));
        Tap("\"OK\"");
        UntilMainMenu();
        EXPECT_EQ(Flower(), backEndsPlayed ? 900 : 777);
    }
}

// The notice that a garden came back (from its copy, as a new garden, or from the back end's newer copy) is due until
// the player has tapped it: a launch that ends at the notice, or as it comes up, is followed by one that tells it
// again, as it was; once tapped, it is never told again.
TEST_F(SignIn, TheNoticeThatAGardenCameBackIsToldUntilThePlayerHasTappedIt) {
    TestBackend& backend = SignInAsGuest();
    const std::filesystem::path save = SchemaBootstrap::UsersDirPath() / AppMetaStore::ResolveActiveDbName();
    const std::filesystem::path copy = save.string() + ".last-good";
    int backEndVersion = 99;
    const auto told = [](base::DateTime when) {
        return Tr("SAVE_MISSING_BROUGHT_BACK", base::FormatTime(when, Tr("SAVE_COPY_TIME")));
    };
    const struct {
        const char* loss;
        std::function<std::string()> lose;  // which answers what the notice tells
    } losses[] = {
        {"the save lost, its copy comes back",
         [&] {
             std::filesystem::remove(save);
             return told(std::chrono::floor<base::Milliseconds>(
                 std::chrono::file_clock::to_sys(std::filesystem::last_write_time(copy))));
         }},
        {"the save damaged with no copy, a new garden begins",
         [&] {
             std::filesystem::remove(copy);
             base::ReplaceFile(save, "no save");
             return Tr("SAVE_NEW_GARDEN");
         }},
        {"the save lost, the back end's newer copy comes back",
         [&] {
             std::filesystem::remove(save);
             const base::DateTime written = now - std::chrono::minutes(30);  // after the copy
             ++backEndVersion;                                               // which has taken a push since
             backend.AnswerJson(kLogin, LoginAnswer("session-token-1", "USER0001",
                                                    fmt::format(R"({{"currentVersion": {}, "lastUpdateByDeviceId":
                                                        "tablet", "updatedAt": "{}", "snapshotJson": {{"userProperty":
                                                        {{"flower": 900}}}}}})",
                                                                backEndVersion, base::IsoText(written))));
             return told(written);
         }},
    };
    for (const auto& [loss, lose] : losses) {
        for (const bool atTheNotice : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, the launch ended {}", loss, atTheNotice ? "at the notice" : "as it came up"));
            Relaunch();  // whose clean sign-in copies the garden
            Quit();
            AdvanceClock(3600);
            const std::string notice = lose();
            if (atTheNotice) {
                Until("PopupMessage");
                Expect("PopupMessage", notice);
            } else {
                Until([] { return SnapshotStore::IsOpen(); }, 30, "the save open");
            }
            Quit();
            Dismiss(notice);
            UntilMainMenu();
            Relaunch();
            EXPECT_FALSE(Shows("PopupMessage")) << "told until it was tapped, and never after";
            backend.AnswerJson(kLogin, LoginAnswer("session-token-1", "USER0001"));
        }
    }
}

// A garden brought back after damage, told of in a launch that ended at the notice, gives way in the next to the back
// end's newer copy: the notice then tells from when the back end had it, and still that the save was damaged.
TEST_F(SignIn, ANoticeStillDueWhenTheBackEndsNewerCopyComesStillTellsOfTheDamage) {
    TestBackend& backend = SignInAsGuest();
    SetFlower(777);
    Relaunch();  // whose clean sign-in copies the garden
    const std::filesystem::path save = SchemaBootstrap::UsersDirPath() / AppMetaStore::ResolveActiveDbName();
    Quit();
    base::ReplaceFile(save, "");
    backend.Answer(kLogin, {{.drop = true}});
    Until("PopupMessage");
    Quit();

    AdvanceClock(3600);
    const base::DateTime written = now - std::chrono::minutes(30);  // after the copy
    backend.AnswerJson(kLogin, LoginAnswer("session-token-1", "USER0001",
                                           fmt::format(R"({{"currentVersion": 99, "lastUpdateByDeviceId": "tablet",
                                               "updatedAt": "{}", "snapshotJson": {{"userProperty": {{"flower": 900}}}}}})",
                                                       base::IsoText(written))));
    Until("PopupMessage");
    Expect("PopupMessage", Tr("SAVE_DAMAGED_BROUGHT_BACK", base::FormatTime(written, Tr("SAVE_COPY_TIME"))));
    Tap("\"OK\"");
    UntilMainMenu();
    EXPECT_EQ(Flower(), 900);
}

// With no good copy anywhere a new garden begins, and the player is told so; the damaged save is kept.
TEST_F(SignIn, ADamagedSaveWithNoCopyAnywhereStartsANewGardenAndSaysSo) {
    PlayAsGuest();
    SetFlower(777);
    const std::filesystem::path save = SchemaBootstrap::UsersDirPath() / AppMetaStore::ResolveActiveDbName();
    Quit();
    std::filesystem::remove(save.string() + ".last-good");
    const std::string bytes = base::ReadFile(save).value().substr(0, 1000);
    base::ReplaceFile(save, bytes);

    Dismiss(Tr("SAVE_NEW_GARDEN"));
    UntilMainMenu();
    EXPECT_EQ(Flower(), kStarterFlower);
    EXPECT_EQ(base::ReadFile(save.string() + ".damaged-1"), bytes);
}

// The device's database holds nothing that the saves do not: a damaged one is set aside and the guest is given the
// save again, played where it was.
TEST_F(SignIn, ADamagedDeviceDatabaseIsSetAsideAndTheGuestPlaysOnTheirOwnSave) {
    PlayAsGuest();
    SetFlower(777);
    WinLevelsUpTo(31);
    Relaunch();  // which pays the levels' rewards
    const int flower = Flower();
    const std::string saveName = AppMetaStore::ResolveActiveDbName();
    const std::filesystem::path database = SchemaBootstrap::AppMetaPath();
    const std::filesystem::path id = platform::Device().dataFolder / "device-id";
    // The second time the device's id is lost with it, and the guest is given a new one.
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        Quit();
        std::string bytes = base::ReadFile(database).value();
        std::fill_n(bytes.begin(), 100, '\0');
        base::ReplaceFile(database, bytes);
        if (time == 2) base::ReplaceFile(id, "");

        Dismiss(Tr("DEVICE_RECORDS_REBUILT"));
        Gone("PopupMessage");
        TapLogin("Guest");
        UntilMainMenu();
        EXPECT_EQ(Flower(), flower);
        EXPECT_EQ(SnapshotStore::ReadCurrentLevel(), 31);
        EXPECT_EQ(SnapshotStore::OpenDbName(), saveName);
        EXPECT_EQ(base::ReadFile(fmt::format("{}.damaged-{}", database.string(), time)), bytes);
        EXPECT_EQ(base::ReadFile(id), APIUtils::GetDeviceId());

        Relaunch();  // signed in again, and told no more
        EXPECT_EQ(Flower(), flower);
        EXPECT_FALSE(Shows("PopupMessage"));
    }
}

// Something else in the database's place is set aside as a damaged one is; a disk that refuses to make it again is
// told at the sign-in the player taps, which gives the buttons back instead of waiting on it for good.
TEST_F(SignIn, TheDevicesDatabaseInTheWayOrRefusedByTheDiskLocksNoGuestOut) {
    PlayAsGuest();
    SetFlower(777);
    const std::filesystem::path database = SchemaBootstrap::AppMetaPath();
    Quit();
    std::filesystem::remove(database);
    base::ReplaceFile(database / "left here", "a folder's file");

    Dismiss(Tr("DEVICE_RECORDS_REBUILT"));
    Gone("PopupMessage");
    TapLogin("Guest");
    UntilMainMenu();
    EXPECT_EQ(Flower(), 777);
    EXPECT_EQ(base::ReadFile(database.string() + ".damaged-1/left here"), "a folder's file");

    Quit();
    std::filesystem::remove(database);
    support::FullDisk disk;
    disk.Fill();
    Until("Login/Guest");  // a session that cannot be read signs nobody in by itself
    Gone("BootOverlay");
    EXPECT_FALSE(Shows("PopupLoading"));
    TapLogin("Guest");  // the sign-in the player taps is told why it cannot go on, and gives the buttons back
    Dismiss(Tr("DISK_FULL_TEXT"));
    Gone("PopupMessage");
    Until("Login/Guest");
    disk.Free();
    TapLogin("Guest");
    UntilMainMenu();
    EXPECT_EQ(Flower(), 777);
    EXPECT_FALSE(std::filesystem::exists(database.string() + ".damaged-2"))
        << "a file that the disk refused is no damage";
}

// A guest signs in by the device's id alone.
TEST_F(SignIn, ALostDevicesIdKeepsTheGuestThatTheDeviceKnows) {
    PlayAsGuest();
    SetFlower(777);
    const std::string id = APIUtils::GetDeviceId();
    const std::filesystem::path file = platform::Device().dataFolder / "device-id";
    for (const std::string damage : {"", "\x01\x02 not an id", "0123456789abcdef0123456789abcdef"}) {
        SCOPED_TRACE(damage);
        Quit();
        base::ReplaceFile(file, damage);
        Relaunch();
        EXPECT_EQ(Flower(), 777);
        EXPECT_EQ(base::ReadFile(file), id);
    }
    EXPECT_EQ(AppMetaStore::GetAccounts().size(), 1u);
    EXPECT_EQ(SavesIn(SchemaBootstrap::UsersDirPath()), 1);
}

// The back end's copy, its events and the sign-in's own writes on a full save, as the launch signs in by itself: the
// player is told of the disk, as nothing that they did, and none of it is logged as an error of the game's.
TEST_F(SignIn, AnOnlineSignInOnAFullDiskIsToldAndLogsNoFault) {
    support::FullDisk disk;
    TestBackend& backend = SignInWithGoogle();
    backend.AnswerJson(kLogin, LoginAnswer("token", "USER0001", SnapshotBy("another device")));
    disk.FillSaves();
    Play("restart");  // the new run's listeners start with it, before it signs in
    std::vector<std::string> errors;
    base::OnLogLine().Subscribe(this, [&](base::LogLevel level, std::string_view line) {
        const bool ofTheDisk = base::Contains(line, "disk") || base::Contains(line, ".db");
        if (ofTheDisk && level == base::LogLevel::Error) errors.emplace_back(line);
    });
    Until("PopupMessage", 60);
    base::OnLogLine().Unsubscribe(this);
    Expect("PopupMessage/Title", Tr("DISK_FULL_TITLE"));
    Expect("PopupMessage/Message", Tr("DISK_FULL_KEPT_TEXT"));
    EXPECT_EQ(errors, std::vector<std::string>{});
    disk.Free();
}

TEST_F(SignIn, ASaveThatCannotBeWrittenIsLeftAsItIsAndThePlayerIsToldWhy) {
    PlayAsGuest();
    const std::filesystem::path save = SchemaBootstrap::UsersDirPath() / AppMetaStore::ResolveActiveDbName();
    Quit();
    const std::optional<std::string> bytes = base::ReadFile(save);
    support::FullDisk disk;
    disk.MakeSavesReadOnly();
    const std::string damaged = base::Split(Tr("SAVE_DAMAGED"), '\n').front();
    std::string told;  // each frame's message
    Until([&] {
        if (!play::FindSpots("PopupMessage").empty()) told += TextOf("PopupMessage");
        return told.find(base::Split(Tr("DISK_READ_ONLY_KEPT_TEXT"), '\n').front()) != std::string::npos;
    });
    EXPECT_EQ(told.find(damaged), std::string::npos) << "a whole save was called damaged";
    Dismiss(Tr("DISK_READ_ONLY_KEPT_TEXT"));  // the launch's sign-in, which was no action of the player's
    Gone("PopupMessage");
    Wait(1);
    EXPECT_FALSE(Shows("PopupMessage")) << TextOf("PopupMessage");
    EXPECT_FALSE(SnapshotStore::IsOpen());
    EXPECT_EQ(base::ReadFile(save), bytes);
    EXPECT_TRUE(Shows("Login/Guest"));
}

TEST_F(SignIn, AnOwedPurchaseIsPaidOnceThoughTheBackEndNeverHearsOfIt) {
    TestBackend& backend = SignInWithGoogle();
    const std::string owed =
        R"(, "iapInSnapshot": [3], "pendingIapCredits": [{"txId": 8, "grantedItems": {"flower": 100, "moons": 1}}])";
    backend.AnswerJson(kLogin, LoginAnswer("token", "USER0001", SnapshotBy(APIUtils::GetDeviceId(), owed)));
    Relaunch();
    Relaunch();
    EXPECT_EQ(Flower(), kStarterFlower + 100);
    EXPECT_EQ(SnapshotStore::ReadAppliedIapTxIds(), (std::vector<std::int64_t>{3, 8}));
}

TEST_F(SignIn, AGuestTakesOnlyTheRewardsOfASnapshot) {
    const std::string gift = R"(, "pendingRewards": [{"rewardSource": "GIFT", "rewardGroup": "SPRING",
        "rewardItems": [{"itemType": "CURRENCY", "itemCode": "FLOWER", "quantity": 5}]}])";
    TestBackend::Attach(*this, "guest")
        .AnswerJson(kLogin, LoginAnswer("token", "USER0001", SnapshotBy("tablet", gift)));
    PlayAsGuest();
    EXPECT_EQ(Flower(), kStarterFlower + 5);
    Relaunch();
    EXPECT_EQ(Flower(), kStarterFlower + 5);
}

// Unless the guest's save was lost with its copy: the back end's garden comes back then, in its language, told from
// when.
void SignIn::AGuestWhoseSaveIsLostGetsTheBackEndsGardenBack(const std::string& written, const std::string& when) {
    TestBackend& backend = TestBackend::Attach(*this, "guest");
    PlayAsGuest();
    SetFlower(777);
    const std::filesystem::path save = SchemaBootstrap::UsersDirPath() / AppMetaStore::ResolveActiveDbName();
    Quit();
    std::filesystem::remove(save);
    std::filesystem::remove(save.string() + ".last-good");
    backend.AnswerJson(kLogin,
                       LoginAnswer("token", "USER0001", SnapshotBy("tablet", R"(, "updatedAt": ")" + written + "\"")));
    Until("PopupMessage");
    Expect("PopupMessage", Tr("SAVE_MISSING_BROUGHT_BACK", when));
    Tap("PopupMessage/Panel/Body/Buttons/Confirm");
    UntilMainMenu();
    EXPECT_EQ(Flower(), 900);
}

TEST_F(SignIn, AGuestWhoseSaveIsLostWithItsCopyGetsTheBackEndsGardenBack) {
    AGuestWhoseSaveIsLostGetsTheBackEndsGardenBack("2026-06-10T08:30:00Z", "10.06.2026 08:30");
}

// Told as the device's clock showed it when the copy was made: a winter's copy brought back in summer keeps its hour.
TEST_F(SignIn, TheGardenBroughtBackIsToldAtTheHourItsClockShowedThen) {
    SetZone("Europe/London");
    now = *base::ParseTime("2026-06-10T12:00:00Z");
    AGuestWhoseSaveIsLostGetsTheBackEndsGardenBack("2026-01-10T08:30:00Z", "10.01.2026 08:30");
}

// As on a new device, a garden begun after a loss with no copy left gives way to the back end's copy that holds the
// player's towers and levels done though it came without its balances: it is theirs, and the new garden would be sent
// over it. So it does at the sign-in that found the loss, and at a later one when that one got no answer.
struct ALossAndThen {
    const char* name;
    bool google;
    bool answeredLater;
};

void PrintTo(const ALossAndThen& loss, std::ostream* out) {
    *out << loss.name;
}

class AGardenBegunAfterALoss : public SignIn, public ::testing::WithParamInterface<ALossAndThen> {};

TEST_P(AGardenBegunAfterALoss, GivesWayToTheCopyOfAGardenWithoutItsBalances) {
    TestBackend& backend = GetParam().google ? SignInWithGoogle() : SignInAsGuest();
    const std::filesystem::path save = SchemaBootstrap::UsersDirPath() / AppMetaStore::ResolveActiveDbName();
    Quit();
    std::filesystem::remove(save);
    std::filesystem::remove(save.string() + ".last-good");
    if (GetParam().answeredLater) {
        backend.Answer(kLogin, {{.drop = true}});
        Dismiss(Tr("SAVE_MISSING_NEW_GARDEN"));
        UntilMainMenu();
        Quit();
    }
    backend.AnswerJson(kLogin, LoginAnswer("token", "USER0001",
                                           R"({"currentVersion": 9, "lastUpdateByDeviceId": "tablet",
                                               "updatedAt": "2026-06-10T08:30:00Z", "snapshotJson": {)" +
                                               kPlayedRows + "}}"));
    Until("PopupMessage");
    Expect("PopupMessage", Tr("SAVE_MISSING_BROUGHT_BACK", "06/10/2026, 08:30"));
    Tap("PopupMessage/Panel/Body/Buttons/Confirm");
    UntilMainMenu();
    EXPECT_EQ(SnapshotStore::ReadAll<UserLevelCompletedLocal>().size(), 2u) << "the levels the player had done";
    EXPECT_EQ(SnapshotStore::ReadAll<UserTowerLocal>().size(), 1u) << "the copy's towers, not a new garden's";
}

INSTANTIATE_TEST_SUITE_P(, AGardenBegunAfterALoss,
                         ::testing::Values(ALossAndThen{"AGuestsAtOnce", false, false},
                                           ALossAndThen{"AGuestsAnsweredLater", false, true},
                                           ALossAndThen{"AProvidersAtOnce", true, false},
                                           ALossAndThen{"AProvidersAnsweredLater", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A new garden that began with no copy left anywhere on the device goes to the back end only once a sign-in has seen
// the back end's copy: it is played then when it has progress, and none of the new garden is ever sent over it.
void SignIn::ANewGardenWaitsForTheBackEndsCopy(TestBackend& backend, const std::string& when) {
    SetFlower(777);
    Wait(61);
    ASSERT_EQ(backend.Received(kSnapshot).size(), 1u);
    const std::filesystem::path save = SchemaBootstrap::UsersDirPath() / AppMetaStore::ResolveActiveDbName();
    const std::string thisDevice = APIUtils::GetDeviceId();  // which sent the back end its garden
    Quit();
    std::filesystem::remove(save);
    std::filesystem::remove(save.string() + ".last-good");

    backend.Answer(kLogin, {{.drop = true}});  // the sign-in gets no answer, yet the stored token pushes
    Dismiss(Tr("SAVE_MISSING_NEW_GARDEN"));
    UntilMainMenu();
    EXPECT_EQ(Flower(), kStarterFlower);
    ASSERT_TRUE(Push().IsTicking());
    SetFlower(kStarterFlower + 5);
    Wait(125);
    Relaunch();  // still no answer
    Wait(125);
    EXPECT_EQ(backend.Received(kSnapshot).size(), 1u) << "the new garden was sent before the back end's copy was seen";

    Quit();
    backend.AnswerJson(kLogin, LoginAnswer("session-token-1", "USER0001",
                                           SnapshotBy(thisDevice, R"(, "updatedAt": "2026-06-10T08:30:00Z")")));
    Until("PopupMessage");
    Expect("PopupMessage", Tr("SAVE_MISSING_BROUGHT_BACK", when));
    Tap("PopupMessage/Panel/Body/Buttons/Confirm");
    UntilMainMenu();
    EXPECT_EQ(Flower(), 900);
    SetFlower(901);
    Wait(61);
    const std::vector<TestBackend::Request> pushes = backend.Received(kSnapshot);
    ASSERT_EQ(pushes.size(), 2u) << "the back end's garden goes to it again";
    EXPECT_EQ(pushes.back().Json().at_pointer("/sections/userProperty/flower"), 901);
    Relaunch();
    EXPECT_FALSE(Shows("PopupMessage")) << "told once";
}

TEST_F(SignIn, AGuestsGardenBegunAfterALossIsNeverSentOverTheBackEndsCopy) {
    ANewGardenWaitsForTheBackEndsCopy(SignInAsGuest(), "10.06.2026 08:30");
}

TEST_F(SignIn, AProvidersGardenBegunAfterALossIsNeverSentOverTheBackEndsCopy) {
    ANewGardenWaitsForTheBackEndsCopy(SignInWithGoogle(), "06/10/2026, 08:30");
}

// So does a save brought back from its last good copy, which may be a won level behind the back end's copy: the newer
// of the two is played once a sign-in has seen the back end's, and goes to it from then on.
void SignIn::ARecoveredGardenWaitsForTheBackEndsCopy(const std::string& written, std::optional<std::string> when) {
    TestBackend& backend = SignInAsGuest();
    SetFlower(777);
    Relaunch();  // whose clean sign-in copies the garden
    SetFlower(800);
    Wait(61);
    const std::size_t sent = backend.Received(kSnapshot).size();
    ASSERT_EQ(backend.Received(kSnapshot).back().Json().at_pointer("/sections/userProperty/flower"), 800);
    const std::filesystem::path save = SchemaBootstrap::UsersDirPath() / AppMetaStore::ResolveActiveDbName();
    const std::string thisDevice = APIUtils::GetDeviceId();
    Quit();
    std::filesystem::remove(save);

    backend.Answer(kLogin, {{.drop = true}});  // the sign-in gets no answer, yet the stored token pushes
    Until("PopupMessage");
    Tap("\"OK\"");
    UntilMainMenu();
    EXPECT_EQ(Flower(), 777);
    ASSERT_TRUE(Push().IsTicking());
    SetFlower(778);
    Wait(125);
    Relaunch();  // still no answer
    Wait(125);
    EXPECT_EQ(backend.Received(kSnapshot).size(), sent) << "the garden was sent before the back end's copy was seen";

    Quit();
    backend.AnswerJson(kLogin, LoginAnswer("session-token-1", "USER0001",
                                           SnapshotBy(thisDevice, R"(, "updatedAt": ")" + written + R"(")")));
    if (when) {
        Until("PopupMessage");
        Expect("PopupMessage", Tr("SAVE_MISSING_BROUGHT_BACK", *when));  // in the back end's copy's language
        Tap("PopupMessage/Panel/Body/Buttons/Confirm");
    }
    UntilMainMenu();
    EXPECT_FALSE(Shows("PopupMessage"));
    Wait(4);
    EXPECT_EQ(TextLanguage(), when ? Language::Russian : Language::English) << "the garden played speaks its language";
    const int played = when ? 900 : 778;
    EXPECT_EQ(Flower(), played);
    SetFlower(played + 1);
    Wait(61);
    const std::vector<TestBackend::Request> pushes = backend.Received(kSnapshot);
    ASSERT_GT(pushes.size(), sent) << "the garden goes to the back end again";
    EXPECT_EQ(pushes.back().Json().at_pointer("/sections/userProperty/flower"), played + 1);
    Relaunch();
    EXPECT_FALSE(Shows("PopupMessage")) << "told once";
}

TEST_F(SignIn, ASaveBroughtBackFromItsCopyGivesWayToTheBackEndsNewerOne) {
    ARecoveredGardenWaitsForTheBackEndsCopy("2026-06-10T12:02:00Z", "10.06.2026 12:02");
}

TEST_F(SignIn, ASaveBroughtBackFromItsCopyGoesOverTheBackEndsOlderOne) {
    ARecoveredGardenWaitsForTheBackEndsCopy("2020-06-11T08:30:00Z", std::nullopt);
}

// A sign-in answer that brings no session is not the back end's word on what it holds: the garden brought back stays
// unsent, though the token stored from before could push it.
void SignIn::AnAnswerWithoutASessionLeavesTheGardenUnsent(TestBackend& backend) {
    SetFlower(777);
    Relaunch();  // whose clean sign-in copies the garden
    SetFlower(800);
    Wait(61);
    const std::size_t sent = backend.Received(kSnapshot).size();
    const std::filesystem::path save = SchemaBootstrap::UsersDirPath() / AppMetaStore::ResolveActiveDbName();
    Quit();
    std::filesystem::remove(save);

    backend.AnswerJson(kLogin, "{}");
    Until("PopupMessage");
    Tap("\"OK\"");
    UntilMainMenu();
    EXPECT_EQ(Flower(), 777);
    SetFlower(778);
    Wait(125);
    EXPECT_EQ(backend.Received(kSnapshot).size(), sent) << "the garden was sent before the back end's copy was seen";
}

TEST_F(SignIn, AnAnswerWithoutASessionLeavesAGuestsBroughtBackGardenUnsent) {
    AnAnswerWithoutASessionLeavesTheGardenUnsent(SignInAsGuest());
}

TEST_F(SignIn, AnAnswerWithoutASessionLeavesAProvidersBroughtBackGardenUnsent) {
    AnAnswerWithoutASessionLeavesTheGardenUnsent(SignInWithGoogle());
}

// A back end that holds nothing more than a new garden does (no copy, one it only seeded, or another device's with
// nothing of a garden in it, written since) leaves that garden to be played, with its gifts, and sent to it from then
// on.
TEST_F(SignIn, AGardenBegunAfterALossGoesToABackEndThatHasNoGarden) {
    TestBackend& backend = SignInAsGuest();
    const std::filesystem::path save = SchemaBootstrap::UsersDirPath() / AppMetaStore::ResolveActiveDbName();
    int flower = kStarterFlower;
    for (const char* held :
         {"null", R"({"currentVersion": 1, "lastUpdateByDeviceId": "MIGRATION", "snapshotJson": {}})",
          R"({"currentVersion": 9, "lastUpdateByDeviceId": "tablet", "updatedAt": "2026-06-10T08:30:00Z",
              "snapshotJson": {}})",
          R"({"currentVersion": 9, "lastUpdateByDeviceId": "tablet", "updatedAt": "2026-06-10T08:30:00Z",
              "snapshotJson": {"userInfo": {"languageCode": "ru_RU"}, "towers": {"normal": [], "rent": []}}})"}) {
        SCOPED_TRACE(held);
        Quit();
        std::filesystem::remove(save);
        std::filesystem::remove(save.string() + ".last-good");
        backend.AnswerJson(kLogin, LoginAnswer("session-token-1", "USER0001", held));
        Dismiss(Tr("SAVE_MISSING_NEW_GARDEN"));
        UntilMainMenu();
        EXPECT_EQ(Flower(), kStarterFlower) << "the new garden's gifts";
        EXPECT_EQ(SnapshotStore::ReadAll<UserTowerLocal>().size(), 14u);
        EXPECT_EQ(SnapshotStore::ReadAll<UserAlchemyPotLocal>().size(), 12u);
        SetFlower(++flower);
        Wait(61);
        const std::vector<TestBackend::Request> pushes = backend.Received(kSnapshot);
        ASSERT_FALSE(pushes.empty());
        EXPECT_EQ(pushes.back().Json().at_pointer("/sections/userProperty/flower"), flower);
    }
}

// A copy taken while the device's clock was a year ahead is dated in the future once the clock is put right, and wins
// nothing on that date: the back end's garden is played when the back end has taken a push that the copy never heard
// of, and the copy when it has heard of none since; the player is told of no time that has yet to come.
TEST_F(SignIn, ACopyDatedAheadOfTheClockWinsNothingOnItsDate) {
    constexpr double kYear = 365.0 * 24 * 3600, kDay = 24.0 * 3600;
    TestBackend& backend = SignInAsGuest();
    const std::filesystem::path save = SchemaBootstrap::UsersDirPath() / AppMetaStore::ResolveActiveDbName();
    for (const bool backEndTookAnotherPush : {true, false}) {
        SCOPED_TRACE(backEndTookAnotherPush ? "the back end took a push since" : "the back end took none since");
        WinLevelsUpTo(12);
        SetFlower(777);  // unsent
        const std::int64_t copyVersion = SnapshotStore::LoadSnapshotMeta().CurrentVersion;
        backend.AnswerJson(kLogin, LoginAnswer("session-token-1", "USER0001"));
        Quit();
        AdvanceClock(kYear);
        Relaunch();  // a clean sign-in, which copies the save dated a year ahead
        Quit();
        SetClock(-kYear);  // put right, and a day on
        AdvanceClock(kDay);
        std::filesystem::remove(save);
        const base::DateTime written = now - std::chrono::hours(6);
        backend.AnswerJson(
            kLogin, LoginAnswer("session-token-1", "USER0001",
                                fmt::format(R"({{"currentVersion": {}, "lastUpdateByDeviceId": "tablet",
                                                   "updatedAt": "{}", "snapshotJson": {{"userProperty": {{"flower":
                                                   2000}}, "levelProgression": {{"currentLevel": 20}}}}}})",
                                            copyVersion + (backEndTookAnotherPush ? 1 : 0), base::IsoText(written))));
        Until("PopupMessage");
        const base::DateTime when = backEndTookAnotherPush ? written : now;
        Expect("PopupMessage", Tr("SAVE_MISSING_BROUGHT_BACK", base::FormatTime(when, Tr("SAVE_COPY_TIME"))));
        Tap("\"OK\"");
        UntilMainMenu();
        EXPECT_EQ(SnapshotStore::ReadCurrentLevel(), backEndTookAnotherPush ? 20 : 12);
        EXPECT_EQ(Flower() >= 2000, backEndTookAnotherPush) << "the flower of the garden that came back";
        Wait(61);
        EXPECT_EQ(LastSent(backend), std::pair(SnapshotStore::ReadCurrentLevel(), Flower()));
    }
}

// A back end's copy dated ahead of the device's clock (by the back end, or, with no date of the back end's, by the
// device that pushed it) wins nothing on that date either: it is played only when the back end has taken a push that
// the copy never heard of, and the player is told of no time that has yet to come.
TEST_F(SignIn, ABackEndsCopyDatedAheadOfTheClockWinsNothingOnItsDate) {
    TestBackend& backend = SignInAsGuest();
    WinLevelsUpTo(12);
    SetFlower(777);
    const std::filesystem::path save = SchemaBootstrap::UsersDirPath() / AppMetaStore::ResolveActiveDbName();
    struct Case {
        const char* dateMember;
        bool backEndTookAnotherPush;
    };
    for (const auto [dateMember, backEndTookAnotherPush] :
         {Case{"updatedAt", false}, Case{"clientUpdatedAt", false}, Case{"updatedAt", true}}) {
        SCOPED_TRACE(fmt::format("{}, another push {}", dateMember, backEndTookAnotherPush));
        Relaunch();  // a clean sign-in, which copies the save
        const int flower = Flower();
        const std::int64_t copyVersion = SnapshotStore::LoadSnapshotMeta().CurrentVersion;
        const auto copied = std::chrono::floor<base::Milliseconds>(
            std::chrono::file_clock::to_sys(std::filesystem::last_write_time(save.string() + ".last-good")));
        Quit();
        std::filesystem::remove(save);
        backend.AnswerJson(
            kLogin, LoginAnswer("session-token-1", "USER0001",
                                fmt::format(R"({{"currentVersion": {}, "lastUpdateByDeviceId": "tablet", "{}": "{}",
                                               "snapshotJson": {{"userProperty": {{"flower": 2000}},
                                               "levelProgression": {{"currentLevel": 20}}}}}})",
                                            copyVersion + (backEndTookAnotherPush ? 1 : 0), dateMember,
                                            base::IsoText(now + std::chrono::hours(24 * 365)))));
        Until("PopupMessage");
        const base::DateTime when = backEndTookAnotherPush ? now : base::DateTime(copied);
        Expect("PopupMessage", Tr("SAVE_MISSING_BROUGHT_BACK", base::FormatTime(when, Tr("SAVE_COPY_TIME"))));
        Tap("\"OK\"");
        UntilMainMenu();
        if (backEndTookAnotherPush) {
            EXPECT_EQ(SnapshotStore::ReadCurrentLevel(), 20);
            EXPECT_GE(Flower(), 2000);
        } else {
            EXPECT_EQ(std::pair(SnapshotStore::ReadCurrentLevel(), Flower()), std::pair(12, flower));
        }
        Wait(61);
        EXPECT_EQ(LastSent(backend), std::pair(SnapshotStore::ReadCurrentLevel(), Flower()));
        WinLevelsUpTo(12);
        SetFlower(777);
        backend.AnswerJson(kLogin, LoginAnswer("session-token-1", "USER0001"));
    }
}

// A back end's copy that holds no garden (empty, without the player's balances, or none), however late it was written,
// never replaces the garden brought back from its copy, which then goes to the back end.
void SignIn::ACopyThatHoldsNoGardenLeavesTheOneBroughtBack(TestBackend& backend) {
    WinLevelsUpTo(12);
    SetFlower(777);
    const std::filesystem::path save = SchemaBootstrap::UsersDirPath() / AppMetaStore::ResolveActiveDbName();
    for (const char* held : {"{}", R"({"userInfo": {"languageCode": "ru_RU"}, "towers": {"normal": []}})",
                             R"({"userProperty": {}, "levelProgression": {}})", "null"}) {
        SCOPED_TRACE(held);
        Relaunch();  // a clean sign-in, which copies the save
        const int flower = Flower();
        const auto copied =
            std::chrono::file_clock::to_sys(std::filesystem::last_write_time(save.string() + ".last-good"));
        Quit();
        std::filesystem::remove(save);
        backend.AnswerJson(kLogin, LoginAnswer("session-token-1", "USER0001",
                                               fmt::format(R"({{"currentVersion": 99, "lastUpdateByDeviceId": "tablet",
                                                   "updatedAt": "2099-06-11T08:30:00Z", "snapshotJson": {}}})",
                                                           held)));
        const std::string when = base::FormatTime(std::chrono::floor<base::Milliseconds>(copied), Tr("SAVE_COPY_TIME"));
        Dismiss(Tr("SAVE_MISSING_BROUGHT_BACK", when));
        UntilMainMenu();
        EXPECT_EQ(std::pair(SnapshotStore::ReadCurrentLevel(), Flower()), std::pair(12, flower));
        Wait(61);
        EXPECT_EQ(LastSent(backend), std::pair(12, flower));
        backend.AnswerJson(kLogin, LoginAnswer("session-token-1", "USER0001"));
    }
}

TEST_F(SignIn, ABackEndsCopyThatHoldsNoGardenLeavesAGuestTheOneBroughtBack) {
    ACopyThatHoldsNoGardenLeavesTheOneBroughtBack(SignInAsGuest());
}

TEST_F(SignIn, ABackEndsCopyThatHoldsNoGardenLeavesAProviderTheOneBroughtBack) {
    ACopyThatHoldsNoGardenLeavesTheOneBroughtBack(SignInWithGoogle());
}

// A back end that answers with an older garden (at a version below the copy's, which had sent it all that it held;
// written a week before, by another device) never replaces the garden brought back, whether it answers the sign-in
// that brought it back or one of a later launch: the garden is played and goes to the back end, though nothing changed
// since the back end had it whole, and it is still played, and sent again, once the game is launched again and the
// back end still answers with its older one.
void SignIn::AnOlderCopyOfTheBackEndsLeavesTheOneBroughtBack(bool withGoogle) {
    constexpr char kPush[] = "/brek/user-state/save-snapshot";
    options.settings.referralConfigCacheFlow = false;  // whose refreshes would send the garden unchanged
    TestBackend& backend = withGoogle ? SignInWithGoogle() : SignInAsGuest();
    backend.AnswerJson(kPush, R"({"currentVersion": 7})");
    const std::filesystem::path save = SchemaBootstrap::UsersDirPath() / AppMetaStore::ResolveActiveDbName();
    const auto sent = [&] { return backend.Received(kPush).size(); };
    for (const bool answeredLater : {false, true}) {
        SCOPED_TRACE(answeredLater ? "answered a launch later" : "answered at once");
        WinLevelsUpTo(2);
        SetFlower(5000);
        Relaunch();  // which settles the day's check-in
        Wait(61);
        const std::pair garden(2, Flower());
        ASSERT_EQ(LastSent(backend, kPush), garden);
        Relaunch();  // whose clean sign-in copies the garden, which the back end has whole
        ASSERT_FALSE(SnapshotStore::IsDirty());
        Quit();
        std::filesystem::remove(save);
        const std::string older =
            LoginAnswer("session-token-1", "USER0001",
                        fmt::format(R"({{"currentVersion": 1, "lastUpdateByDeviceId": "tablet", "updatedAt": "{}",
                             "snapshotJson": {{"userProperty": {{"flower": 111, "towerSlots": 5}},
                             "levelProgression": {{"currentLevel": 1}}}}}})",
                                    base::IsoText(now - std::chrono::hours(24 * 7))));
        backend.Answer(kLogin, {answeredLater ? TestBackend::Reply{.drop = true} : TestBackend::Reply{.body = older}});
        Until("PopupMessage");
        Tap("\"OK\"");
        UntilMainMenu();
        if (answeredLater) {
            backend.AnswerJson(kLogin, older);
            Relaunch();
        }
        EXPECT_EQ(std::pair(SnapshotStore::ReadCurrentLevel(), Flower()), garden);
        std::size_t before = sent();
        Wait(61);
        ASSERT_GT(sent(), before) << "the back end is given the newer garden";
        EXPECT_EQ(LastSent(backend, kPush), garden);
        Relaunch();
        EXPECT_EQ(std::pair(SnapshotStore::ReadCurrentLevel(), Flower()), garden) << "after a relaunch";
        before = sent();
        Wait(61);
        EXPECT_GT(sent(), before) << "the back end, still behind, is given it again";
        backend.AnswerJson(kLogin, LoginAnswer("session-token-1", "USER0001"));
    }
}

TEST_F(SignIn, AnOlderCopyOfTheBackEndsLeavesAGuestTheGardenBroughtBack) {
    AnOlderCopyOfTheBackEndsLeavesTheOneBroughtBack(/*withGoogle=*/false);
}

TEST_F(SignIn, AnOlderCopyOfTheBackEndsLeavesAProviderTheGardenBroughtBack) {
    AnOlderCopyOfTheBackEndsLeavesTheOneBroughtBack(/*withGoogle=*/true);
}

// A back end's copy at a version below the save's has gone back, and replaces no save; but the copy of another account
// of the back end's (the player deleted theirs on another device, and began anew there) counts its versions afresh, and
// its garden, played since the deletion, is the one played here too.
TEST_F(SignIn, AnOlderVersionReplacesNoSaveUnlessItIsAnotherAccountsOfTheBackEnds) {
    TestBackend& backend = SignInWithGoogle();
    const struct {
        const char* userCode;
        int flower;
    } cases[] = {{"USER0001", 5000}, {"USER0002", 111}};
    for (const auto& [userCode, flower] : cases) {
        SCOPED_TRACE(userCode);
        SetFlower(5000);
        Wait(61);
        ASSERT_EQ(SnapshotStore::LoadSnapshotMeta().CurrentVersion, 7) << "the back end took the garden";
        backend.AnswerJson(kLogin, LoginAnswer("session-token-1", userCode, R"({"currentVersion": 1,
            "lastUpdateByDeviceId": "tablet", "snapshotJson": {"userProperty": {"flower": 111, "towerSlots": 5}}})"));
        Relaunch();
        EXPECT_EQ(Flower(), flower);
    }
}

TEST_F(SignIn, OneAccountsSaveNeverTravelsUnderAnothersToken) {
    TestBackend& backend = SignInWithGoogle();
    SetFlower(777);
    googleUser = "google-user-2";
    backend.AnswerJson(kLogin, LoginAnswer("second-token", "USER0002"));
    Signals::ReloadGame.Send();
    Gone("MainMenu");
    UntilMainMenu();
    const auto flush = backend.Received(kSnapshot).at(0);
    EXPECT_EQ(flush.Json().at_pointer("/sections/userProperty/flower"), 777);
    EXPECT_TRUE(Carries(flush, "session-token-1"));
    EXPECT_EQ(SnapshotStore::LoadSnapshotMeta().CurrentVersion, 0) << "that push's answer is not this save's";

    // The device's guest is the one signed in now, as an earlier sign-in of theirs here leaves it.
    const auto guest = AppMetaStore::ResolveOrCreate(WriteKind::Aside, APIUtils::GetDeviceId(), "GUEST");
    AppMetaStore::SetActiveUser(WriteKind::Aside, APIUtils::GetDeviceId(), guest.row.DbName);
    platform::Device().isNetworkReachable = false;
    Signals::ReloadGame.Send();
    Gone("MainMenu");
    UntilMainMenu();
    EXPECT_FALSE(APIUtils::IsLoggedIn());
    EXPECT_FALSE(Push().IsTicking());
}

TEST_F(SignIn, AnotherEnvironmentWipesTheSavesAndAnUnrecordedOneOnlyTheTokens) {
    SignInAsGuest();
    SetFlower(777);
    AppMetaStore::SetPreviousEnvBuild("");
    Restart();
    Until("Login/Guest");
    EXPECT_EQ(AppMetaStore::GetAccounts().at(0).CachedToken, "");
    PlayAsGuest();
    EXPECT_EQ(Flower(), 777);

    AppMetaStore::SetPreviousEnvBuild("QAT");
    Restart();
    PlayAsGuest();
    EXPECT_EQ(Flower(), kStarterFlower);
}

TEST_F(SignIn, AnOpeningStoryThatNeverAppearsDoesNotStrandANewPlayer) {
    BeforeFirstStart(
        [] { base::ReplaceFile(platform::Device().dataFolder / "remote_config.json", R"({"enable_intro": "true"})"); });
    TestBackend::Attach(*this, "guest");
    Until("Login/Guest");
    int stories = 0;
    LoginSignals::ShowStory.Stream().Subscribe(this, [&] { ++stories; });
    if (Node* story = engine::FindNode("Login")->Parent()->Find("Story")) story->Destroy();
    PlayAsGuest();
    EXPECT_EQ(stories, 1);
}

}  // namespace
}  // namespace game
