#include "base/files.h"

#include <gtest/gtest.h>

#include "play/temporary_folder.h"

namespace base {
namespace {

// Only a regular file of no more than the limit is read; what is not (a device that never ends, a folder, a file far
// too large) is refused unread, and says why.
TEST(Files, OnlyARegularFileWithinItsLimitIsRead) {
    const play::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "orders.json";
    ReplaceFile(file, "0123456789");
    const std::filesystem::path link = folder.Path() / "zero.json";
    std::filesystem::create_symlink("/dev/zero", link);
    const std::filesystem::path linkToFile = folder.Path() / "link.json";
    std::filesystem::create_symlink(file, linkToFile);

    EXPECT_EQ(TryReadFile(file, 10).bytes, "0123456789");
    EXPECT_EQ(TryReadFile(linkToFile, 10).bytes, "0123456789");
    EXPECT_TRUE(TryReadFile(folder.Path() / "missing.json").Missing());
    struct Refused {
        std::filesystem::path path;
        std::uintmax_t limit;
        std::string why;
    };
    for (const Refused& refused : {Refused{link, kRecordFileLimit, "not a regular file"},
                                   Refused{folder.Path(), kRecordFileLimit, "not a regular file"},
                                   Refused{file, 9, "holds 10 bytes, more than 9"}}) {
        SCOPED_TRACE(refused.path.string());
        const FileRead read = TryReadFile(refused.path, refused.limit);
        EXPECT_FALSE(read.bytes);
        EXPECT_FALSE(read.Missing());
        EXPECT_EQ(read.error, refused.why);
        EXPECT_EQ(ReadFile(refused.path, refused.limit), std::nullopt);
    }
}

}  // namespace
}  // namespace base
