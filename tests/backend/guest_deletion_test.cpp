// A guest's deletion is decided by one write, before any file of the garden goes, and finished from it. Refused by the
// disk at any of its writes and launched again with room, the player finds either the garden whole and signed in, or
// no save, no copy of it and no account, and a new garden, told nothing of a save missing.
#include <filesystem>

#include "backend/session_fixture.h"
#include "boot/account/account_exit.h"
#include "store/device/app_meta_store.h"
#include "store/schema/schema_bootstrap.h"
#include "store/sql/sql_connection.h"
#include "store/user/save_copies.h"

namespace game {
namespace {

constexpr int kPlayed = 777;
constexpr int kNewGardenFlower = 50;

class GuestDeletion : public RelaunchTest {
protected:
    void PlayAGarden() {
        TapLogin("Guest");
        UntilMainMenu();
        SetFlower(kPlayed);
        save = AppMetaStore::ResolveActiveDbName();
        ASSERT_FALSE(save.empty());
    }

    bool HasAccount() const {
        return std::ranges::any_of(AppMetaStore::GetAccounts(),
                                   [&](const UserAccountRow& account) { return account.DbName == save; });
    }

    // Played on, or gone with all that was its: the save, its copy, its account and the record of its deletion.
    void ExpectTheGardenWholeOrGone() {
        if (SnapshotStore::OpenDbName() == save) {
            EXPECT_EQ(Flower(), kPlayed);
            EXPECT_FALSE(tappedGuest) << "the garden kept, and the player signed out of it";
        } else {
            EXPECT_FALSE(std::filesystem::exists(SchemaBootstrap::UserDbPath(save)));
            EXPECT_FALSE(std::filesystem::exists(SaveCopies::CopyPath(save)));
            EXPECT_FALSE(HasAccount());
            EXPECT_TRUE(AppMetaStore::SavesBeingDeleted().empty());
            EXPECT_EQ(Flower(), kNewGardenFlower);
        }
        EXPECT_FALSE(ToldOfALoss()) << base::Join(told, "\n");
    }

    std::string save;
};

TEST_F(GuestDeletion, LeavesANewGardenToBegin) {
    PlayAGarden();
    AccountExit::DeleteAccount();
    SignInAgain();
    EXPECT_TRUE(tappedGuest) << "signed in again by itself after the deletion";
    EXPECT_NE(SnapshotStore::OpenDbName(), save);
    ExpectTheGardenWholeOrGone();
}

// A deletion cut short once it was decided is finished by the next launch, without a word.
TEST_F(GuestDeletion, CutShortOnceDecidedIsFinishedByTheNextLaunch) {
    PlayAGarden();
    AppMetaStore::DecideDeletion(WriteKind::PlayersAction, save);
    Quit();
    SignInAgain();
    EXPECT_NE(SnapshotStore::OpenDbName(), save);
    ExpectTheGardenWholeOrGone();
}

// A save whose account is missing, as a device database made again after damage may leave it, is a garden to keep.
TEST_F(GuestDeletion, ASaveWithoutItsAccountIsNoDeletion) {
    PlayAGarden();
    const std::filesystem::path database = SchemaBootstrap::AppMetaPath();
    Quit();
    {
        SqlConnection device(database);
        device.RunInTransaction(WriteKind::Aside, [&] {
            device.Execute("DELETE FROM user_account WHERE db_name = ?;", {save});
            device.Execute("UPDATE active_session SET user_id = NULL;");
        });
    }
    SignInAgain();
    EXPECT_TRUE(std::filesystem::exists(SchemaBootstrap::UserDbPath(save)));
}

using GuestDeletionOnAFullDisk = OnAFullDisk<GuestDeletion>;

// More than the deletion writes, up to the login's buttons.
constexpr int kWrites = 40;

TEST_P(GuestDeletionOnAFullDisk, KeepsTheGardenWholeOrLeavesNothingOfIt) {
    PlayAGarden();
    RefuseTheRowsWrite();
    AccountExit::DeleteAccount();
    Until([] { return Reachable("PopupMessage/Confirm") || Reachable("Login/Guest"); }, 60);
    if (Write() == kWrites) {
        EXPECT_FALSE(disk.HasRefused()) << "the deletion writes more often than this table counts";
        return;
    }
    if (!disk.HasRefused()) GTEST_SKIP() << "the deletion wrote fewer times";
    // Refused, the deletion is told as the player's action not saved, and the player is still in the garden.
    if (SnapshotStore::OpenDbName() == save) {
        EXPECT_EQ(TextOf("PopupMessage/Title"), Tr("NOT_SAVED_TITLE"));
        EXPECT_TRUE(HasAccount());
    }
    disk.Free();

    Restart();
    SignInAgain();
    ExpectTheGardenWholeOrGone();
}

INSTANTIATE_TEST_SUITE_P(, GuestDeletionOnAFullDisk, EachWriteUpTo(kWrites), RowName);

}  // namespace
}  // namespace game
