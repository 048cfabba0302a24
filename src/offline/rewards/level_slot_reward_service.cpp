/*
 * Gives the tower slots and opened pots owed for levels already passed. GrantIfEligible opens a
 * transaction and hands over to GrantInTx, which a caller already inside a transaction uses
 * directly. There the rewards not yet paid are summed and recorded as granted, then the sums are
 * applied as far as the save has room. The caller hears what was really given, not what was
 * wanted.
 */
#include "offline/rewards/level_slot_reward_service.h"

#include "core/config/system_config.h"
#include "offline/towers/tower_service.h"
#include "store/user/snapshot_store.h"

namespace game::LevelSlotRewardService {
namespace {

// A reward counts once its level lies below the current one: with currentLevel 6 a reward of level
// 5 is earned, one of level 6 is not yet. Rewards already recorded as granted drop out, so a
// repeated call does not pay them again.
std::vector<LevelSlotRewardEntry> Earned(int currentLevel) {
    const auto granted = SnapshotStore::ReadAll<UserSlotRewardLocal>();
    std::vector<LevelSlotRewardEntry> rewards = SystemConfig().LevelSlotRewards;
    std::erase_if(rewards, [&](const LevelSlotRewardEntry& reward) {
        return reward.LevelId >= currentLevel ||
               std::ranges::count(granted, reward.RewardId, &UserSlotRewardLocal::RewardId) > 0;
    });
    return rewards;
}

int StoredTowerSlots() {
    return SnapshotStore::ReadSingleton<UserPropertyLocal>().value_or(UserPropertyLocal()).TowerSlots;
}

// Slots are earned by the levels the player wins: each of these writes is part of their won level.
int AddTowerSlots(int wanted) {
    // The room may be smaller than the wish: 2 wanted with 7 stored of 8 adds 1. The outer max
    // keeps a save already above the limit from losing slots.
    const int added = std::max(0, std::min(wanted, TowerService::MaxTowerSlots() - StoredTowerSlots()));
    if (added > 0) SnapshotStore::MutateProperty(WriteKind::PlayersAction, [&](auto& row) { row.TowerSlots += added; });
    return added;
}

int OpenPots(int wanted) {
    auto pots = SnapshotStore::ReadAll<UserAlchemyPotLocal>();
    // Sorting makes the blocked pots open from the lowest PotId up.
    std::ranges::sort(pots, {}, &UserAlchemyPotLocal::PotId);
    int opened = 0;
    for (const UserAlchemyPotLocal& pot : pots) {
        if (opened >= wanted || pot.Status != PotRowStatus::Blocked) continue;
        SnapshotStore::MutateAlchemyPot(WriteKind::PlayersAction, pot.PotId,
                                        [](auto& row) { row.Status = PotRowStatus::Unblocked; });
        ++opened;
    }
    return opened;
}

}  // namespace

std::optional<LevelSlotReward> GrantIfEligible(int currentLevel) {
    if (!SnapshotStore::IsOpen()) return std::nullopt;
    std::optional<LevelSlotReward> given;
    SnapshotStore::RunInTransaction(WriteKind::PlayersAction, [&] { given = GrantInTx(currentLevel); });
    return given;
}

std::optional<LevelSlotReward> GrantInTx(int currentLevel) {
    LevelSlotReward wanted;
    for (const LevelSlotRewardEntry& reward : Earned(currentLevel)) {
        wanted.towerSlotAmount += reward.TowerSlot;
        wanted.alchemySlotAmount += reward.AlchemySlot;
        SnapshotStore::RecordSlotRewardGranted(WriteKind::PlayersAction, reward.RewardId);
    }
    const LevelSlotReward given{AddTowerSlots(wanted.towerSlotAmount), OpenPots(wanted.alchemySlotAmount)};
    return given.towerSlotAmount > 0 || given.alchemySlotAmount > 0 ? std::optional(given) : std::nullopt;
}

}  // namespace game::LevelSlotRewardService
