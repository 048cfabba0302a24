/*
 * Chooses the towers for a level and spends the player's means on them. ChooseTeam fills roles one
 * after another from the owned towers, so the order of its picks is their priority when the slots
 * run out. BuyUpgrades then works on such a team: a slot first, then levels, then skills with what
 * is left. RestockPowerUps stands apart and tops up two kinds of power-up.
 */
#include "campaign/team.h"

#include "battle/core/map/battle_grid.h"
#include "battle/prep_results/loadout/towers/loadout_towers.h"
#include "campaign/appraisal.h"
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/player/economy_applier.h"
#include "core/player/power_up_data.h"
#include "core/player/tower_data.h"
#include "core/player/user_data.h"
#include "core/units/unit_config_manager.h"
#include "offline/powerups/powerup_service.h"
#include "progression/tower_spending.h"

namespace campaign {
namespace {

using namespace game;
using Type = TowerAttackType;

// Keeps cheapness from deciding alone: 20 damage for 50 pollen scores 20 / 250 = 0.08, and 40 for
// 200 scores 40 / 400 = 0.1, though the first gives more for its price.
constexpr float kPollenForACell = 200;
constexpr float kLevelsPerTowerLevel = 5.5f;
constexpr int kLevelsPerBoughtSlot = 30;
constexpr int kFirstSlots = 5;
constexpr int kLevelsPerWonSlot = 25;
constexpr int kUsesInStock = 3;
constexpr const char* kCarriedPowerUps[] = {"POWERUP_POPPING_SEED", "POWERUP_MEDICINE"};

BrekDataManager& Player() {
    return *BrekDataManager::Instance();
}

// It judges towers as they are authored, so that a new one is not passed over for an old one that has had the genes.
class Picker {
public:
    Picker() {
        for (const std::string& code : GetOwnedTowerCodes()) _bench.push_back(BrekTower::Load(code));
    }

    // Moves the worthiest tower from the bench to the team, so a second call with the same measure
    // gives the next best. When nothing is worth more than 0 the team stays as it is.
    template <class Worth>
    void Pick(Worth worthOf) {
        const auto best = std::ranges::max_element(_bench, {}, [&](const auto& tower) { return worthOf(*tower); });
        // The end check must come first, as an empty bench has nothing to dereference.
        if (best == _bench.end() || worthOf(**best) <= 0) return;
        team.push_back((*best)->towerCode);
        _bench.erase(best);
    }

    Team team;

private:
    std::vector<std::shared_ptr<BrekTower>> _bench;
};

int TowerLevel(const std::string& code) {
    return Player().GetTowerData()->GetTowerDataByCode(code)->currentTowerlevel;
}

std::shared_ptr<BrekTower> RunCopyOf(const std::string& code) {
    return BrekUnitConfigManager::Instance()->GetConfigTowerByTowerCode(code);
}

// Through the economy port, as a screen buys; offline it answers at once.
bool LevelUp(const std::string& code) {
    // The callback writes to this local, so it must have answered by the time LevelUpTower
    // returns.
    bool bought = false;
    LevelUpTower(RunCopyOf(code), [&](bool succeeded) { bought = succeeded; }, "Campaign");
    return bought;
}

// Raises the lowest tower each time, which keeps the levels even. Each pass either buys a level or
// drops a tower that is at the limit or was refused, so the loop ends. The team is a copy because
// it is used up.
void BuyLevels(Team team, int highest) {
    while (!team.empty()) {
        const auto lowest = std::ranges::min_element(team, {}, TowerLevel);
        if (TowerLevel(*lowest) >= highest || !LevelUp(*lowest)) team.erase(lowest);
    }
}

void BuySkills(const Team& team) {
    // Each round clears the flag and tries every tower once; the rounds stop when one has bought
    // nothing.
    for (bool hasBought = true; std::exchange(hasBought, false);) {
        for (const std::string& code : team) {
            const auto branch = IsAttacker(*BrekTower::Load(code)) ? SkillBranch::ATTACK : SkillBranch::DEFENSE;
            TrainTower(RunCopyOf(code), branch, [&](bool succeeded) { hasBought |= succeeded; });
        }
    }
}

}  // namespace

Team ChooseTeam(const BrekEnemyWaveList& level) {
    const std::vector<Foe> foes = FoesOf(level);
    const auto firepower = [&](const BrekTower& tower) {
        return DamagePerSecond(tower, foes) / (tower.cost + kPollenForACell);
    };
    const auto shooter = [&](const BrekTower& tower) { return tower.attackType == Type::Range ? firepower(tower) : 0; };
    const auto farShooter = [&](const BrekTower& tower) { return ShootsFar(tower) ? firepower(tower) : 0; };
    const auto fighter = [&](const BrekTower& tower) { return tower.attackType == Type::Melee ? firepower(tower) : 0; };
    const auto tank = [](const BrekTower& tower) { return tower.attackType == Type::Tank ? tower.hp : 0; };
    // Among traps the dearest is taken.
    const auto trap = [](const BrekTower& tower) { return tower.attackType == Type::Trap ? tower.cost : 0; };
    const bool canFarm = level.coreGamePlay == BrekCoreGamePlay::CORE_GAMEPLAY_1;
    const auto farmer = [=](const BrekTower& tower) { return canFarm ? tower.pollenNumber : 0; };

    Picker picker;
    // Here the team is the level's own presets, as far as the player owns them, and it is not cut
    // to the slots.
    if (level.coreGamePlay == BrekCoreGamePlay::CORE_GAMEPLAY_4) {
        for (const auto& preset : level.towerFromSettings)
            picker.Pick([&](const BrekTower& tower) { return tower.towerCode == preset.tower.Name(); });
        return picker.team;
    }
    picker.Pick(farShooter);
    picker.Pick(farmer);
    picker.Pick(shooter);
    picker.Pick(tank);
    for (const auto& nest : level.enemyFromSettings)
        picker.Pick([&](const BrekTower& tower) { return NestEatenBy(tower.type) == NestKindOf(nest.enemy->type); });
    picker.Pick(fighter);
    picker.Pick(shooter);
    picker.Pick(farmer);
    picker.Pick(trap);
    picker.Pick(shooter);
    // Cuts the last picks first. The min matters when there are fewer picks than slots, since
    // resize would fill up with empty codes.
    picker.team.resize(std::min<size_t>(picker.team.size(), Player().GetUserData()->TowerSlots()));
    return picker.team;
}

void BuyUpgrades(const Team& team, int level) {
    // Whole divisions: none up to level 25, one from 26, two from 51. At level 60 the target is 5
    // + 2 + 2 = 9 slots, and one call tries to buy a single slot.
    const int slotsWon = std::min(2, (level - 1) / kLevelsPerWonSlot);
    if (Player().GetUserData()->TowerSlots() < kFirstSlots + slotsWon + level / kLevelsPerBoughtSlot)
        Economy().PurchaseSlot(
            SlotPurchaseOption::BUY,
            {.done = [](const UserProperty& balances) { EconomyApplier::ApplySlot(SlotPurchaseOption::BUY, balances); },
             .refused = [](const EconomyRefusal&) {}});  // the bot plays on with the slots it has

    // Farmers and traps are left out, so the money goes to towers that shoot or block.
    Team fighting = team;
    std::erase_if(fighting, [](const std::string& code) {
        const auto tower = BrekTower::Load(code);
        return !IsAttacker(*tower) && !IsWall(*tower);
    });
    // The limit rises with the campaign: 2 at level 1, 4 at level 11, 12 at level 55.
    BuyLevels(fighting, 2 + static_cast<int>(level / kLevelsPerTowerLevel));
    BuySkills(fighting);
}

void RestockPowerUps() {
    for (const char* code : kCarriedPowerUps) {
        const auto stock = Player().GetPowerUpData()->GetPowerUpInfoByCode(code);
        // A power-up with no entry counts as fully stocked and is not bought. With 1 in stock it
        // tries twice, and a refusal is not retried.
        for (int uses = stock ? stock->quantity : kUsesInStock; uses < kUsesInStock; ++uses)
            PowerupService::TryBuyItem(code, 1);
    }
}

}  // namespace campaign
