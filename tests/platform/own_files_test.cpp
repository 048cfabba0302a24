// What stands at the name of one of the game's own files is taken as it stands: a link is never followed out of the
// data folder, where it could lead to another account's garden or to a file of the player's that the game would fill.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "base/files.h"
#include "platform/append_file.h"
#include "platform/folder_lock.h"
#include "play/temporary_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class OwnFiles : public testing::Test {
protected:
    OwnFiles() {
        fs::create_directories(data / "users");
        base::ReplaceFile(outside, kOutside);
    }

    // A link at this name in the data folder, to the file outside it.
    fs::path LinkOut(const std::string& name) const {
        fs::create_symlink(outside, data / name);
        return data / name;
    }

    static constexpr std::string_view kOutside = "a file of the player's, outside the game's folder";
    play::TemporaryFolder folder;
    const fs::path data = folder.Path() / "data";
    const fs::path outside = folder.Path() / "outside.txt";
};

TEST_F(OwnFiles, ALogIsNeverWrittenThroughALink) {
    EXPECT_FALSE(AppendFile(LinkOut("game.log")).IsOpen());
    EXPECT_FALSE(AppendToFile(LinkOut("analytics.jsonl"), "a line\n"));
    EXPECT_EQ(base::ReadFile(outside), kOutside);
    EXPECT_TRUE(AppendToFile(data / "crash_reports.jsonl", "a line\n"));
}

// The launch looks at every name of the game's, a save's copies and drafts among them, and stops at the first that is
// not what the game can use there, naming it; nothing is changed.
TEST_F(OwnFiles, TheLaunchRefusesByNameWhatIsNotAFileOrIsALink) {
    const FolderFiles kept{
        .files = {"game.log"},
        .drafts = {"preferences.json.new"},
        .databases = {"app_meta.db"},
        .journalled = {"app_meta.db.new"},
        .besideEachSave = {.files = {".last-good", ".new-garden"},
                           .drafts = {".new", ".last-good.new"},
                           .journalled = {".new", ".last-good", ".last-good.new"}},
    };
    base::ReplaceFile(data / "users/guest_1.db", "a save");
    using enum FolderError::Cause;
    enum Kind { AFolder, APipe, ALink };
    const struct {
        const char* name;
        Kind kind;
        std::optional<FolderError::Cause> refused;
    } cases[] = {
        {"game.log", ALink, Link},
        {"app_meta.db", ALink, Link},
        {"app_meta.db", AFolder, std::nullopt},  // the store sets it aside
        {"app_meta.db-wal", ALink, Link},
        {"app_meta.db.new-journal", APipe, Blocked},
        {"preferences.json.new", ALink, std::nullopt},  // removed, and the draft made afresh
        {"users/guest_1.db", ALink, Link},
        {"users/guest_1.db-shm", ALink, Link},
        {"users/guest_1.db.last-good", AFolder, Blocked},
        {"users/guest_1.db.last-good", APipe, Blocked},
        {"users/guest_1.db.last-good", ALink, Link},
        {"users/guest_1.db.last-good-journal", APipe, Blocked},
        {"users/guest_1.db.last-good.new", AFolder, Blocked},
        {"users/guest_1.db.last-good.new", ALink, std::nullopt},
        {"users/guest_1.db.last-good.new-wal", AFolder, Blocked},
        {"users/guest_1.db.new", AFolder, Blocked},
        {"users/guest_1.db.new-wal", APipe, Blocked},
        {"users/guest_1.db.new-garden", AFolder, Blocked},
        {"users/guest_1.db.new-garden", ALink, Link},
        {"users/guest_2.db.last-good", AFolder, Blocked},  // the copy of a save that was lost
    };
    for (const auto& [name, kind, refused] : cases) {
        SCOPED_TRACE(testing::Message() << name << " " << kind);
        const fs::path path = data / name;
        const std::optional<std::string> save = base::ReadFile(path);  // taken away, and put back after
        fs::remove(path);
        if (kind == AFolder) fs::create_directories(path / "kept");
        if (kind == APipe) ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        if (kind == ALink) LinkOut(name);
        const fs::file_type type = fs::symlink_status(path).type();
        try {
            RefuseWhatIsNotAFile(data, kept);
            EXPECT_FALSE(refused) << "not refused";
        } catch (const FolderError& error) {
            EXPECT_EQ(error.cause, refused);
            EXPECT_EQ(error.file, name);
        }
        EXPECT_EQ(fs::symlink_status(path).type(), type);
        fs::remove_all(path);
        if (save) base::ReplaceFile(path, *save);
    }
    EXPECT_EQ(base::ReadFile(outside), kOutside);

    // A garden moved to another disk and linked back is still the player's, its saves' folder reached through it.
    base::ReplaceFile(data / "users/guest_1.db.last-good", "its copy");
    const fs::path moved = folder.Path() / "linked";
    fs::create_directory_symlink(data, moved);
    EXPECT_NO_THROW(RefuseWhatIsNotAFile(moved, kept));
}

// The saves' folder may be a link, to a folder elsewhere; anything else at its name (a file, a pipe, a link to a disk
// that is not there) would fail every sign-in in words that name nothing, so the launch names it, and keeps it.
TEST_F(OwnFiles, TheLaunchNamesWhatStandsWhereTheSavesFolderGoes) {
    const fs::path users = data / "users", elsewhere = folder.Path() / "elsewhere";
    base::ReplaceFile(elsewhere / "guest_1.db", "a save on another disk");
    fs::remove_all(users);
    fs::create_directory_symlink(elsewhere, users);
    EXPECT_NO_THROW(RefuseWhatIsNotAFile(data, {}));
    fs::remove(users);
    EXPECT_NO_THROW(RefuseWhatIsNotAFile(data, {})) << "none yet";

    const struct {
        std::function<void()> put;
        const char* said;
    } cases[] = {
        {[&] { base::ReplaceFile(users, "a file"); }, "users is a file, not a folder"},
        {[&] { ASSERT_EQ(mkfifo(users.c_str(), 0600), 0); }, "users is a pipe, not a folder"},
        {[&] { fs::create_symlink(outside, users); }, "users is a file, not a folder"},
        {[&] { fs::create_directory_symlink(folder.Path() / "unplugged", users); },
         "users is a link that leads nowhere, not a folder"},
    };
    for (const auto& [put, said] : cases) {
        SCOPED_TRACE(said);
        put();
        const fs::file_type type = fs::symlink_status(users).type();
        try {
            RefuseWhatIsNotAFile(data, {});
            ADD_FAILURE() << "not refused";
        } catch (const FolderError& error) {
            EXPECT_EQ(error.cause, FolderError::Cause::Blocked);
            EXPECT_EQ(error.file, "users");
            EXPECT_THAT(error.what(), testing::HasSubstr(said));
        }
        EXPECT_EQ(fs::symlink_status(users).type(), type);
        fs::remove(users);
    }
    EXPECT_EQ(base::ReadFile(outside), kOutside);
}

}  // namespace
}  // namespace platform
