#include "engine/preferences/preferences.h"

#include <optional>
#include <thread>

#include "base/files.h"
#include "base/written.h"
#include "engine/scene/frame.h"
#include "play/temporary_folder.h"
#include "support/engine_test.h"
#include "support/full_disk.h"

namespace engine {
namespace {

class PreferencesTest : public support::EngineTest {
protected:
    play::TemporaryFolder folder;
    std::filesystem::path file = folder.Path() / "saves/preferences.json";
};

TEST_F(PreferencesTest, ValuesComeBackExactlyAndOnlyAsTheirOwnType) {
    Preferences::Open(file);
    Preferences::SetInt("level", -7);
    Preferences::SetFloat("volume", 0.1f);
    Preferences::SetFloat("switch", 1);
    Preferences::SetString(" name", "สวน \"1\"\n");
    Preferences::Save();

    Preferences::DeleteAll();
    Preferences::Open(file);  // once the save is written
    EXPECT_EQ(Preferences::GetInt("level"), -7);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Preferences::GetFloat("switch"), 1);
    EXPECT_EQ(Preferences::GetString(" name"), "สวน \"1\"\n");
    EXPECT_EQ(Preferences::GetInt("switch", 5), 5);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideWhole) {
    base::ReplaceFile(file, "{\"level\": ");
    Preferences::Open(file);
    EXPECT_FALSE(Preferences::HasKey("level"));
    EXPECT_EQ(base::ReadFile(file.string() + ".damaged"), "{\"level\": ");
}

TEST_F(PreferencesTest, ASaveThatFailsSaysSoAndLosesNothing) {
    Allow("saves");
    Preferences::Open(file);
    base::ReplaceFile(file.parent_path(), "a file where the folder should be");
    Preferences::SetInt("level", 3);
    EXPECT_FALSE(Preferences::SaveAndWait());

    std::filesystem::remove(file.parent_path());
    EXPECT_TRUE(Preferences::SaveAndWait());
    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetInt("level"), 3);
}

// The new file is written on a full disk. The save is written on another thread; the failure is raised on this one, as
// a frame begins. A full disk is no fault of the game's, and is reported as none.
TEST_F(PreferencesTest, OnAFullDiskTheFileStaysAsItWasAndTheReasonIsTold) {
    Preferences::Open(file);
    Preferences::SetInt("level", 3);
    ASSERT_TRUE(Preferences::SaveAndWait());
    const auto before = base::ReadFile(file);
    std::vector<base::WriteRefusal> told;
    std::vector<std::thread::id> toldOn;
    base::OnWriteRefused().Subscribe(this, [&](const base::WriteRefusal& refusal) {
        told.push_back(refusal);
        toldOn.push_back(std::this_thread::get_id());
    });

    std::optional<support::FullDrafts> disk(std::in_place);
    Preferences::SetInt("level", 4);
    Preferences::Save();
    for (int frame = 0; frame < 1000 && told.empty(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frames(1);
    }
    // The change waits in memory for the next save: nothing done is lost.
    EXPECT_EQ(told, (std::vector{base::WriteRefusal{base::DiskTrouble::Full, base::WriteKind::Aside}}));
    EXPECT_EQ(toldOn, std::vector{std::this_thread::get_id()});
    EXPECT_EQ(base::ReadFile(file), before);

    disk.reset();
    EXPECT_TRUE(Preferences::SaveAndWait());  // the changes waited in memory
    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetInt("level"), 4);
    EXPECT_EQ(told.size(), 1);
}

// A pause or the end of the run that finds the last save failed, its failure not yet told, tries it again: the disk
// may have room by now, and nothing saves after the end of the run.
TEST_F(PreferencesTest, WaitingForASaveThatFailedTriesItAgain) {
    Preferences::Open(file);
    std::optional<support::FullDrafts> disk(std::in_place);
    Preferences::SetInt("level", 4);
    Preferences::Save();
    for (int wait = 0; wait < 5000 && !disk->Met(); ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    disk.reset();

    EXPECT_TRUE(Preferences::SaveAndWait());
    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetInt("level"), 4);
}

// A slider's drag saves at every step; the end of the run writes the last of them, whole.
TEST_F(PreferencesTest, TheLastOfManySavesIsInTheFileWhenTheRunEnds) {
    Preferences::Open(file);
    for (int step = 0; step <= 200; ++step) {
        Preferences::SetFloat("music", static_cast<float>(step) / 200);
        Preferences::Save();
    }
    engine::EndRun();
    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetFloat("music"), 1);
}

}  // namespace
}  // namespace engine
