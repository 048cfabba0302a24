/*
 * Carries out the player's tower actions against the store. The functions that change a tower take
 * a copy of its row, turn away what the rules forbid, change the copy and write it back through
 * Save; where there is a price, this happens inside the delivery callback of Purchase or together
 * with spending a booster. Until then only the copy has changed, so a refusal needs no undoing.
 * Mission counters are raised in the same callback, with the purchase's transaction. Slots follow
 * the same pattern on the player's property row.
 */
#include "offline/towers/tower_service.h"

#include "base/strings.h"
#include "core/config/system_config.h"
#include "core/player/tower_data.h"
#include "core/player/user_data.h"
#include "core/tutorials/logic/tutorial_track_ledger.h"
#include "core/units/skill_tree.h"
#include "offline/authority.h"
#include "offline/currency/purchase.h"
#include "offline/logic/tower_cost_config.h"
#include "offline/missions/mission_service.h"
#include "offline/towers/tower_grant.h"
#include "store/logic/tower_catalog.h"
#include "store/user/snapshot_store.h"

namespace game {

std::string TowerUpgradeResult::ToString() const {
    return fmt::format("TowerUpgradeResult(Code={}, NewLevel={}, sk={}/{}/{})", base::EnumName(Code), NewLevel,
                       NewSkillTreeAttack, NewSkillTreeDefense, NewSkillTreeSupport);
}

std::string TowerBoostResult::ToString() const {
    return fmt::format("TowerBoostResult(Code={}, BoostingStats=\"{}\", Spent={})", base::EnumName(Code), BoostingStats,
                       Spent);
}

namespace TowerService {
namespace {

using namespace MissionCatalog::ActionCode;
using BrekConstant::CurrencyType;

constexpr int kDefaultTowerSlotCap = 9;
// Reaching one of these levels counts towards a mission of its own as well: level 6 raises both
// UPGRADE_TOWER and TowerReachesLevel(6), level 7 only the first.
constexpr int kLevelMilestones[] = {3, 6, 9, 12, 15, 18};
// These are totals over the three skills, not levels of one: 2, 1 and 0 make the milestone 3.
constexpr int kSkillMilestones[] = {1, 3, 6, 9, 12, 15, 16, 18};

// Points into the row that is passed in, so raising the value changes that copy, and the pointer
// is good only while the row lives. A value outside the enum gives null, which the caller must
// check.
int* StatOf(UserTowerLocal& row, TowerStatsType statsType) {
    switch (statsType) {
        case TowerStatsType::ATTACK: return &row.CurrentAttack;
        case TowerStatsType::DEFENSE: return &row.CurrentDefense;
        case TowerStatsType::SUPPORT: return &row.CurrentSupport;
    }
    return nullptr;
}

// A tower changes here only as the player levels, trains, boosts or buys it.
void Save(const UserTowerLocal& tower) {
    // The stored row is replaced as a whole, so the copy must be fresh: a change written to this
    // tower since FindTower would be overwritten.
    SnapshotStore::MutateTower(WriteKind::PlayersAction, tower.TowerCode, [&](auto& row) { row = tower; });
}

TowerUpgradeResult Upgraded(const UserTowerLocal& row) {
    return {TowerUpgradeResultCode::OK, row.CurrentLevel, row.CurrentAttack, row.CurrentDefense, row.CurrentSupport};
}

// A single kNoBoost entry in the comma-joined list is enough for the tower to count as not
// boosted, as is an empty list.
bool IsBoosted(const UserTowerLocal& row) {
    return !row.BoostingStats.empty() && std::ranges::count(base::Split(row.BoostingStats, ','), kNoBoost) == 0;
}

// A boost is also the mark that the boost lesson is done, written in the same transaction.
void SaveBoost(const UserTowerLocal& boosted) {
    Save(boosted);
    SnapshotStore::RecordTutorialTrack(WriteKind::PlayersAction, TutorialTrackKeys::L3Boost,
                                       TutorialTrackKeys::AutoSkip);
}

// False means that there was no booster and nothing was written, which leaves the caller free to
// charge nectar instead.
bool BoostWithItem(const UserTowerLocal& boosted) {
    const auto property = SnapshotStore::ReadSingleton<UserPropertyLocal>();
    if (!property || property->TowerBooster < 1) return false;
    // The booster and the boost share one transaction, so neither is stored without the other.
    SnapshotStore::RunInTransaction(WriteKind::PlayersAction, [&] {
        // The inner maximum keeps the count from going below zero: 3 becomes 2, while 1 and 0 both
        // become 0.
        SnapshotStore::MutateProperty(WriteKind::PlayersAction,
                                      [](auto& row) { row.TowerBooster = std::max(row.TowerBooster, 1) - 1; });
        SaveBoost(boosted);
    });
    return true;
}

SlotPurchaseResultCode BuyTowerSlot(int slots) {
    // With a cap of 9, a player with 8 slots can still buy the ninth; one with 9 is refused before
    // any payment.
    if (slots >= MaxTowerSlots()) return SlotPurchaseResultCode::IS_FULL_SLOTS;
    const auto deliver = [](const SaveTransaction& buying) {
        SnapshotStore::MutateProperty(WriteKind::PlayersAction, [](auto& row) { ++row.TowerSlots; });
        MissionService::IncrementCounter(buying, UNBLOCKED_TOWER_SLOT, 1);
    };
    const CurrencyResult payment = Purchase(CurrencyType::FLOWER, SystemConfig().TowerSlotBuyPriceFlower, deliver);
    if (!payment.IsOk()) return SlotPurchaseResultCode::INSUFFICIENT_FLOWER;
    return SlotPurchaseResultCode::OK;
}

SlotPurchaseResultCode BuyRentSlot(int slots) {
    // At least one rent slot is allowed whatever is configured: a setting of 0 still lets a player
    // with none rent the first.
    if (slots >= std::max(SystemConfig().TowerMaxRentSlots, 1)) return SlotPurchaseResultCode::IS_FULL_SLOTS;
    const CurrencyResult payment = Purchase(CurrencyType::NECTAR, SystemConfig().TowerSlotRentPriceNectar, [] {
        SnapshotStore::MutateProperty(WriteKind::PlayersAction, [](auto& row) { ++row.TowerRentSlots; });
    });
    if (!payment.IsOk()) return SlotPurchaseResultCode::INSUFFICIENT_NECTAR;
    return SlotPurchaseResultCode::OK;
}

}  // namespace

TowerUpgradeResult TryUpgradeLevel(const std::string& towerCode) {
    using enum TowerUpgradeResultCode;
    if (!SnapshotStore::IsOpen()) return {SNAPSHOT_STORE_CLOSED};
    auto row = SnapshotStore::FindTower(towerCode);
    if (!row) return {UNKNOWN_TOWER};
    const int level = row->CurrentLevel;
    const int cost = TowerCostConfig::GetLevelUpCost(level);
    // A negative cost means that there is no price for the next level, and is treated as the cap.
    if (level >= TowerCatalog::GetMaxLevel(towerCode) || cost < 0) return {LEVEL_CAP_REACHED, level};

    // Raised before the payment because the callback saves this copy. From level 5, the cost is
    // the one looked up for 5, the row is saved with 6, and the event tells 5 to 6. If the payment
    // is refused, the copy is dropped and the reply carries the old level.
    const int newLevel = ++row->CurrentLevel;
    const CurrencyResult payment = Purchase(CurrencyType::GENES, cost, [&](const SaveTransaction& levelling) {
        Save(*row);
        OfflineAuthority::OfferEvent(
            "TOWER_LEVEL_UP",
            {{"towerCode", towerCode}, {"fromLevel", level}, {"toLevel", newLevel}, {"geneCost", cost}});
        MissionService::IncrementCounter(levelling, UPGRADE_TOWER, 1);
        if (std::ranges::count(kLevelMilestones, newLevel) > 0)
            MissionService::IncrementCounter(levelling, TowerReachesLevel(newLevel), 1);
    });
    if (!payment.IsOk()) return {INSUFFICIENT_GENES, level};
    return Upgraded(*row);
}

TowerUpgradeResult TryUpgradeSkillTree(const std::string& towerCode, TowerStatsType statsType,
                                       int maxSkillTreeLevelHint) {
    using enum TowerUpgradeResultCode;
    if (!SnapshotStore::IsOpen()) return {SNAPSHOT_STORE_CLOSED};
    auto row = SnapshotStore::FindTower(towerCode);
    if (!row) return {UNKNOWN_TOWER};
    int* stat = StatOf(*row, statsType);
    // A negative skill level is refused in the same way as an unknown skill.
    if (!stat || *stat < 0) return {INVALID_STATS_TYPE};
    const int from = *stat;
    const int highest =
        maxSkillTreeLevelHint < 1 ? TowerCatalog::GetMaxSkillTreeLevel(towerCode) : maxSkillTreeLevelHint;
    if (from >= highest) return {SKILL_TREE_CAP_REACHED};
    const bool isPredator = towerCode == TowerCatalog::PredatorPlantCode;  // it has no levels to wait for
    // The division drops the remainder. If a skill level took 3 tower levels, a tower at level 8
    // could train each skill up to 2, and a skill already at 2 would have to wait for level 9.
    if (!isPredator && from >= row->CurrentLevel / kTowerLevelsPerSkillLevel) return {SKILL_TREE_LOCKED_BY_TOWER_LEVEL};
    // The predator pays one price at every level; other towers pay by the level they are leaving.
    const int cost =
        isPredator ? TowerCostConfig::GetPredatorSkillTreeUpCost() : TowerCostConfig::GetSkillTreeUpCost(from);
    if (cost < 0) return {SKILL_TREE_CAP_REACHED};

    // This changes the row copy that the callback saves, so the starting level had to be kept in a
    // variable of its own for the event.
    ++*stat;
    const CurrencyResult payment = Purchase(CurrencyType::FLOWER, cost, [&](const SaveTransaction& learning) {
        Save(*row);
        OfflineAuthority::OfferEvent("TOWER_SKILL_TREE_UP", {{"towerCode", towerCode},
                                                             {"statsType", base::EnumName(statsType)},
                                                             {"fromLevel", from},
                                                             {"toLevel", *stat},
                                                             {"flowerCost", cost}});
        // Taken after the raise: 2, 2 and 1 becoming 2, 2 and 2 gives 6, a milestone. A purchase
        // adds exactly one to the total, so no milestone is jumped over.
        const int total = row->CurrentAttack + row->CurrentDefense + row->CurrentSupport;
        if (std::ranges::count(kSkillMilestones, total) > 0)
            MissionService::IncrementCounter(learning, TowerTotalSkill(total), 1);
    });
    if (!payment.IsOk()) return {INSUFFICIENT_FLOWER};
    return Upgraded(*row);
}

TowerBoostResult TryBoost(const std::string& towerCode) {
    using enum TowerBoostResultCode;
    if (!SnapshotStore::IsOpen()) return {SNAPSHOT_STORE_CLOSED};
    auto row = SnapshotStore::FindTower(towerCode);
    if (!row || row->Status != TowerRowStatus::Owning) return {TOWER_NOT_OWNED};
    const std::string stats = TowerCatalog::GetBoostableStats(towerCode);
    if (stats.empty()) return {NOT_BOOSTABLE};
    if (IsBoosted(*row)) return {ALREADY_BOOSTED, row->BoostingStats};

    // Set before either way of paying, since both save this same copy through SaveBoost.
    row->BoostingStats = stats;
    const bool paidWithItem = BoostWithItem(*row);
    // Nectar is charged only if no booster was spent, because the purchase is not evaluated once
    // paidWithItem is true.
    if (!paidWithItem &&
        !Purchase(CurrencyType::NECTAR, SystemConfig().TowerBoosterPriceAmount, [&] { SaveBoost(*row); }).IsOk()) {
        return {INSUFFICIENT_NECTAR};
    }
    return {OK, stats, paidWithItem ? "ITEM" : "NECTAR"};
}

TowerRentResultCode TryRentTower(const std::string& towerCode) {
    using enum TowerRentResultCode;
    if (!SnapshotStore::IsOpen()) return SNAPSHOT_STORE_CLOSED;
    auto row = SnapshotStore::FindTower(towerCode);
    if (!row) return TOWER_NOT_FOUND;
    if (row->Type != TowerCatalog::TypeRent) return NOT_RENT_TYPE;
    // Asked before the general status test, so that a tower already hired gets its own code; an
    // owned one ends up as NOT_UNBLOCKED.
    if (row->Status == TowerRowStatus::Rented) return ALREADY_RENTED;
    if (row->Status != TowerRowStatus::Unblocked) return NOT_UNBLOCKED;

    row->Status = TowerRowStatus::Rented;
    Save(*row);
    return OK;
}

SlotPurchaseResultCode TryPurchaseSlot(SlotPurchaseOption option) {
    if (!SnapshotStore::IsOpen()) return SlotPurchaseResultCode::SNAPSHOT_STORE_CLOSED;
    // A missing property row is read as a default one, so the slot counts start from the record's
    // defaults.
    const auto property = SnapshotStore::ReadSingleton<UserPropertyLocal>().value_or(UserPropertyLocal());
    return option == SlotPurchaseOption::BUY ? BuyTowerSlot(property.TowerSlots) : BuyRentSlot(property.TowerRentSlots);
}

// Skips the catalog check, and the verdict is not passed on to the caller.
void GrantOwning(const std::string& towerCode) {
    TowerGrant::GrantOwningInTx(WriteKind::PlayersAction, towerCode);
}

int MaxTowerSlots() {
    // A setting of 0 or less counts as not configured and gives the default of 9.
    const int configured = SystemConfig().TowerMaxSlots;
    return configured < 1 ? kDefaultTowerSlotCap : configured;
}

}  // namespace TowerService
}  // namespace game
