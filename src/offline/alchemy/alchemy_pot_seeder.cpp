/*
 * Fills an open store that holds no pots with twelve rows in one transaction, the first three
 * open.
 */
#include "offline/alchemy/alchemy_pot_seeder.h"

#include "base/log.h"
#include "store/user/snapshot_store.h"

namespace game {

void AlchemyPotSeeder::SeedIfEmpty() {
    constexpr int kPots = 12;
    constexpr int kOpenPots = 3;
    // One stored row of whatever status stops the seeding, so a store with some pots is not topped
    // up.
    if (!SnapshotStore::IsOpen() || !SnapshotStore::ReadAll<UserAlchemyPotLocal>().empty()) return;
    // The game's own seeding, which the player never asked for.
    SnapshotStore::RunInTransaction(WriteKind::Aside, [] {
        for (int potId = 1; potId <= kPots; ++potId) {
            const char* status = potId <= kOpenPots ? PotRowStatus::Unblocked : PotRowStatus::Blocked;
            SnapshotStore::MutateAlchemyPot(WriteKind::Aside, potId, [&](auto& pot) { pot.Status = status; });
        }
    });
    // The ranges are spelled out in this text: change them with kPots or kOpenPots.
    base::Log(
        "[AlchemyPotSeeder] Seeded {} default pots into empty user_alchemy_pot_local "
        "(mirror of tr_user_info_AFTER_INSERT v14: pots 1-3 UNBLOCKED, 4-12 BLOCKED).",
        kPots);
}

}  // namespace game
