// What a durable write flushes to the disk before it returns: the new bytes, and the folder that holds their name.
// Without either, a power cut just after can take the write back, or leave no file at all.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/files.h"
#include "platform/device.h"
#include "platform/disk_flush.h"
#include "platform/store/durable_file.h"
#include "platform/token_cipher.h"
#include "play/temporary_folder.h"
#include "support/full_files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Flushes = std::vector<fs::path>;

class DurableWrites : public testing::Test {
protected:
    DurableWrites() { RecordDiskFlushes(true); }
    ~DurableWrites() override { RecordDiskFlushes(false); }

    play::TemporaryFolder folder;
    const fs::path file = folder.Path() / "orders.json";
};

// Replacing a file flushes its draft before the rename and the folder after it; setting a copy aside flushes the copy
// and the folder; moving the file aside flushes the folder. Each again on a second call.
TEST_F(DurableWrites, EachWriteFlushesItsBytesAndThenItsFolder) {
    for (int time = 0; time < 2; ++time) {
        ReplaceFileDurably(file, "[1]");
        EXPECT_EQ(TakeDiskFlushes(), (Flushes{fs::path(file.string() + ".new"), folder.Path()}));
        EXPECT_EQ(base::ReadFile(file), "[1]");
    }
    const fs::path source = folder.Path() / "orders.json.source";
    base::ReplaceFile(source, "[3]");
    TakeDiskFlushes();
    ReplaceFileDurablyWithCopyOf(file, source);
    EXPECT_EQ(TakeDiskFlushes(), (Flushes{fs::path(file.string() + ".new"), folder.Path()}));
    EXPECT_EQ(base::ReadFile(file), "[3]");
    ReplaceFileDurably(file, "[1]");
    TakeDiskFlushes();
    const fs::path kept = KeepAside(file, "[2");
    EXPECT_EQ(TakeDiskFlushes(), (Flushes{kept, folder.Path()}));
    const fs::path moved = MoveAside(file);
    EXPECT_EQ(TakeDiskFlushes(), (Flushes{folder.Path()}));
    EXPECT_EQ(base::ReadFile(moved), "[1]");
    EXPECT_FALSE(fs::exists(file));
}

// A file that cannot be read is named as the one at fault, and the file it was to replace stays as it was, with no
// draft left beside it: one that cannot be opened, and one that opens and then fails to give its bytes (this
// process's own memory, read from its first address, which nothing maps).
TEST_F(DurableWrites, ACopyOfAFileThatCannotBeReadNamesItAndLeavesTheFileAsItWas) {
    ReplaceFileDurably(file, "[1]");
    const struct {
        const char* source;
        fs::path (*lay)(const fs::path&);
    } sources[] = {
        {"missing", [](const fs::path& at) { return at; }},
        {"a folder", [](const fs::path& at) { return fs::create_directory(at), at; }},
        {"a link", [](const fs::path& at) { return fs::create_symlink(at.parent_path() / "orders.json", at), at; }},
        {"a file whose read fails", [](const fs::path&) { return fs::path("/proc/self/mem"); }},
    };
    for (const auto& [what, lay] : sources) {
        SCOPED_TRACE(what);
        const fs::path source = lay(folder.Path() / what);
        try {
            ReplaceFileDurablyWithCopyOf(file, source);
            ADD_FAILURE() << "copied";
        } catch (const fs::filesystem_error& error) {
            EXPECT_EQ(error.path1(), source);
        }
        EXPECT_EQ(base::ReadFile(file), "[1]");
        EXPECT_FALSE(fs::exists(file.string() + ".new"));
    }
}

// A write that the disk refuses part of the way is told with the disk's own words, naming the draft, and the file
// keeps its old bytes with no draft beside it: a replace, a replace by a copy (whose source read well, so it is not
// the one blamed) and a copy set aside alike. Nothing is flushed as if it were whole.
TEST_F(DurableWrites, AWriteTheDiskRefusesIsToldAndLeavesTheFileAsItWas) {
    const std::string large(64 * 1024, 'x');
    const fs::path source = folder.Path() / "orders.json.source";
    base::ReplaceFile(source, large);
    const struct {
        const char* write;
        std::function<void()> make;
        fs::path draft;
    } writes[] = {
        {"replace", [&] { ReplaceFileDurably(file, large); }, file.string() + ".new"},
        {"replace by a copy", [&] { ReplaceFileDurablyWithCopyOf(file, source); }, file.string() + ".new"},
        {"set aside", [&] { KeepAside(file, large); }, file.string() + ".damaged"},
    };
    for (const auto& [what, make, draft] : writes) {
        SCOPED_TRACE(what);
        ReplaceFileDurably(file, "[1]");
        TakeDiskFlushes();
        try {
            const support::FullFiles full(4096);
            make();
            ADD_FAILURE() << "written as if whole";
        } catch (const fs::filesystem_error& error) {
            EXPECT_EQ(error.path1(), draft) << error.what();
            EXPECT_EQ(error.code(), std::error_code(EFBIG, std::generic_category())) << error.what();
        }
        EXPECT_TRUE(base::ReadFile(file) == "[1]") << "the file keeps its old bytes";
        EXPECT_FALSE(fs::exists(draft));
        EXPECT_EQ(TakeDiskFlushes(), Flushes{});
    }
}

// The device's id, a guest's only sign-in, is on the disk with its name before it is used; one kept is not written.
TEST_F(DurableWrites, TheDevicesIdIsFlushedWithItsFolderWhenItIsMade) {
    DeviceFacts facts;
    facts.dataFolder = folder.Path();
    LoadUniqueId(facts);
    const fs::path id = folder.Path() / "device-id";
    EXPECT_EQ(TakeDiskFlushes(), (Flushes{fs::path(id.string() + ".new"), folder.Path()}));
    EXPECT_EQ(base::ReadFile(id), facts.uniqueId);
    LoadUniqueId(facts);
    EXPECT_EQ(TakeDiskFlushes(), Flushes{});
}

// The key of the kept sign-in tokens is on the disk before a token is kept under it.
TEST_F(DurableWrites, TheTokensKeyIsFlushedWhenItIsMade) {
    const fs::path key = folder.Path() / "token.key";
    const TokenCipher cipher(key);
    const std::string kept = cipher.Protect("token");
    EXPECT_EQ(TakeDiskFlushes(), (Flushes{key}));
    EXPECT_EQ(cipher.Unprotect(kept), "token");
    cipher.Protect("again");
    EXPECT_EQ(TakeDiskFlushes(), Flushes{});
}

}  // namespace
}  // namespace platform
