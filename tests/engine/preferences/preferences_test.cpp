#include "engine/preferences/preferences.h"

#include "base/files.h"
#include "play/temporary_folder.h"
#include "support/engine_test.h"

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
    ASSERT_TRUE(Preferences::Save());

    Preferences::DeleteAll();
    Preferences::Open(file);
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
    EXPECT_FALSE(Preferences::Save());

    std::filesystem::remove(file.parent_path());
    EXPECT_TRUE(Preferences::Save());
    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetInt("level"), 3);
}

// The kernel's own full device stands in for a full disk where the new file is written.
TEST_F(PreferencesTest, OnAFullDiskTheFileStaysAsItWasAndTheReasonIsTold) {
    Allow("No space left");
    Preferences::Open(file);
    Preferences::SetInt("level", 3);
    ASSERT_TRUE(Preferences::Save());
    const auto before = base::ReadFile(file);
    std::vector<std::error_code> told;
    Preferences::OnSaveFailed().Subscribe(this, [&](std::error_code why) { told.push_back(why); });

    std::filesystem::create_symlink("/dev/full", file.string() + ".new");
    Preferences::SetInt("level", 4);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(told, std::vector{std::make_error_code(std::errc::no_space_on_device)});
    EXPECT_EQ(base::ReadFile(file), before);

    EXPECT_TRUE(Preferences::Save());  // the changes waited in memory
    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetInt("level"), 4);
    EXPECT_EQ(told.size(), 1);
}

}  // namespace
}  // namespace engine
