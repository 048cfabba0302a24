#include <gmock/gmock.h>
#include <sys/stat.h>

#include "app/log_file.h"
#include "app/startup_error_picture.h"
#include "base/files.h"
#include "base/log.h"
#include "base/random.h"
#include "core/text/texts.h"
#include "engine/physics/body.h"
#include "engine/preferences/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"
#include "platform/folder_lock.h"
#include "play/temporary_folder.h"
#include "store/schema/migration.h"
#include "store/schema/schema_bootstrap.h"
#include "support/game_test.h"
#include "support/test_backend.h"
#include "ui/messages.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;
using LaunchTest = support::GameTest;

TEST_F(LaunchTest, ASettingsFileOverridesTheShippedOnesOrIsRefusedByName) {
    const std::filesystem::path file = options.dataFolder / "mine.json";
    EXPECT_THAT([&] { LoadSettings(file); }, ThrowsMessage<std::runtime_error>(HasSubstr("mine.json")));
    base::ReplaceFile(file, R"({"ofline": true})");
    EXPECT_THAT([&] { LoadSettings(file); }, ThrowsMessage<std::runtime_error>(HasSubstr("ofline")));
    for (const char* setting : {"environment", "platform", "device", "ads"}) {
        base::ReplaceFile(file, fmt::format(R"({{"{}": 99}})", setting));
        EXPECT_THAT([&] { LoadSettings(file); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(setting), HasSubstr("not one of the choices"))));
    }

    base::ReplaceFile(file, R"({"device": "Tablet", "environment": "DEV"})");
    options.settings = LoadSettings(file);
    StartOnStage();
    EXPECT_EQ(platform::Device().kind, platform::DeviceKind::Tablet);
    EXPECT_TRUE(platform::Settings().offlineMode);
    EXPECT_NE(DefaultDataFolder(options.settings.environment), DefaultDataFolder(platform::Environment::PRODUCTION));
}

// Plain http goes only to this machine, named as itself, and a back end comes with a key that signs its requests.
TEST_F(LaunchTest, ABackEndIsRefusedByNameUnlessItIsSafeAndItsKeyReads) {
    support::TestBackend::Attach(*this);
    const std::string key = options.settings.publicKey;
    const std::filesystem::path file = options.dataFolder / "mine.json";
    const auto settingsOf = [&](std::string_view host, std::string_view publicKey) {
        base::ReplaceFile(file, fmt::format(R"({{"host": "{}", "publicKey": "{}"}})", host, publicKey));
        return LoadSettings(file);
    };
    for (const char* host :
         {"http://example.com", "ftp://example.com", "example.com", "http://127.0.0.1.example.com",
          "http://127.a.attacker.example", "http://127.0.0.example", "http://127.1", "http://0177.0.0.1",
          "http://127.0.0.256", "http://localhost.example", "http://localhost:1@example.com",
          "http://[::1]@example.com", "http://127.0.0.1@example", "http://127.0.0.1:80x",
          "http://127.0.0.1:", "http://127.0.0.1:99999", "http://127.0.0.1?.example", "http://[::1].example:80"}) {
        EXPECT_THAT([&] { settingsOf(host, key); }, ThrowsMessage<std::runtime_error>(HasSubstr("https://"))) << host;
    }
    for (const char* host : {"https://example.com", "http://127.0.0.1:8080", "http://127.4.3.2/brek",
                             "http://localhost", "http://LocalHost:80/", "http://[::1]:9"}) {
        EXPECT_EQ(settingsOf(host, key).host + (std::string_view(host).ends_with('/') ? "/" : ""), host);
    }
    // An RSA key of 512 bits, which reads but cannot sign a request.
    const std::string shortKey =
        "MFwwDQYJKoZIhvcNAQEBBQADSwAwSAJBAL941cnHoNEQkt0s1XrMjXo9H2AIDCPLnvCdANp1KQptLmurVCuU7YqGcdshyxXTHiAV/"
        "j5wSFJyuDQJaz7FaF0CAwEAAQ==";
    for (const std::string& bad :
         {std::string(), std::string("bm90IGEga2V5"), key.substr(0, key.size() / 2), shortKey}) {
        EXPECT_THAT([&] { settingsOf("https://example.com", bad); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("mine.json"), HasSubstr("publicKey"))))
            << bad;
    }
    EXPECT_THAT([&] { settingsOf("", "bm90IGEga2V5"); }, ThrowsMessage<std::runtime_error>(HasSubstr("publicKey")));
    EXPECT_EQ(settingsOf("", "").host, "") << "with no back end, no key is needed";
}

TEST_F(LaunchTest, AFolderThatCannotBeMadeStopsTheLaunch) {
    base::ReplaceFile(options.dataFolder / "file", "");
    options.dataFolder /= "file/saves";
    EXPECT_THAT([&] { Start(); }, ThrowsMessage<std::runtime_error>(HasSubstr("cannot keep saves there")));
}

TEST_F(LaunchTest, ASecondCopyIsKeptOutOfTheFolderUntilTheFirstHasGone) {
    std::optional<platform::FolderLock> firstCopy(options.dataFolder);
    EXPECT_THAT([&] { Start(); }, ThrowsMessage<std::runtime_error>(HasSubstr("another copy of the game")));
    firstCopy.reset();
    Start();
    EXPECT_THROW(firstCopy.emplace(options.dataFolder), std::runtime_error);
    for (const auto& file : std::filesystem::directory_iterator(options.dataFolder)) {
        if (file.path().extension() == ".lock") std::filesystem::remove(file.path());
    }
    EXPECT_THROW(firstCopy.emplace(options.dataFolder), std::runtime_error) << "with the lock file deleted";
}

// A pipe or a folder where the game keeps one of its files would hold the launch for ever or fail it in the system's
// words, and a link there would have it write a file outside its folder, or play another account's garden: the launch
// stops at once and names it, and nothing in the folder, nor what a link leads to, is changed. A draft may be anything
// but a folder, as it is written afresh.
TEST_F(LaunchTest, WhatIsNotAFileWhereTheGameKeepsOneStopsTheLaunchByName) {
    namespace fs = std::filesystem;
    using enum fs::file_type;
    struct Case {
        const char* name;
        fs::file_type type;
    };
    const play::TemporaryFolder elsewhere;
    const fs::path outside = elsewhere.Path() / "outside.db";
    base::ReplaceFile(outside, "another account's garden");
    base::ReplaceFile(options.dataFolder / "users/guest_1.db", "a save, whose journals and copies are looked at");
    for (const auto& [name, type] : {Case{"device-id", directory},
                                     Case{"preferences.json", fifo},
                                     Case{"preferences.json.new", directory},
                                     Case{"app_meta.db-journal", fifo},
                                     Case{"app_meta.db-wal", fifo},
                                     Case{"users/guest_1.db-wal", fifo},
                                     Case{"users/guest_2.db", fifo},
                                     Case{"game.log", fifo},
                                     Case{"sharedimg.jpg", fifo},
                                     Case{"users/guest_1.db.last-good", directory},
                                     Case{"users/guest_1.db.last-good", fifo},
                                     Case{"users/guest_1.db.last-good.new", directory},
                                     Case{"users/guest_1.db.new", directory},
                                     Case{"users/guest_1.db.new-garden", directory},
                                     Case{"users/guest_1.db.last-good-journal", fifo},
                                     Case{"users/guest_1.db.last-good", symlink},
                                     Case{"users/guest_2.db", symlink},
                                     Case{"users/guest_1.db-wal", symlink},
                                     Case{"users/guest_1.db.new-garden", symlink},
                                     Case{"users/guest_1.db.came-back", fifo},
                                     Case{"users/guest_1.db.came-back", symlink},
                                     Case{"app_meta.db", symlink},
                                     Case{"game.log", symlink},
                                     Case{"analytics.jsonl", symlink},
                                     Case{"preferences.json", symlink},
                                     Case{"device-id", symlink},
                                     Case{"token.key", symlink},
                                     Case{"store_orders.json", symlink}}) {
        SCOPED_TRACE(testing::Message() << name << " " << static_cast<int>(type));
        const fs::path path = options.dataFolder / name;
        fs::create_directories(path.parent_path());
        if (type == directory) fs::create_directories(path / "kept");
        if (type == fifo) ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        if (type == symlink) fs::create_symlink(outside, path);
        try {
            Start();
            ADD_FAILURE() << "it started";
        } catch (const platform::FolderError& error) {
            const bool link = type == symlink;
            EXPECT_EQ(error.cause, link ? platform::FolderError::Cause::Link : platform::FolderError::Cause::Blocked);
            EXPECT_EQ(error.file, name);
            EXPECT_THAT(WordStartupError(options, error).text,
                        AllOf(HasSubstr(TrIn(Language::English, "STARTUP_FAILED")), HasSubstr(std::string("\"") + name),
                              HasSubstr(link ? "is a link to somewhere else" : "is not a file the game can use"),
                              HasSubstr(options.dataFolder.string())));
        }
        EXPECT_EQ(fs::symlink_status(path).type(), type);
        fs::remove_all(path);
    }
    EXPECT_EQ(base::ReadFile(outside), "another account's garden");
    StartOnStage();
}

// A garden moved to another disk and linked back is still the player's: its saves are made and kept through the link.
TEST_F(LaunchTest, ADataFolderThatIsALinkPlays) {
    namespace fs = std::filesystem;
    const play::TemporaryFolder elsewhere;
    const fs::path real = elsewhere.Path() / "moved";
    fs::rename(options.dataFolder, real);
    fs::create_directory_symlink(real, options.dataFolder);
    Start();
    Until("\"Guest\"");
    Gone("BootOverlay");
    Tap("\"Guest\"");
    Until("MainMenu");
    EXPECT_TRUE(fs::is_symlink(options.dataFolder));
    std::vector<std::string> saves;
    for (const auto& entry : fs::directory_iterator(real / "users")) saves.push_back(entry.path().filename());
    EXPECT_THAT(saves, testing::Contains(testing::EndsWith(".db.last-good"))) << "the guest's save and its copy";
    EXPECT_TRUE(fs::is_regular_file(real / "game.log"));
    Quit();  // while the folder that the link leads to is still there
}

// A device database that a newer version laid out would be read with the wrong layout, and written so: the launch stops
// before anything opens it, saying to update the game, and nothing in the folder changes.
TEST_F(LaunchTest, ADeviceDatabaseFromANewerVersionStopsTheLaunch) {
    const std::filesystem::path meta = options.dataFolder / SchemaBootstrap::AppMetaFileName;
    {
        SqlConnection newer(meta);
        SchemaMigrations::RunAppMeta(newer, SchemaMigrations::Made::Before);
        newer.Execute("INSERT INTO schema_migrations VALUES (?, 0, 'a later step');",
                      {MigrationRegistry::AppMetaMaxVersion() + 1});
        newer.ExecuteScript("ALTER TABLE user_account RENAME TO accounts;");
    }
    const std::optional<std::string> bytes = base::ReadFile(meta);
    try {
        Start();
        ADD_FAILURE() << "it started";
    } catch (const MadeByNewerVersion& error) {
        EXPECT_EQ(error.file, meta);
        EXPECT_THAT(
            WordStartupError(options, error).text,
            AllOf(HasSubstr(TrIn(Language::English, "STARTUP_NEWER_VERSION")), HasSubstr(options.dataFolder.string())));
    }
    EXPECT_EQ(base::ReadFile(meta), bytes);
    EXPECT_FALSE(std::filesystem::exists(meta.string() + ".damaged-1"));
}

// The dialog speaks the language chosen in the game, else the system's, else English. The terminal's line stays in
// English, and the preferences are only read: the other copy may be using them.
TEST_F(LaunchTest, TheStartUpDialogSpeaksThePlayersLanguage) {
    const std::filesystem::path preferences = options.dataFolder / "preferences.json";
    const platform::FolderLock firstCopy(options.dataFolder);
    struct Case {
        std::optional<std::string> saved;  // the file's bytes
        const char* system;
        Language spoken;
    };
    engine::Preferences::Open(preferences);
    engine::Preferences::SetString(kLanguageSaveKey, "Russian");
    ASSERT_TRUE(engine::Preferences::SaveAndWait());
    const Case kCases[] = {
        {base::ReadFile(preferences), "Thai", Language::Russian},
        {std::nullopt, "Thai", Language::Thai},
        {"{\"strings\": ", "Unknown", Language::English},
    };
    for (const auto& [saved, system, spoken] : kCases) {
        std::filesystem::remove(preferences);
        if (saved) base::ReplaceFile(preferences, *saved);
        try {
            Start();
            ADD_FAILURE() << "a second copy started";
        } catch (const std::exception& error) {
            platform::Device().systemLanguage = system;
            const StartupErrorWords words = WordStartupError(options, error);
            EXPECT_THAT(error.what(), HasSubstr("another copy of the game"));
            EXPECT_THAT(words.text, AllOf(HasSubstr(TrIn(spoken, "STARTUP_FOLDER_IN_USE")),
                                          HasSubstr(options.dataFolder.string())));
            EXPECT_EQ(words.button, TrIn(spoken, "OK"));
        }
        EXPECT_EQ(base::ReadFile(preferences), saved);
    }
    platform::Device().systemLanguage = "Russian";
    EXPECT_THAT(WordStartupError(options, std::runtime_error("no display")).text,
                AllOf(HasSubstr(TrIn(Language::Russian, "STARTUP_FAILED")), HasSubstr("no display")));
}

// The game's fonts set every language's words, which the system's dialog cannot; a glyph that they lack leaves the
// words to the system's dialog.
TEST_F(LaunchTest, TheStartUpDialogIsDrawnInEveryLanguage) {
    for (const Language language : base::EnumValues<Language>()) {
        std::string text;
        for (const char* key :
             {"STARTUP_FAILED", "STARTUP_FOLDER_IN_USE", "STARTUP_FOLDER_FULL", "STARTUP_FOLDER_READ_ONLY",
              "STARTUP_FOLDER_BLOCKED", "STARTUP_FOLDER_LINK", "STARTUP_NEWER_VERSION", "STARTUP_FOLDER"})
            text += TrIn(language, key) + "\n\n";
        const std::optional<platform::DialogPicture> picture = DrawStartupError({text, TrIn(language, "OK")});
        ASSERT_TRUE(picture) << base::EnumName(language);
        EXPECT_EQ(picture->rgba.size(), static_cast<size_t>(picture->width) * picture->height * 4);
        EXPECT_LE(picture->buttonTop + picture->buttonHeight, picture->height);
    }
    EXPECT_FALSE(DrawStartupError({"\uE000", "OK"}));
}

TEST_F(LaunchTest, PreferencesAndTheDevicesIdOutlastARestart) {
    StartOnStage();
    const std::string id = platform::Device().uniqueId;
    engine::Preferences::SetInt("never saved by hand", 4);
    Restart();
    EXPECT_EQ(engine::Preferences::GetInt("never saved by hand"), 4);
    EXPECT_EQ(platform::Device().uniqueId, id);
}

// The device's id is a guest's only sign-in.
TEST_F(LaunchTest, TheDevicesIdIsTheUsersAloneAndNoLogLineCarriesItWhole) {
    namespace fs = std::filesystem;
    const fs::path file = options.dataFolder / "device-id";
    const std::string id = "0123456789abcdef0123456789abcdef";
    base::ReplaceFile(file, id);
    fs::permissions(file, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(options.dataFolder, fs::perms::owner_all | fs::perms::group_all | fs::perms::others_read);
    Start();
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // The saves and the preferences that name the guest by it are kept behind the folder.
    EXPECT_EQ(fs::status(options.dataFolder).permissions(), fs::perms::owner_all);
    std::vector<std::string> lines;
    base::OnLogLine().Subscribe(this, [&](base::LogLevel, std::string_view line) { lines.emplace_back(line); });
    Until("\"Guest\"");
    Gone("BootOverlay");
    Tap("\"Guest\"");
    Until("MainMenu");
    EXPECT_THAT(lines, testing::Not(testing::Contains(HasSubstr(id))));
    EXPECT_THAT(lines, testing::Contains(HasSubstr("0123…")));

    fs::remove(file);
    Restart();
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(LaunchTest, TheWholeLogIsKeptInTheDataFolderUpToItsCap) {
    StartOnStage();
    base::Log("a line of play");
    const std::filesystem::path log = options.dataFolder / "game.log";
    EXPECT_THAT(base::ReadFile(log).value_or(""), HasSubstr("info a line of play"));
    const std::string longLine(1000, 'x');
    for (int line = 0; line < 1100; ++line) base::Log("{}", longLine);
    EXPECT_TRUE(std::filesystem::exists(options.dataFolder / "game.log.old"));
    EXPECT_LE(std::filesystem::file_size(log), LogFile::kMaxBytes + 2000);
}

TEST_F(LaunchTest, TheSameSeedGivesTheSameRunWhetherOrNotItIsDrawn) {
    const auto run = [&](std::uint64_t runSeed, bool drawn) {
        seed = runSeed;
        Start();
        Node* walker = Node::Create("Walker");
        auto* body = walker->Add<engine::Body>();
        body->Repeat(0, 0.1f, [body] { body->velocity = {base::Random().Float(-1, 1), base::Random().Float(-1, 1)}; });
        engine::ShakeRotation(walker, 30, 5);
        Wait(0.5f);
        if (drawn) Shot(options.dataFolder / "logo.png");
        Wait(0.5f);
        const Vec2 end = walker->Position();
        Quit();
        return end;
    };
    EXPECT_EQ(run(7, false), run(7, true));
    EXPECT_NE(run(7, false), run(8, false));
}

TEST_F(LaunchTest, ReloadAndLogoutBothGoBackThroughTheLogoEvenFromAPauseUnderTheVeil) {
    StartOnStage();
    for (const SignalId& signal : {Signals::ReloadGame, Signals::Logout}) {
        engine::SetTimeScale(0);
        BrekPopupManager::Instance()->ShowLoading();
        signal.Send();
        Until("Logo");
        Gone("PopupLoading", 1);
        Until([] { return engine::IsSceneLoaded(BrekConstant::SCENE_LOGIN); });
        EXPECT_EQ(engine::TimeScale(), 1);
    }
}

// A play leaves nothing in the temporary folder: one in a folder of the caller's makes none there (the crash tests kill
// such plays), and the folder of a play that was killed or crashed goes with the next play's first folder.
TEST_F(LaunchTest, APlayLeavesNoFolderInTheTemporaryOne) {
    namespace fs = std::filesystem;
    const fs::path own = options.dataFolder;
    const play::TemporaryFolder elsewhere;
    options.dataFolder = elsewhere.Path() / "data";
    StartOnStage();
    EXPECT_FALSE(fs::exists(own));

    // Named as a play's are, and never alike: a run of the same test elsewhere on the machine cannot take them away.
    const fs::path gone = fs::temp_directory_path() / ("verdimere-" + base::NewGuid()), coming = gone.string() + "-c";
    fs::create_directories(gone / "users");
    for (const fs::path& folder : {gone, coming}) base::ReplaceFile(folder.string() + ".lock", "");
    play::TemporaryFolder::RemoveLeftovers();
    EXPECT_FALSE(fs::exists(gone));
    EXPECT_FALSE(fs::exists(gone.string() + ".lock"));
    EXPECT_TRUE(fs::exists(coming.string() + ".lock"))
        << "a lock whose folder is not made yet may be a play's at start";
    EXPECT_TRUE(fs::is_directory(elsewhere.Path())) << "a running play keeps its folder";
    fs::remove(coming.string() + ".lock");
}

// A script's screenshots go under the build folder, never into the folder that the player was started in.
TEST_F(LaunchTest, ScreenshotsAreKeptUnderTheBuildFolder) {
    namespace fs = std::filesystem;
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path();
    EXPECT_EQ(play::ShotFolderFor("tests/journeys/shop.play"), build / "journeys/shop");
    EXPECT_EQ(play::ShotFolderFor("-"), build / "journeys/stdin");
    const play::TemporaryFolder shots;
    shotFolder = shots.Path() / "shop";
    StartOnStage();
    Play("shot card.png\nshot open/card.png");
    EXPECT_TRUE(fs::is_regular_file(shotFolder / "card.png"));
    EXPECT_TRUE(fs::is_regular_file(shotFolder / "open/card.png"));
    EXPECT_FALSE(fs::exists("card.png"));
}

TEST_F(LaunchTest, AScriptFailsAtTheLineThatCannotBeDone) {
    StartOnStage();
    BrekPopupManager::Instance()->ShowPopup(BrekConstant::Popup::PopupQuit);
    BrekPopupManager::Instance()->ShowPopup(BrekConstant::Popup::PopupHelp);
    Play("# settle\nuntil PopupHelp\nexpect PopupHelp/Title \"How to play\"");

    const std::pair<std::string, std::string> kCases[] = {
        {"wait 0\ntap Nothing", ":2: tap Nothing: Nothing is not on screen"},
        {"tap PopupQuit/Confirm", "is covered by PopupHelp"},
        {"expect PopupHelp/Title \"Help\"", "shows \"How to play\""},
        {"until \"Victory\" 1", "waited 1 s in vain"},
        {"gone PopupHelp 1", "waited 1 s in vain"},
        {"type hello", "no text field"},
        {"wait soon", "not a number"},
        {"dance", "no such step"},
    };
    for (const auto& each : kCases) {
        EXPECT_THAT([&] { Play(each.first); }, ThrowsMessage<play::StepFailed>(HasSubstr(each.second)));
    }
    engine::DelayedCall(this, 0, [] { throw std::runtime_error("ouch"); });
    EXPECT_THAT([&] { Play("wait 1"); }, ThrowsMessage<play::StepFailed>(HasSubstr("ouch")));
}

// The device's zone, as the script's `zone` step sets it: in force from then on, at once in a game that runs and at
// each launch after, its offset moved by summer time as the calendar passes the change. A name that is no zone fails
// and leaves the zone as it was.
TEST_F(LaunchTest, TheDevicesZoneHoldsAtEachLaunchAndFollowsItsOwnRules) {
    using namespace std::chrono_literals;
    const auto offset = [] { return base::LocalTimeZone().offset; };
    now = *base::ParseTime("2026-03-29T00:59:59Z");  // a second before London's clocks go on
    Play("zone Europe/London");
    StartOnStage();
    EXPECT_EQ(offset(), 0s);
    AdvanceClock(1);
    EXPECT_EQ(offset(), 1h);
    Play("zone Asia/Tokyo");
    EXPECT_EQ(offset(), 9h) << "at once, while the game runs";
    EXPECT_EQ(base::LocalTimeZone().id, "Asia/Tokyo");
    Quit();
    StartOnStage();
    EXPECT_EQ(offset(), 9h) << "at the next launch";
    EXPECT_THAT([&] { Play("zone Asia/Nowhere"); }, ThrowsMessage<play::StepFailed>(HasSubstr("no zone")));
    EXPECT_THAT([&] { Play("zone ../../etc/passwd"); }, ThrowsMessage<play::StepFailed>(HasSubstr("no zone")));
    EXPECT_EQ(offset(), 9h) << "as it was";
}

// The random player fails on a caught exception, with the actions that led to it, and on a screen from which no way
// leads back to the main menu: here a bare stage.
TEST_F(LaunchTest, TheRandomPlayerFailsOnAFailureAndWhereNoWayLeadsHome) {
    StartOnStage();
    engine::DelayedCall(this, 2, [] { throw std::runtime_error("ouch"); });
    EXPECT_THAT([&] { Play("tapper 10 1"); },
                ThrowsMessage<play::StepFailed>(AllOf(HasSubstr("ouch"), HasSubstr("after:"))));
    EXPECT_THAT([&] { Play("tapper 1 1"); },
                ThrowsMessage<play::StepFailed>(HasSubstr("no way leads back to the main menu")));
}

}  // namespace
}  // namespace game
