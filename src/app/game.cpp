#include "app/game.h"

#include "app/ports.h"
#include "base/global.h"
#include "base/log.h"
#include "base/wait_clock.h"
#include "core/constants.h"
#include "engine/preferences/preferences.h"
#include "engine/render/screen.h"
#include "engine/scene/frame.h"
#include "store/device/app_meta_rebuild.h"
#include "store/device/app_meta_store.h"
#include "store/schema/schema_bootstrap.h"
#include "store/user/save_copies.h"
#include "store/user/snapshot_store.h"

namespace game {
namespace {

namespace fs = std::filesystem;

fs::path MakeDataFolder(const LaunchOptions& options) {
    const fs::path folder = DataFolderOf(options);
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        using enum platform::FolderError::Cause;
        throw platform::FolderError(folder, error == std::errc::no_space_on_device ? Full : Unwritable,
                                    error.message());
    }
    // Its saves and preferences hold a guest's sign-in, so the folder is the player's alone; what the player may do
    // in it stays as it was, so that a folder made read-only is still found so.
    fs::permissions(folder, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, error);
    return fs::absolute(folder);
}

// The files that the game keeps at the top of its data folder; the databases of `users` are found there.
const platform::FolderFiles& FolderFiles() {
    static const platform::FolderFiles files = [] {
        platform::FolderFiles kept;
        for (const char* replaced : {"device-id", "preferences.json", "store_orders.json", "remote_config.json",
                                     "push_token.txt", "reminders.json", "LogFile.txt"}) {
            kept.files.emplace_back(replaced);
            kept.drafts.push_back(std::string(replaced) + ".new");
        }
        for (const char* added : {"game.log", "analytics.jsonl", "crash_reports.jsonl", "app_events.jsonl"}) {
            kept.files.emplace_back(added);
            kept.files.push_back(std::string(added) + ".old");
        }
        kept.files.emplace_back("token.key");
        kept.files.emplace_back("sharedimg.jpg");  // the picture a player shares, written over each time
        // A database is made under a draft name (schema_bootstrap.h), and so are a save's copy, its mark and its
        // notice.
        const std::string draft = ".new", appMeta = SchemaBootstrap::AppMetaFileName;
        kept.databases.push_back(appMeta);
        kept.drafts.push_back(appMeta + draft);
        kept.journalled.push_back(appMeta + draft);
        const std::string copy(SaveCopies::kCopyEnding), mark(SaveCopies::kNewGardenEnding),
            notice(SaveCopies::kNoticeEnding);
        kept.besideEachSave = {.files = {copy, mark, notice},
                               .drafts = {draft, copy + draft, mark + draft, notice + draft},
                               .journalled = {draft, copy, copy + draft}};
        return kept;
    }();
    return files;
}

void DescribeDevice(const LaunchOptions& options) {
    platform::DeviceFacts& device = platform::Device();
    device.platform = options.settings.platform;
    device.kind = options.settings.device;
    device.isNetworkReachable = options.settings.networkReachable;
    device.installReferrer = options.installReferrer;
    device.dataFolder = MakeDataFolder(options);
    engine::Screen::SetDiagonalInches(glm::length(engine::Screen::kReferenceSize) / device.Dpi());
}

// A guest signs in by the device's id alone; where its file has been lost, the guest that the device knows stays.
void LoadTheDevicesId() {
    platform::LoadUniqueId(platform::Device(), [] {
        try {
            return AppMetaStore::KnownGuestIds();
        } catch (const std::exception& error) {
            base::LogError("[Game] the guests known on this device could not be read: {}", error.what());
            return std::vector<std::string>();
        }
    });
}

// Where a player goes to set the clock: the waits over by then stay over at the next launch.
void KeepTheWaitsLookAtEachLeave() {
    engine::Application().onPause.Subscribe(Owner::WholeRun(), [](bool paused) {
        if (paused) SnapshotStore::KeepWaitLook();
    });
    engine::Application().onQuit.Subscribe(Owner::WholeRun(), [] { SnapshotStore::KeepWaitLook(); });
}

void OpenPreferences() {
    engine::Preferences::Open(platform::Device().dataFolder / "preferences.json");
    engine::Application().onPause.Subscribe(Owner::WholeRun(), [] { engine::Preferences::SaveAndWait(); });
    engine::Application().onQuit.Subscribe(Owner::WholeRun(), [] { engine::Preferences::SaveAndWait(); });
}

}  // namespace

fs::path DataFolderOf(const LaunchOptions& options) {
    return options.dataFolder.empty() ? DefaultDataFolder(options.settings.environment) : options.dataFolder;
}

Game::Game(const LaunchOptions& options) try : _dataFolderLock(MakeDataFolder(options)) {
    platform::Settings() = options.settings;
    base::StartWaitClock();  // a new launch: the waits take the calendar's time afresh
    DescribeDevice(options);
    platform::RefuseWhatIsNotAFile(platform::Device().dataFolder, FolderFiles());
    AppMetaRebuild::RefuseANewerLayout();  // it would be read with the wrong layout, and written so
    _log = std::make_unique<LogFile>(platform::Device().dataFolder / "game.log");
    LoadTheDevicesId();
    KeepTheWaitsLookAtEachLeave();  // first: the preferences' save waits on its thread, and a kill may come meanwhile
    OpenPreferences();
    ProvideDesktopPorts();
} catch (...) {
    base::ResetGlobals();
}

Game::~Game() {
    SaveCopies::FinishCopies();  // the copies asked for are made, and what became of them is in the game's log
    _log.reset();
    engine::EndRun();
}

void Game::Start() {
    Start(BrekConstant::SCENE_LOGO);
}

void Game::Start(std::string_view firstScene) {
    engine::StartRun(firstScene);
}

}  // namespace game
