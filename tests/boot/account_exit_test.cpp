#include "backend/client/api_utils.h"
#include "core/constants.h"
#include "core/player/login_type.h"
#include "core/player/offline_mode_gate.h"
#include "core/saved_values.h"
#include "core/text/texts.h"
#include "store/device/app_meta_store.h"
#include "store/user/snapshot_store.h"
#include "support/full_disk.h"
#include "support/game_test.h"
#include "support/test_backend.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

using Id = BrekConstant::Popup;

constexpr char kPath[] = "/brek/delete-account";
constexpr char kUser[] = "user";
constexpr float kGuest = 0;
constexpr float kGoogle = 3;
constexpr float kSignedOut = -2;

class AccountExitTest : public support::GameTest {
protected:
    // Signed in as a sign-in leaves it: online by the kind kept for the next launch, and where the device is the
    // authority by its session, which names the account whose save is open.
    void SignIn(float kind, bool deviceIsAuthority) {
        options.settings.offlineMode = deviceIsAuthority;
        StartOnStage();
        BrekOfflineModeGate::SetIsEnabled(deviceIsAuthority);
        BrekUtils::SetFloatSave(BrekConstant::KEY_SAVE_LOGIN_BY, kind);
        APIUtils::UpdateApiToken("token");
        const std::string type(base::EnumName(static_cast<LoginType>(kind)));
        save = AppMetaStore::ResolveOrCreate(base::WriteKind::Aside, kUser, type).row.DbName;
        AppMetaStore::SetActiveUser(base::WriteKind::Aside, kUser, save);
        SnapshotStore::OpenForUser(save);
        ASSERT_TRUE(HasSave());
    }

    void Confirm(Id id) {
        BrekPopupManager::Instance()->ShowPopup(id);
        Until(base::EnumName(id));
        Tap("Confirm");
    }

    bool HasSave() const {
        for (const auto& file : std::filesystem::recursive_directory_iterator(options.dataFolder)) {
            if (file.path().filename().string().starts_with(save)) return true;
        }
        return false;
    }

    void ExpectSignedOut() {
        Until("Logo");
        EXPECT_EQ(BrekUtils::GetFloatSave(BrekConstant::KEY_SAVE_LOGIN_BY), kSignedOut);
        EXPECT_FALSE(APIUtils::IsLoggedIn());
    }

    support::TestBackend& backend = support::TestBackend::Attach(*this);
    std::string save;
};

TEST_F(AccountExitTest, LoggingOutClosesTheSaveAndKeepsIt) {
    SignIn(kGoogle, true);
    Confirm(Id::PopupLogout);
    ExpectSignedOut();
    EXPECT_FALSE(SnapshotStore::IsOpen());
    EXPECT_TRUE(HasSave());
}

// A log-out that the disk refuses is the player's own action refused: told "Not saved", and nothing of it done, so that
// the same button tries again once there is room.
class AccountExitOnAFullDiskTest : public AccountExitTest {
protected:
    // The exit confirmed on a full disk is refused and told "Not saved", and the player is still signed in to their
    // open garden.
    void ConfirmRefused(Id popup) {
        disk.Fill();
        Confirm(popup);
        Until("PopupMessage");
        Expect("PopupMessage/Title", Tr("NOT_SAVED_TITLE"));
        Expect("PopupMessage/Message", Tr("DISK_FULL_TEXT"));
        Tap("PopupMessage/Confirm");
        Gone("PopupMessage");
        EXPECT_TRUE(SnapshotStore::IsOpen()) << "the garden closed under a player still signed in";
        EXPECT_EQ(AppMetaStore::GetActiveUserId(), kUser);
    }

    support::FullDisk disk;  // before the game opens its files
};

TEST_F(AccountExitOnAFullDiskTest, LoggingOutRefusedLeavesThePlayerSignedInAndIsToldNotSaved) {
    SignIn(kGoogle, true);
    ConfirmRefused(Id::PopupLogout);
    EXPECT_EQ(BrekUtils::GetFloatSave(BrekConstant::KEY_SAVE_LOGIN_BY), kGoogle);
    EXPECT_TRUE(APIUtils::IsLoggedIn());

    disk.Free();
    Confirm(Id::PopupLogout);
    ExpectSignedOut();
    EXPECT_FALSE(SnapshotStore::IsOpen());
    EXPECT_EQ(AppMetaStore::GetActiveUserId(), "");
}

// So is a guest's deletion: the garden is not wiped under a player told that nothing was done.
TEST_F(AccountExitOnAFullDiskTest, AGuestsDeletionRefusedKeepsTheGardenAndIsToldNotSaved) {
    SignIn(kGuest, true);
    ConfirmRefused(Id::PopupDelete);
    EXPECT_TRUE(HasSave());

    disk.Free();
    Confirm(Id::PopupDelete);
    ExpectSignedOut();
    EXPECT_FALSE(HasSave());
}

TEST_F(AccountExitTest, AGuestIsWipedWithoutAnyRequest) {
    SignIn(kGuest, true);
    Confirm(Id::PopupDelete);
    ExpectSignedOut();
    EXPECT_FALSE(HasSave());
    EXPECT_TRUE(backend.Received(kPath).empty());
}

TEST_F(AccountExitTest, AProviderAccountNeedsTheNetworkAndIsThenWipedWhateverTheAnswer) {
    SignIn(kGoogle, true);
    platform::Device().isNetworkReachable = false;
    Confirm(Id::PopupDelete);
    Play("until \"You need an internet connection for this.\"\ntap \"OK\"\ngone PopupMessage");
    EXPECT_TRUE(HasSave());

    platform::Device().isNetworkReachable = true;
    backend.Answer(kPath, {{.status = 500, .delay = 1}});
    Confirm(Id::PopupDelete);
    Until("PopupLoading");
    ExpectSignedOut();
    EXPECT_FALSE(HasSave());
    EXPECT_EQ(backend.Received(kPath).at(0).method, "DELETE");
}

TEST_F(AccountExitTest, OnlineThePlayerStaysSignedInUntilTheBackEndConfirms) {
    SignIn(kGoogle, false);
    backend.Answer(kPath,
                   {{.drop = true}, {.body = R"({"success": false})"}, {.body = R"({"success": true})", .delay = 1}});
    for (int refusal = 0; refusal < 2; ++refusal) {
        Confirm(Id::PopupDelete);
        Play("until PopupMessage\ngone PopupLoading\ntap \"OK\"\ngone PopupMessage");
        EXPECT_TRUE(APIUtils::IsLoggedIn());
    }
    Confirm(Id::PopupDelete);
    ExpectSignedOut();
}

}  // namespace
}  // namespace game
