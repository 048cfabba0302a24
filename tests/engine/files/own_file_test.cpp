// The game's own files are read where they stand: a link at one's name is never followed out of the data folder.
#include "engine/files/own_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "play/temporary_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(OwnFile, AReadTakesARegularFileAndRefusesALinkOrAPipeUnread) {
    const play::TemporaryFolder folder;
    const fs::path data = folder.Path();
    base::ReplaceFile(data / "device-id", "0123");
    EXPECT_EQ(TryReadOwnFile(data / "device-id").bytes, "0123");
    EXPECT_TRUE(TryReadOwnFile(data / "remote_config.json").Missing());
    fs::create_symlink(data / "device-id", data / "token.key");
    const base::FileRead linked = TryReadOwnFile(data / "token.key");
    EXPECT_FALSE(linked.bytes);
    EXPECT_TRUE(linked.unfit) << "no file to read again later";
    EXPECT_EQ(linked.error, "a link, not a file");
    ASSERT_EQ(mkfifo((data / "store_orders.json").c_str(), 0600), 0);
    EXPECT_TRUE(TryReadOwnFile(data / "store_orders.json").unfit) << "found out without waiting on the pipe";
    base::ReplaceFile(data / "reminders.json", "12345");
    EXPECT_TRUE(TryReadOwnFile(data / "reminders.json", 4).unfit);
    EXPECT_EQ(TryReadOwnFile(data / "reminders.json", 5).bytes, "12345");
}

}  // namespace
}  // namespace engine
