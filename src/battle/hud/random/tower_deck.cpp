/*
 * Builds weighted groups of towers from the level's table and the player's collection, then draws
 * from them one at a time. _fullGroups stays as the constructor made it, while _groups is the
 * working copy that Draw empties and Discard or Refill tops up. Both must keep the same groups in
 * the same order, since Discard uses one index for both. The draw counts and the streak live on
 * through a refill.
 */
#include "battle/hud/random/tower_deck.h"

#include <fmt/ranges.h>

#include "base/log.h"
#include "base/random.h"
#include "battle/core/game_play_manager.h"
#include "battle/enemies/logic/enemy_kinds.h"
#include "battle/hud/random/logic/tower_random_rules.h"
#include "core/player/data_manager.h"
#include "core/player/tower_data.h"
#include "core/units/tower.h"
#include "core/units/unit_config_manager.h"

namespace game {
namespace {

using Codes = std::vector<std::string>;

constexpr int kMaxRoll = 100;
constexpr char kPredatorPlantCode[] = "PREDATOR_PLANT";

BrekUnitConfigManager& Units() {
    return *BrekUnitConfigManager::Instance();
}

bool Holds(const Codes& codes, const std::string& code) {
    return std::ranges::find(codes, code) != codes.end();
}

// Null records are skipped, an empty status counts as owned, and each code is kept once.
Codes OwnedCodes() {
    Codes codes;
    for (const auto& record : BrekDataManager::Instance()->GetTowerData()->NormalTowers()) {
        const bool isOwned = record && (record->status.empty() || record->IsOwned());
        if (isOwned && !Holds(codes, record->towerCode)) codes.push_back(record->towerCode);
    }
    return codes;
}

// What the player owns beyond the table's fighting towers.
Codes ExtraCodes(Codes owned, const BrekTowerRandomData& table) {
    Codes listed;
    for (const TowerDataRandom& group : table.towers) {
        using enum TowerAttackType;
        // Towers in these groups are not counted as listed, so an owned one stays among the
        // extras.
        if (group.type == Resource || group.type == Buffer || group.type == DeBuffer) continue;
        for (const auto& tower : group.towers) listed.push_back(tower->towerCode);
    }
    base::Log("Core game play 3 tower: {}", listed.size());
    // PREDATOR_PLANT is never an extra: it can be drawn only where the level's table lists it and
    // the player owns it.
    std::erase_if(owned, [&](const std::string& code) { return code == kPredatorPlantCode || Holds(listed, code); });
    base::Log("Different Tower Codes: {}", fmt::join(owned, ", "));
    return owned;
}

// Without enemies from the settings the no-hive share applies; otherwise the share depends on
// whether the player has a support tower.
int GetTowerRandomAppearPercent(const TowerDataRandom& group, const BrekEnemyWaveList& level) {
    if (level.enemyFromSettings.empty()) return group.percentIfNoHive;
    return Units().HaveAnyTowerSupport() ? group.appearPercent : group.percentIfNotUnlockAnySupport;
}

}  // namespace

TowerDeck::TowerDeck(const BrekEnemyWaveList& level) {
    const BrekTowerRandomData& table = *level.towerUseRandomLogic;
    _maxOfOneTower = table.maxNumberOfOneTowerRandom;
    const Codes owned = OwnedCodes();
    const Codes extras = ExtraCodes(owned, table);
    for (const TowerDataRandom& listed : table.towers) {
        if (listed.type == TowerAttackType::Resource) continue;
        Group& group = _fullGroups.emplace_back();
        group.weight = GetTowerRandomAppearPercent(listed, level);
        for (const auto& tower : listed.towers) {
            const auto config = Units().GetConfigTowerByTowerCode(tower->towerCode);
            if (config && Holds(owned, tower->towerCode)) group.towers.push_back(config);
        }
        for (const std::string& code : extras) {
            const auto config = Units().GetConfigTowerByTowerCode(code);
            // An extra joins the group of its own attack type; if the table has no such group, it
            // is left out.
            if (!config || config->attackType != listed.type) continue;
            base::Log("Tower Random Add - tower code: {} - tower type: {}", code, base::EnumName(listed.type));
            group.towers.push_back(config);
        }
    }
    // An empty group could still be rolled by its weight, and SelectIndex would answer -1, for
    // which at() throws. This runs before Refill so that both lists end up with the same indexes.
    std::erase_if(_fullGroups, [](const Group& group) { return group.towers.empty(); });
    Refill();
}

// Rolls a group by weight, then picks evenly inside it. A tower over its limits causes a fresh
// roll, up to 32 times after the first, and then the draw gives null.
std::shared_ptr<BrekTower> TowerDeck::Draw(const CountInBar& countInBar, int attempt) {
    int total = 0;
    for (const Group& group : _groups) total += group.weight;
    if (total < 1) return nullptr;

    const int roll = base::Random().Int(0, std::min(kMaxRoll, total));
    int sum = 0;
    for (size_t group = 0; group < _groups.size(); ++group) {
        // Adds weights until the sum reaches the roll: with 40 and 60, a roll of 55 passes the
        // first group (40) and stops at the second (100).
        if ((sum += _groups[group].weight) < roll) continue;
        const auto& towers = _groups[group].towers;
        const int index =
            TowerRandomUniformPicker::SelectIndex(static_cast<int>(towers.size()), base::Random().Value());
        // Copies the pointer, which keeps the tower alive when Discard erases its entry.
        const auto tower = towers.at(index);
        ++_towerUIRandomInit[tower->type];
        if (IsMaxConsumeTower(tower->type)) {
            // The sum already covers the roll, so going on simply tries the next group; after the
            // last one the draw gives null.
            Discard(group, index);
            continue;
        }
        const auto record = BrekDataManager::Instance()->GetTowerData()->GetTowerDataByCode(tower->towerCode);
        if (!record) return nullptr;
        if (!IsWithinLimits(tower->towerCode, countInBar)) {
            return TowerRandomRerollPolicy::CanReroll(attempt) ? Draw(countInBar, attempt + 1) : nullptr;
        }
        _countMaxOneTowerCanRandom = tower->towerCode == _cacheTowerCodeRandom ? _countMaxOneTowerCanRandom + 1 : 0;
        _cacheTowerCodeRandom = tower->towerCode;
        // The same object stays in _fullGroups and can be dealt again, so skills and level are
        // brought up to date at each draw, before the display figures that are worked out
        // afterwards.
        tower->SyncSkillTreeUnlockState(record->skillTreeInfo);
        tower->UpdateLevel(record->currentTowerlevel);
        tower->RecomputeDisplayStats();
        Discard(group, index);
        return tower;
    }
    return nullptr;
}

void TowerDeck::Discard(size_t group, int index) {
    auto& towers = _groups[group].towers;
    towers.erase(towers.begin() + index);
    // A group refills by itself as soon as its last tower goes, so it is never empty at the next
    // draw.
    if (towers.empty()) towers = _fullGroups[group].towers;
}

// A nest eater comes only as often as the level has nests for it.
bool TowerDeck::IsMaxConsumeTower(TowerKind kind) {
    const NestDiet* diet = NestDietOf(kind);
    return diet &&
           BrekGamePlayManager::Instance()->GetCountEnemiesFromConfigsByType(diet->nest) < _towerUIRandomInit[kind];
}

// A streak that has reached its limit is refused once, and then counts afresh.
bool TowerDeck::IsWithinLimits(const std::string& towerCode, const CountInBar& countInBar) {
    // With a limit of 2, three grants in a row bring the counter to 2, and the fourth is refused
    // and sets it back to 0. Apart from the streak, the cards now in the bar must number fewer
    // than the limit.
    if (towerCode == _cacheTowerCodeRandom && _countMaxOneTowerCanRandom >= _maxOfOneTower) {
        _countMaxOneTowerCanRandom = 0;
        return false;
    }
    return countInBar(towerCode) < _maxOfOneTower;
}

}  // namespace game
