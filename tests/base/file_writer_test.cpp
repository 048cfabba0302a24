#include "base/file_writer.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <atomic>
#include <future>

#include "base/files.h"
#include "play/temporary_folder.h"

namespace base {
namespace {

// Writes down what it is asked to write. The writes wait until they are let go, as a slow disk would.
struct SlowDisk {
    std::promise<void> letGo;
    std::shared_future<void> released = letGo.get_future().share();
    // Fulfilled when the first write starts. A promise can be set only once, so begun lets just
    // one write do it.
    std::promise<void> first;
    std::atomic<bool> begun = false;
    std::mutex mutex;
    std::vector<std::string> written;

    FileWriter::Write Write() {
        return [this](const std::filesystem::path& file, std::string_view bytes) {
            if (!begun.exchange(true)) first.set_value();
            released.wait();
            // Thrown before the record is made, so a refused write never shows up in written.
            if (bytes == "refused") throw std::filesystem::filesystem_error("cannot write", file, kFull);
            const std::scoped_lock lock(mutex);
            written.push_back(fmt::format("{} {}", file.string(), bytes));
        };
    }

    static inline const std::error_code kFull = std::make_error_code(std::errc::no_space_on_device);
};

TEST(FileWriter, WhileItWritesLaterSavesGiveWayToTheLatestOfEachFile) {
    SlowDisk disk;
    FileWriter writer(disk.Write());
    writer.Hand("a", "0");
    // Without this wait, "0" might still be pending when the loop starts and be replaced, and "a
    // 0" would be missing.
    disk.first.get_future().wait();
    for (int volume = 1; volume <= 100; ++volume) {
        writer.Hand("a", std::to_string(volume));
        // File b is handed 10, 20, up to 100 while the disk is held, so only "b 100" gets written.
        if (volume % 10 == 0) writer.Hand("b", std::to_string(volume));
    }
    disk.letGo.set_value();
    writer.Wait();
    EXPECT_EQ(disk.written, (std::vector<std::string>{"a 0", "a 100", "b 100"}));
    EXPECT_TRUE(writer.TakeFailures().empty());
}

TEST(FileWriter, AFailureIsKeptForTheOwnerAndTheNextSaveIsWritten) {
    SlowDisk disk;
    // Released up front, so no write in this test blocks.
    disk.letGo.set_value();
    FileWriter writer(disk.Write());
    writer.Hand("a", "refused");
    writer.Wait();
    writer.Hand("a", "1");
    writer.Wait();
    const std::vector<FileWriter::Failure> failures = writer.TakeFailures();
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures[0].file, "a");
    EXPECT_EQ(failures[0].why, SlowDisk::kFull);
    EXPECT_EQ(disk.written, std::vector<std::string>{"a 1"});
    EXPECT_TRUE(writer.TakeFailures().empty());
}

// The end of a run does not wait for anyone to ask: what is still pending is written, whole.
TEST(FileWriter, WritesWhatIsPendingAsItGoes) {
    const play::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "saves/preferences.json";
    const std::string large(1 << 20, 'x');
    {
        FileWriter writer;
        for (int round = 0; round < 20; ++round) writer.Hand(file, std::to_string(round) + large);
    }
    EXPECT_EQ(ReadFile(file), "19" + large);
    // No temporary file may be left beside the finished one.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));
}

}  // namespace
}  // namespace base
