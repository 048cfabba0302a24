// What the launch refuses to find in the data folder where the game keeps a file of its own.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "base/files.h"
#include "platform/folder_lock.h"
#include "play/temporary_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Each journal of a database, named or found in `users`, that is a pipe or a folder stops the launch by its name,
// and is left as it was; journals that are files do not.
TEST(FolderCheck, AJournalThatIsNotAFileStopsTheLaunchByName) {
    const play::TemporaryFolder folder;
    const FolderFiles expected{.databases = {"app_meta.db"}};
    base::ReplaceFile(folder.Path() / "users/guest_1.db", "a save");
    for (const char* database : {"app_meta.db", "users/guest_1.db"}) {
        for (const char* journal : {"-journal", "-wal", "-shm"}) {
            for (const fs::file_type type : {fs::file_type::fifo, fs::file_type::directory}) {
                const std::string name = std::string(database) + journal;
                SCOPED_TRACE(name);
                const fs::path path = folder.Path() / name;
                fs::remove(path);
                if (type == fs::file_type::fifo)
                    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
                else
                    fs::create_directories(path / "kept");
                try {
                    RefuseWhatIsNotAFile(folder.Path(), expected);
                    ADD_FAILURE() << "it was let through";
                } catch (const FolderError& error) {
                    EXPECT_EQ(error.cause, FolderError::Cause::Blocked);
                    EXPECT_EQ(error.file, name);
                }
                EXPECT_EQ(fs::symlink_status(path).type(), type);
                fs::remove_all(path);
                base::ReplaceFile(path, "a journal");  // as the database's own would be
            }
        }
    }
    EXPECT_NO_THROW(RefuseWhatIsNotAFile(folder.Path(), expected));
}

}  // namespace
}  // namespace platform
