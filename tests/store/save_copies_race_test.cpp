// The copies' thread as a player's game runs it: a copy asked for and its save closed at once, with nothing holding
// the copy at a stage. The closing folds the save's journal under the file's own lock while the copy begins to read.
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "store/schema/schema_bootstrap.h"
#include "store/sql/sql_connection.h"
#include "store/user/save_copies.h"
#include "store_test.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using namespace SnapshotStore;

constexpr char kSave[] = "guest_save.db";
constexpr char kLinked[] = "google_save.db";
// Enough rounds for a race lost one time in five to show, and few enough for the normal suite.
constexpr int kRounds = 20;

class SaveCopiesRaceTest : public StoreTest {
protected:
    // The flower that the round's copy holds; none when it has no copy.
    static int CopiedFlower(const std::string& dbName) {
        if (!fs::exists(SaveCopies::CopyPath(dbName))) return 0;
        SqlConnection copy(SaveCopies::CopyPath(dbName));
        return copy.Scalar("SELECT flower FROM user_property_local;").AsInt();
    }

    // Every round starts as a launch does: the log is listened to, and the frames have begun and tell the copies,
    // before the save opens.
    void Launch() {
        platform::Device().dataFolder = folder.Path();
        if (!std::exchange(listening, true)) {
            base::OnLogLine().Subscribe(base::Owner::WholeRun(), [this](base::LogLevel level, std::string_view line) {
                if (level != base::LogLevel::Info) warnings.emplace_back(line);
            });
        }
        SaveCopies::FinishCopies();
    }

    // The run's globals go, the log's listeners with them.
    void EndTheGame() {
        base::ResetGlobals();
        listening = false;
    }

    // Closed, and everything that follows a closing done: what the player has on the disk is there.
    static void Settle() {
        WipeUser("nothing.db");
        SaveCopies::FinishCopies();
    }

    bool listening = false;
    std::vector<std::string> warnings;
};

// Each copy asked for is made, whatever closes its save at once: none is lost to the closing, and none is older than
// the one asked for. A failure of the copy would be in the log; so none is.
TEST_F(SaveCopiesRaceTest, ACopyAskedForJustBeforeItsSaveClosesIsMade) {
    const struct {
        const char* close;
        const char* copyOf;  // the save whose copy holds the win afterwards
        std::function<void()> then;
    } cases[] = {
        {"signed out", kSave,
         [] {
             Close();
             Settle();
         }},
        {"moved to a linked account", kLinked,
         [] {
             ASSERT_TRUE(RenameUser(kSave, kLinked));
             Settle();
         }},
        {"the game ends", kSave, [this] { EndTheGame(); }},
        {"signed out as the game ends", kSave,
         [this] {
             Close();
             EndTheGame();
         }},
    };
    for (const auto& [close, copyOf, then] : cases) {
        SCOPED_TRACE(close);
        int lost = 0;
        for (int round = 1; round <= kRounds; ++round) {
            Launch();
            OpenForUser(kSave);
            MutateProperty(WriteKind::PlayersAction, [&](auto& row) { row.Flower = round; });
            ASSERT_TRUE(KeepGoodCopy());
            then();
            Launch();
            if (CopiedFlower(copyOf) != round) ++lost;
            WipeUser(kSave);
            WipeUser(kLinked);
        }
        EXPECT_EQ(lost, 0) << "rounds of " << kRounds << " left no copy of the win, or an older one";
    }
    EXPECT_THAT(warnings, testing::IsEmpty());
}

// The game's end makes the copies still asked for, and what became of them is in the log: a copy that fails then is
// told.
TEST_F(SaveCopiesRaceTest, ACopyThatFailsAsTheGameEndsIsTold) {
    Launch();
    OpenForUser(kSave);
    fs::create_directories(SaveCopies::CopyPath(kSave).string() + ".new/in the way");
    ASSERT_TRUE(KeepGoodCopy());
    EndTheGame();
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr(
                              "the save guest_save.db could not be copied, and its last good copy stays")));
}

}  // namespace
}  // namespace game
