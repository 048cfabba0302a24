#include "base/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The draft beside the file is always one of its own: a pipe at its name would hold the write for ever, a link would
// write through to where it leads, and a folder there is refused with the file left as it was.
TEST(Files, AReplacementIsWrittenIntoADraftOfItsOwn) {
    const play::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "preferences.json";
    const std::filesystem::path draft = file.string() + ".new";
    const std::filesystem::path elsewhere = folder.Path() / "elsewhere.json";
    ReplaceFile(elsewhere, "kept");
    // The pipe's reader keeps a write that opens it from waiting, so that a fault fails here rather than hangs.
    ASSERT_EQ(mkfifo(draft.c_str(), 0600), 0);
    const int reader = open(draft.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ReplaceFile(file, "1");
    close(reader);
    EXPECT_EQ(ReadFile(file), "1");

    std::filesystem::create_symlink(elsewhere, draft);
    ReplaceFile(file, "2");
    EXPECT_EQ(ReadFile(file), "2");
    EXPECT_EQ(ReadFile(elsewhere), "kept");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(draft)));

    std::filesystem::create_directories(draft / "inside");
    EXPECT_THROW(ReplaceFile(file, "3"), std::filesystem::filesystem_error);
    EXPECT_EQ(ReadFile(file), "2");
    EXPECT_TRUE(std::filesystem::exists(draft / "inside"));
}

}  // namespace
}  // namespace base
