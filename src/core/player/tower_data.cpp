/*
 * Keeps the player's owned and rented tower records and carries their progress into the tower
 * configs that battles use. New lists are stored first, then written to the configs, and then, if
 * a price table is there, used to refresh the upgrade badges. A badge is a stored answer to
 * whether genes or flower cover the next step, so it must be recomputed after a change of balance,
 * level or price. The owned list has to be filled before the rented one, because a hire that is
 * also owned leaves the config to the owned record.
 */
#include "core/player/tower_data.h"

#include "base/log.h"
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/player/upgrade_tower_data.h"
#include "core/tutorials/tutorial_track.h"
#include "core/units/logic/tower_roster_merge.h"
#include "core/units/skill_tree.h"
#include "core/units/tower.h"
#include "core/units/unit_config_manager.h"
#include "core/util/lists.h"

namespace game {
namespace {

constexpr std::string_view kCounterTowers[] = {"TOWER_PHORID_FLY", "TOWER_LEAF_CUTTING_ANT", "TOWER_ARMY_ANT",
                                               "TOWER_MATABELE_ANT"};
constexpr int kFirstSkillStepCost = 10;

BrekUpgradeTowerData& Prices() {
    return *BrekDataManager::Instance()->GetUpgradeTowerData();
}

// Checks the data manager before Prices(), which dereferences it. The badge methods do not check
// for themselves, so callers must know that prices are there.
bool HasPrices() {
    return BrekDataManager::Instance() && Prices().IsAvailable();
}

void RefreshBothBadges(TowerData& tower) {
    tower.UpdateValueUpgradeTowerSkillTree();
    tower.UpdateValueUpgradeTowerLevel();
}

void ApplyProgress(const TowerData& record) {
    const BrekUnitConfigManager* units = BrekUnitConfigManager::Instance();
    const auto tower = units ? units->GetConfigTowerByTowerCode(record.towerCode) : nullptr;
    if (!tower) return base::LogError("_______________Null config with tower: {}", record.towerCode);
    // When this reports false, the rest is left out, so the config's level is not changed either.
    if (!tower->SyncSkillTreeUnlockState(record.skillTreeInfo)) return;
    tower->ApplyBonusStatsSkillTreeAttack();
    tower->ApplyBonusStatsSkillTreeDefense();
    tower->ApplyBonusStatsSkillTreeSupport();
    tower->UpdateLevel(record.currentTowerlevel);
    // Comes last, once the three branch bonuses and the level are in the config.
    tower->RecomputeDisplayStats();
}

}  // namespace

BrekConstant::CurrencyType PriceBoosterTower::CurrencyType() const {
    return base::ParseEnum<BrekConstant::CurrencyType>(currencyType).value_or(BrekConstant::CurrencyType::FLOWER);
}

std::shared_ptr<TowerData> TowerData::NewPredatorPlant() {
    auto plant = std::make_shared<TowerData>();
    plant->towerCode = BrekConstant::TOWER_CODE_PREDATOR;
    plant->status = TowerStatus::kOwning;
    // With one step in each branch, the tree is full at a total of 3.
    plant->skillTreeInfo = SkillTreeInfo{.maxLevelSkillTree = 1};
    return plant;
}

bool TowerData::IsBoosted() const {
    // A list that contains NONE counts as not boosted, whatever else it holds.
    return !boostingStats.empty() && !IsContainedBoostType(BrekConstant::BoostedAttribute::NONE);
}

bool TowerData::IsContainedBoostType(BrekConstant::BoostedAttribute attribute) const {
    return std::ranges::count(boostingStats, base::EnumName(attribute)) > 0;
}

bool TowerData::IsCounterTower() const {
    return std::ranges::count(kCounterTowers, towerCode) > 0;
}

void TowerData::UpdateValueUpgradeTowerLevel() {
    // A cost of 0 stands for nothing to buy, both here and in the skill-tree badge. It has to be
    // ruled out before the balance is compared, since any balance from 0 up would cover it.
    const int cost = IsCounterTower() ? 0 : Prices().GetCostOfLevelAfter(currentTowerlevel);
    _isEnoughtResourceToUpgradeTowerLevel = cost != 0 && BrekDataManager::Instance()->GetUserData()->Genes() >= cost;
}

void TowerData::UpdateValueUpgradeTowerSkillTree() {
    const int cost = IsCounterTower() ? 0 : GetLowestCostToUpgradeSkillTree();
    _isEnoughtResourceToUpgradeTowerSkillTree =
        cost != 0 && BrekDataManager::Instance()->GetUserData()->Flower() >= cost;
}

int TowerData::GetLowestCostToUpgradeSkillTree() const {
    if (!skillTreeInfo || skillTreeInfo->IsMaxSkillTreeLevel()) return 0;
    // The branch that is furthest behind decides the price: at 3, 1 and 2 it is the one at 1. As a
    // full tree has already returned, this branch normally still has a step left.
    const int lowest = std::min({skillTreeInfo->currentSkillTreeAttack, skillTreeInfo->currentSkillTreeDefense,
                                 skillTreeInfo->currentSkillTreeSupport});
    // The tower's level limits its skills. The division drops the remainder, so a branch may rise
    // only after a full set of kTowerLevelsPerSkillLevel levels.
    if (lowest >= currentTowerlevel / kTowerLevelsPerSkillLevel) return 0;
    // The first step has a fixed price of 10 and does not use the table; for a lowest branch at 2,
    // the table is asked for level 3.
    return lowest == 0 ? kFirstSkillStepCost : Prices().GetCostUpgradeTowerSkillTreeByLevel(lowest + 1);
}

std::shared_ptr<TowerData> BrekTowerData::GetTowerDataByCode(std::string_view code) const {
    return FindBy(_normalTowers, &TowerData::towerCode, code);
}

std::shared_ptr<TowerData> BrekTowerData::GetRentTowerDataByCode(std::string_view code) const {
    return FindBy(_rentTowers, &TowerData::towerCode, code);
}

void BrekTowerData::UpdateNormalTowerData(TowerList towers) {
    _normalTowers = SortedBy(std::move(towers), &TowerData::userLevelUnlock);
    // Added after the sort, so a new predator plant stands at the end of the list whatever its
    // unlock level.
    if (!GetTowerDataByCode(BrekConstant::TOWER_CODE_PREDATOR)) _normalTowers.push_back(TowerData::NewPredatorPlant());
    // The configs need no prices, so they are brought up to date even when the badges below have
    // to wait for a price table.
    ApplyTowersSkillTreeFromServer();
    if (!HasPrices()) return;
    for (const auto& tower : _normalTowers) RefreshBothBadges(*tower);
}

void BrekTowerData::UpdateRentTowerData(TowerList towers) {
    _rentTowers = std::move(towers);
    // Empty entries go before anything else, since the loops over this list dereference each
    // record.
    std::erase(_rentTowers, nullptr);
    // Reads the owned list as it is now, so that list must already be the new one.
    ApplyRentTowerLevels();
    if (!HasPrices()) return;
    for (const auto& tower : _rentTowers) {
        if (!tower->IsOwned()) break;
        RefreshBothBadges(*tower);
    }
}

void BrekTowerData::AddNormalTowerData(std::shared_ptr<TowerData> tower) {
    // For a code already in the list, the listed record keeps its level, boosts and skill tree and
    // takes only the new status.
    TowerRosterMerge::AddOrMergeByCode(_normalTowers, tower, &TowerData::towerCode,
                                       [](auto& listed, const auto& granted) { listed->status = granted->status; });
}

std::shared_ptr<TowerData> BrekTowerData::FindOrLog(std::string_view code) const {
    auto tower = GetTowerDataByCode(code);
    if (!tower) base::LogError("Could not find any tower with Id: {}", code);
    return tower;
}

void BrekTowerData::UpdateLevel(std::string_view code, int level) {
    if (const auto tower = FindOrLog(code)) tower->currentTowerlevel = level;
}

void BrekTowerData::UpdateBooster(std::string_view code, std::vector<std::string> stats) {
    const auto tower = FindOrLog(code);
    if (!tower) return;
    tower->boostingStats = std::move(stats);
    // Only a real boost is noted for the tutorial; an empty list or NONE is stored without it.
    if (tower->IsBoosted()) TutorialTrack::Add("L3_BOOST", "AUTO_SKIP");
}

void BrekTowerData::UpdateRentTowertStatus(std::string_view code, std::string status) {
    // An unknown code is passed over without the log entry that the owned towers' updates make.
    if (const auto tower = GetRentTowerDataByCode(code)) tower->status = std::move(status);
}

bool BrekTowerData::MarkRentTowerOwned(std::string_view code) {
    const auto tower = GetRentTowerDataByCode(code);
    if (!tower) return false;
    // Set before the record is added, because a merge with a listed tower copies this status.
    tower->status = TowerStatus::kOwning;
    AddNormalTowerData(tower);
    return true;
}

bool BrekTowerData::HasAnyUpgradedTower() const {
    return std::ranges::any_of(_normalTowers, [](const auto& tower) {
        // Level 1 with an empty skill tree is the starting state and does not count; level 2, or
        // one skill step at level 1, does.
        return tower->currentTowerlevel > 1 ||
               (tower->skillTreeInfo && tower->skillTreeInfo->TotalSkillTreeLevel() > 0);
    });
}

bool BrekTowerData::HasAnyBoostedTower() const {
    // A rented tower's boost counts only once the tower is owned, while towers in the normal list
    // are not asked for ownership.
    return std::ranges::any_of(_normalTowers, &TowerData::IsBoosted) ||
           std::ranges::any_of(_rentTowers, [](const auto& tower) { return tower->IsOwned() && tower->IsBoosted(); });
}

// Does the work for both kinds of badge; the caller passes the method that recomputes one and the
// method that reads it. The loops do not stop at the first badge found, because the remaining
// towers still need their own refreshed. Prices and the data manager must be there, as the
// recompute methods use them unchecked.
bool BrekTowerData::RefreshBadges(void (TowerData::*recompute)(), bool (TowerData::*hasBadge)() const) {
    bool any = false;
    for (const auto& tower : _normalTowers) {
        ((*tower).*recompute)();
        // Where towers go by ownership, a tower not yet owned is still recomputed but cannot light
        // the menu's badge.
        if (tower->IsOwned() || !Economy().Rules().towersByOwnership) any |= ((*tower).*hasBadge)();
    }
    for (const auto& tower : _rentTowers) {
        if (tower->IsOwned()) ((*tower).*recompute)();
        any |= ((*tower).*hasBadge)();
    }
    return any;
}

void BrekTowerData::UpdateValueUpgradeTowerLevel() {
    _isEnoughtResourceToUpgradeTowerLevelOfOneTower =
        RefreshBadges(&TowerData::UpdateValueUpgradeTowerLevel, &TowerData::IsEnoughtResourceToUpgradeTowerLevel);
}

void BrekTowerData::UpdateValueUpgradeTowerSkillTree() {
    _isEnoughtResourceToUpgradeTowerSkillTreeOfOneTower = RefreshBadges(
        &TowerData::UpdateValueUpgradeTowerSkillTree, &TowerData::IsEnoughtResourceToUpgradeTowerSkillTree);
}

// A hire goes into the battle at the level of its record, as an owned tower does; one that is owned as well keeps the
// level of its owned record.
void BrekTowerData::ApplyRentTowerLevels() const {
    BrekUnitConfigManager* units = BrekUnitConfigManager::Instance();
    if (!units) return;
    // The copies must exist before the loop, which writes levels into what
    // GetConfigTowerByTowerCode returns.
    units->EnsureTowerConfigsCloned();
    for (const auto& record : _rentTowers) {
        if (GetTowerDataByCode(record->towerCode)) continue;
        BrekUnitConfigManager::SyncTowerConfigFromData(units->GetConfigTowerByTowerCode(record->towerCode).get(),
                                                       record.get());
    }
}

void BrekTowerData::ApplyTowersSkillTreeFromServer() {
    if (auto* units = BrekUnitConfigManager::Instance()) units->EnsureTowerConfigsCloned();
    for (const auto& record : _normalTowers) {
        // The guard is around each record and not around the loop, so every tower gets a guarded
        // call of its own.
        base::Guarded("BrekTowerData/ApplyTowersSkillTreeFromServer", [&] { ApplyProgress(*record); });
    }
}

}  // namespace game
