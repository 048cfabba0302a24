// A new guest's first sign-in makes the garden with its gifts, or makes nothing: refused or cut short at any of its
// writes, the next sign-in finds the gifts there, and tells of nothing lost.
#include "backend/client/api_utils.h"
#include "backend/login/account_sign_in.h"
#include "backend/session_fixture.h"
#include "base/strings.h"
#include "play/target.h"
#include "store/user/snapshot_store.h"
#include "support/full_disk.h"

namespace game {
namespace {

// What a new garden holds, as the save has it: each tower as "code type level status boosts", in the order of their
// codes, and each pot's status by its number.
struct Garden {
    std::int64_t flower = 0, nectar = 0, genes = 0, amber = 0, energy = 0;
    int towerBooster = 0, towerSlots = 0, rentSlots = 0;
    std::vector<std::string> towers, pots;
    bool named = false;
    int level = 0;

    bool operator==(const Garden&) const = default;
};

void PrintTo(const Garden& garden, std::ostream* out) {
    *out << fmt::format(
        "flower {}, nectar {}, genes {}, amber {}, energy {}, boosters {}, slots {}, rent slots {}, towers [{}], "
        "pots [{}], named {}, level {}",
        garden.flower, garden.nectar, garden.genes, garden.amber, garden.energy, garden.towerBooster, garden.towerSlots,
        garden.rentSlots, base::Join(garden.towers, ", "), base::Join(garden.pots, " "), garden.named, garden.level);
}

// The check-in's nectar counts whether it is paid yet or still waits to be shown.
const Garden kNewGarden = {
    .flower = 50,
    .nectar = 1000 + 200,
    .genes = 50,
    .energy = 20,
    .towerSlots = 5,
    .towers = {"PREDATOR_PLANT NORMAL 0 OWNING NONE", "TOWER_BEETLE_TRUMPETER RENT 1 UNBLOCKED NONE",
               "TOWER_BEE_NURSE RENT 1 UNBLOCKED NONE", "TOWER_CATERPILLAR NORMAL 1 OWNING NONE",
               "TOWER_CICADAS_DRUMMER RENT 1 UNBLOCKED NONE", "TOWER_CRICKET_SINGER RENT 1 UNBLOCKED NONE",
               "TOWER_DRAGONFLY_PRIEST RENT 1 UNBLOCKED NONE", "TOWER_HAIRY_CATERPILLAR RENT 1 UNBLOCKED NONE",
               "TOWER_LADYBUG_DOCTOR RENT 1 UNBLOCKED NONE", "TOWER_MANTIS_DANCER RENT 1 UNBLOCKED NONE",
               "TOWER_MATABELE_ANT_NURSE RENT 1 RENTED NONE", "TOWER_MOTH_ALCHEMIST RENT 1 UNBLOCKED NONE",
               "TOWER_SPIDER_WEAVER RENT 1 UNBLOCKED NONE", "TOWER_STINKBUG_CHEMIST RENT 1 UNBLOCKED NONE"},
    .pots = {"UNBLOCKED", "UNBLOCKED", "UNBLOCKED", "BLOCKED", "BLOCKED", "BLOCKED", "BLOCKED", "BLOCKED", "BLOCKED",
             "BLOCKED", "BLOCKED", "BLOCKED"},
    .named = true,
    .level = 1};

Garden SavedGarden() {
    using namespace SnapshotStore;
    Garden garden;
    if (const auto property = ReadSingleton<UserPropertyLocal>()) {
        garden = {.flower = property->Flower,
                  .nectar = property->Nectar,
                  .genes = property->Genes,
                  .amber = property->Amber,
                  .energy = property->Energy,
                  .towerBooster = property->TowerBooster,
                  .towerSlots = property->TowerSlots,
                  .rentSlots = property->TowerRentSlots};
    }
    if (const auto waiting = ReadPendingCheckin(); waiting && waiting->Currency == "NECTAR")
        garden.nectar += waiting->Amount;
    for (const UserTowerLocal& tower : ReadAll<UserTowerLocal>()) {
        const bool trained = tower.CurrentAttack || tower.CurrentDefense || tower.CurrentSupport;
        garden.towers.push_back(fmt::format("{} {} {} {} {}{}", tower.TowerCode, tower.Type, tower.CurrentLevel,
                                            tower.Status, tower.BoostingStats, trained ? " trained" : ""));
    }
    std::ranges::sort(garden.towers);
    auto pots = ReadAll<UserAlchemyPotLocal>();
    std::ranges::sort(pots, {}, &UserAlchemyPotLocal::PotId);
    for (const UserAlchemyPotLocal& pot : pots) garden.pots.push_back(pot.Status);
    if (const auto info = ReadSingleton<UserInfoLocal>()) garden.named = info->NickName.starts_with("Guest-");
    if (const auto progress = ReadSingleton<UserLevelProgressionLocal>()) garden.level = progress->CurrentLevel;
    return garden;
}

using FirstSignIn = RelaunchTest;

// A sign-in says what it is to the player, the tap of a button or the launch's by itself, at each call: the forms that
// say nothing of it do not compile.
template <class SignIn>
concept SignsInWithoutACause =
    requires(const SignIn signIn, const LoginV2Response* answer) { signIn.FromDevice(answer); } ||
    requires(const SignIn signIn) { signIn.FromDevice(); } ||
    requires(const SignIn signIn, const LoginV2Response* answer) { signIn.WithAnswer(*answer); } ||
    requires(const SignIn signIn, const LoginV2Response* answer) { signIn.RecordGuestAnswer(*answer); };
template <class SignIn>
concept SignsInWithACause =
    requires(const SignIn signIn, const LoginV2Response* answer) { signIn.FromDevice(base::WriteKind::Aside, answer); };
static_assert(!SignsInWithoutACause<AccountSignIn>);
static_assert(SignsInWithACause<AccountSignIn>);

TEST_F(FirstSignIn, MakesTheNewGardenWithItsGifts) {
    TapLogin("Guest");
    UntilMainMenu();
    EXPECT_EQ(SavedGarden(), kNewGarden);
    EXPECT_TRUE(SnapshotStore::IsDirty()) << "the new garden goes to the back end with the next push";
}

// A new garden that the disk will not take is the disk's to tell, whatever notice comes after: the sign-in gives it up
// as the disk's refusal, never as a save that is damaged.
TEST_F(FirstSignIn, AGardenTheDiskRefusesIsRefusedAsTheDisks) {
    Until("Login/Guest");
    support::FullDisk disk;
    disk.FillSaves();
    const AccountSignIn guest{.kind = LoginType::GUEST, .externalId = APIUtils::GetDeviceId()};
    try {
        const std::function<void()> loadTheSave = guest.FromDevice(base::WriteKind::PlayersAction, nullptr);
        ADD_FAILURE() << "a save was opened on a full disk";
    } catch (const SaveUnreadable& error) {
        ADD_FAILURE() << "refused as a damaged save: " << error.what();
    } catch (const StoreError& error) {
        EXPECT_TRUE(error.IsByAFullDisk()) << error.what();
    }
    EXPECT_FALSE(SnapshotStore::IsOpen());
    disk.Free();
}

using FirstSignInOnAFullDisk = OnAFullDisk<FirstSignIn>;

// More than the sign-in writes, up to its main menu.
constexpr int kWrites = 320;

TEST_P(FirstSignInOnAFullDisk, LeavesTheGardenToBeMadeWholeAtTheNext) {
    Until("Login/Guest");
    Gone("BootOverlay");
    Gone("PopupLoading");
    RefuseTheRowsWrite();
    Tap("Login/Guest");
    // Whatever the refused write, the player is told of no garden lost or damaged.
    Until(
        [&] {
            if (Shows("PopupMessage")) told.push_back(TextOf("PopupMessage/Message"));
            return Reachable("PopupMessage/Confirm") || (Shows("MainMenu") && !Shows("PopupLoading"));
        },
        60);
    Wait(2);
    if (Shows("PopupMessage")) told.push_back(TextOf("PopupMessage/Message"));
    if (Write() == kWrites) {
        EXPECT_FALSE(disk.HasRefused()) << "the sign-in writes more often than this table counts";
        return;
    }
    if (!disk.HasRefused()) GTEST_SKIP() << "the sign-in wrote fewer times";
    // A sign-in given up is told as the disk's refusal of what the player tapped, and no quieter notice of a write
    // aside takes its place (a refused copy of the save, made aside, is told of by nobody).
    if (!Shows("MainMenu")) {
        EXPECT_TRUE(ToldOfTheDisk()) << base::Join(told, "\n");
        EXPECT_FALSE(told.empty() || base::Contains(told.back(), Tr("DISK_FULL_KEPT_TEXT"))) << base::Join(told, "\n");
    }
    disk.Free();

    Restart();
    SignInAgain();
    EXPECT_EQ(SavedGarden(), kNewGarden);
    EXPECT_FALSE(ToldOfALoss()) << base::Join(told, "\n");
}

INSTANTIATE_TEST_SUITE_P(, FirstSignInOnAFullDisk, EachWriteUpTo(kWrites), RowName);

}  // namespace
}  // namespace game
