/*
 * Gives an account its starting property, user info and level rows. Each seeder checks for its own
 * row and writes it by a separate mutation, so one can succeed where another fails, and a later
 * call fills in only what is absent.
 */
#include "store/user/new_user_singleton_seeder.h"

#include "base/calendar.h"
#include "base/log.h"
#include "platform/device.h"
#include "store/user/snapshot_store.h"

namespace game::NewUserSingletonSeeder {
namespace {

constexpr UserPropertyLocal kStarterPack = {.Flower = 50, .Nectar = 1000, .Genes = 50, .Energy = 20, .TowerSlots = 5};
constexpr const char* kStarterAvatar = "img_Bee_Nurse";
constexpr size_t kNicknameDigits = 5;

// A closed store answers false before any read, just as an existing row does.
template <class Row>
bool NeedsSeeding() {
    return SnapshotStore::IsOpen() && !SnapshotStore::ReadSingleton<Row>();
}

}  // namespace

void SeedPropertyIfEmpty() {
    if (!NeedsSeeding<UserPropertyLocal>()) return;
    // Replaces the whole row, so any field that the pack doesn't name takes its default.
    SnapshotStore::MutateProperty(WriteKind::Aside, [](auto& row) { row = kStarterPack; });  // the game's seeding
    base::Log(
        "[NewUserSingletonSeeder] Seeded user_property_local starter pack: flower={} nectar={} genes={} energy={} "
        "towerSlots={} (mirror of tr_user_info_AFTER_INSERT v14).",
        kStarterPack.Flower, kStarterPack.Nectar, kStarterPack.Genes, kStarterPack.Energy, kStarterPack.TowerSlots);
}

void SeedUserInfoIfEmpty() {
    if (!NeedsSeeding<UserInfoLocal>()) return;
    const std::string nickname = ComputeGuestNickname(platform::Device().uniqueId);
    SnapshotStore::MutateUserInfo(WriteKind::Aside, [&](auto& row) {
        row.NickName = nickname;
        row.AvatarName = kStarterAvatar;
        row.LastOpenAppDate = base::UnixNowMs();
    });
    base::Log(
        "[NewUserSingletonSeeder] Seeded user_info_local: nick='{}' avatar='{}' lastCheckin=null "
        "(deferred to MissionService null-branch for Day-1 popup eligibility).",
        nickname, kStarterAvatar);
}

void SeedLevelProgressionIfEmpty() {
    if (!NeedsSeeding<UserLevelProgressionLocal>()) return;
    // Changes nothing in the row: the seeding rests on the mutation storing a default one. The
    // level and stage logged below are fixed text, not read from it.
    SnapshotStore::MutateLevelProgression(WriteKind::Aside, [](auto&) {});
    base::Log(
        "[NewUserSingletonSeeder] Seeded user_level_progression_local: level=1 stage=1 "
        "(mirror of tr_user_info_AFTER_INSERT v14 → user_level).");
}

// "abc12345" gives "Guest-12345", "abc" gives "Guest-abc", and an empty id gives "Guest-". Taking
// the smaller length keeps the subtraction from wrapping.
std::string ComputeGuestNickname(std::string_view deviceId) {
    const size_t tail = std::min(deviceId.size(), kNicknameDigits);
    return std::string("Guest-").append(deviceId.substr(deviceId.size() - tail));
}

}  // namespace game::NewUserSingletonSeeder
