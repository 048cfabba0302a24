/*
 * Serves lookups for towers, pests, power-ups and levels, and keeps the player's own state on
 * copies of the shipped assets. One shared holder loads the assets; towers and power-ups are
 * copied from it into the manager, and records from the login or the local player data are then
 * written onto those copies. The copies have to exist before records are applied, because a record
 * whose code finds no copy changes nothing. Pests come straight from the holder, which keeps only
 * the names of the levels; a wave list is loaded when asked for. The choice for the next battle is
 * held in two further lists.
 */
#include "core/units/unit_config_manager.h"

#include <map>

#include "backend/records/player_records.h"
#include "base/log.h"
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/units/enemy.h"
#include "core/units/enemy_wave_list.h"
#include "core/units/power_up_skill_tree_level.h"
#include "core/units/tower.h"
#include "core/util/lists.h"
#include "core/util/startup_timing.h"
#include "engine/scene/register.h"

namespace game {
namespace {

using Manager = BrekUnitConfigManager;

// Stock for a power-up that the records do not mention, so that a missing record leaves it usable
// instead of at zero.
constexpr int kUsesWithoutRecord = 100;

using NamesByFolder = std::map<std::string, std::vector<std::string>, std::less<>>;

// The names of content/units by the folder that holds them, each folder's in the order of the names.
NamesByFolder UnitsByFolder() {
    // Only the innermost folder counts: a unit stored under units/power_ups is filed under
    // "power_ups".
    NamesByFolder folders;
    for (const std::string& name : engine::ListContent("units")) {
        folders[engine::FindContent("units", name)->parent_path().filename().string()].push_back(name);
    }
    return folders;
}

// Every asset in that folder of content/units.
template <class T>
std::vector<std::shared_ptr<T>> LoadUnitsIn(const NamesByFolder& folders, std::string_view folder) {
    std::vector<std::shared_ptr<T>> units;
    // A folder that does not exist gives an empty list, not an error.
    if (const auto names = folders.find(folder); names != folders.end()) {
        for (const std::string& name : names->second) units.push_back(LoadAsset<T>(name));
    }
    return units;
}

// The assets as shipped, shared by the functions below. Members are initialised in the order in
// which they are declared, so folders has to stay above the lists that are read from it. The
// constructor's body runs after all of them, then fills the two tower lists and trims the levels.
struct ShippedUnits {
    ShippedUnits() {
        for (const auto& tower : BrekTower::LoadAll()) {
            (tower->towerType == BrekConstant::TowerType::Rent ? rentTowers : towers).push_back(tower);
        }
        // Names that do not begin with "Level" would disturb the search in
        // GetConfigLevelWaveLists, which compares them as text. Erasing keeps the order of the
        // rest, and that search relies on the order.
        std::erase_if(levels, [](const std::string& name) { return !name.starts_with("Level"); });
    }

    NamesByFolder folders = UnitsByFolder();  // first, for those below
    Manager::Towers towers;
    Manager::Towers rentTowers;
    Manager::Enemies enemies = LoadUnitsIn<BrekEnemy>(folders, "enemies");
    Manager::Enemies bossCards = LoadUnitsIn<BrekEnemy>(folders, "boss_cards");  // the bosses as the gallery lists them
    Manager::PowerUps powerUps = LoadUnitsIn<BrekPowerUp>(folders, "power_ups");
    std::vector<std::string> levels = engine::ListContent("levels");  // Level001, Level002 ...
};

const ShippedUnits& Shipped() {
    return base::Global<ShippedUnits>();
}

// An unknown code does not stop the loop: after the log line the null config is passed on, and
// SyncTowerConfigFromData returns at once for null.
void SyncTowers(const Manager& units, const TowerList& records) {
    for (const auto& record : records) {
        if (!record) continue;
        const auto config = units.GetConfigTowerByTowerCode(record->towerCode);
        if (!config) base::LogError("Could not find config for {}", record->towerCode);
        Manager::SyncTowerConfigFromData(config.get(), record.get());
    }
}

// Stores the records with the player, then sets the stock of every copy, not just of those that
// the records name. If the only record gives one power-up a quantity of 3, that one gets 3 and all
// the others get 100.
void SyncPowerUpStock(const Manager& units, const PowerUpList& records) {
    BrekDataManager::Instance()->GetPowerUpData()->UpdateData(0, records);
    for (const auto& powerUp : units.GetAllConfigPowerUps()) {
        const auto record = FindBy(records, &PowerUpInfo::powerUpCode, powerUp->powerUpCode);
        powerUp->numberOfUse = record ? record->quantity : kUsesWithoutRecord;
    }
}

// Lets a caller tell "nothing chosen" from a list of codes. The emptiness is that of the choice
// itself; the codes are not looked at.
std::optional<std::vector<std::string>> UnlessEmpty(bool isEmpty, std::vector<std::string> codes) {
    return isEmpty ? std::nullopt : std::optional(std::move(codes));
}

}  // namespace

void BrekUnitConfigManager::ApplyTowerRecords(const TowerList& records) const {
    SyncTowers(*this, records);
}

void BrekUnitConfigManager::ApplyPowerUpStock(const PowerUpList& records) const {
    SyncPowerUpStock(*this, records);
}

// Replaces all copies with new ones that carry the shipped values, so levels, skills and stock
// have to be synced again afterwards. A copy that somebody still holds stays alive, but later
// syncs no longer reach it.
void BrekUnitConfigManager::CloneTowersAndPowerUpsConfig() {
    const StartupTiming::Stopwatch stopwatch("cfg:clone");
    _cloneConfigTowers.clear();
    _cloneConfigPowerUps.clear();
    for (const auto& tower : Shipped().towers) _cloneConfigTowers.push_back(tower->Copy());
    for (const auto& tower : Shipped().rentTowers) _cloneConfigTowers.push_back(tower->Copy());
    for (const auto& powerUp : Shipped().powerUps)
        _cloneConfigPowerUps.push_back(std::make_shared<BrekPowerUp>(*powerUp));
}

// Keeps existing copies, since cloning again would wipe what was synced onto them. Checking the
// towers is enough, because the power-ups are copied in the same call.
void BrekUnitConfigManager::EnsureTowerConfigsCloned() {
    if (_cloneConfigTowers.empty()) CloneTowersAndPowerUpsConfig();
}

// Writes one record onto one copy. Null on either side does nothing, so callers can pass on the
// result of a failed lookup. The display stats are recomputed last, once both the skills and the
// level are in place.
void BrekUnitConfigManager::SyncTowerConfigFromData(BrekTower* config, const TowerData* towerData) {
    if (!config || !towerData) return;
    config->SyncSkillTreeUnlockState(towerData->skillTreeInfo);
    config->UpdateLevel(towerData->currentTowerlevel);
    config->RecomputeDisplayStats();
}

// Goes through the copies, where SyncTowers goes through the records. A tower for which the player
// has no data therefore keeps its values, and nothing is logged.
void BrekUnitConfigManager::SyncTowerConfigLevelsFromLocal() {
    EnsureTowerConfigsCloned();
    const BrekDataManager* player = BrekDataManager::Instance();
    if (!player || !player->GetTowerData()) return;
    for (const auto& tower : _cloneConfigTowers) {
        SyncTowerConfigFromData(tower.get(), player->GetTowerData()->GetTowerDataByCode(tower->towerCode).get());
    }
}

void BrekUnitConfigManager::ForceUpdatePowerUpCooldown() {
    const BrekDataManager* player = BrekDataManager::Instance();
    if (!player || !player->GetPowerUpSkillTreeData()) return;
    EnsureTowerConfigsCloned();
    for (const auto& powerUp : _cloneConfigPowerUps) {
        const auto tree = player->GetPowerUpSkillTreeData()->GetSkillTreeInfoByCode(powerUp->powerUpCode);
        if (!tree) continue;
        // Set, not added, so that running this again does not pile up the reduction. A power-up
        // without a skill tree was skipped above and keeps the value it had.
        powerUp->TotalReduceCooldown =
            SumOfBoughtModifiers(powerUp->powerUpCode, BrekPowerUpModifier::Kind::BrekPUReduceBaseCooldown);
    }
}

// A list that the login did not bring leaves that part of the player's data as it is.
void BrekUnitConfigManager::GetDataFromLogin() {
    BrekDataManager* player = BrekDataManager::Instance();
    const auto login = player ? player->GetGameData() : nullptr;
    if (!login) return;
    const BrekGalleryInfo& gallery = login->galleryInfo;
    // This needs no check for an empty list, because without records the loop does nothing.
    SyncTowers(*this, gallery.towers.normalTowers);
    // Without the check, an empty list would set every power-up to kUsesWithoutRecord.
    if (!gallery.powerups.empty()) SyncPowerUpStock(*this, gallery.powerups);
    if (!login->powerupSkilltreeInfo.empty()) {
        // The trees have to be stored first: ForceUpdatePowerUpCooldown takes them from the
        // player's data, not from the login.
        player->SetPowerUpSkillTreeData(login->powerupSkilltreeInfo);
        ForceUpdatePowerUpCooldown();
    }
    if (!gallery.enemys.empty()) player->GetEnemyData()->UpdateData(gallery.enemys);
    if (!gallery.towers.rentTowers.empty()) player->GetTowerData()->UpdateRentTowerData(gallery.towers.rentTowers);
}

std::shared_ptr<BrekTower> BrekUnitConfigManager::GetConfigTowerByTowerCode(std::string_view code) const {
    return FindBy(_cloneConfigTowers, &BrekTower::towerCode, code);
}

// Gives the shipped asset itself, which carries none of the player's levels or skills. The copy of
// the same tower, which does, comes from GetConfigTowerByTowerCode.
std::shared_ptr<BrekTower> BrekUnitConfigManager::GetRentTowerByCode(std::string_view code) const {
    return FindBy(Shipped().rentTowers, &BrekTower::towerCode, code);
}

// The copies include the rent towers, so the shipped one is reached only while no copy has the
// code, as before the first cloning.
std::shared_ptr<BrekTower> BrekUnitConfigManager::GetConfigAllKindsOfTower(std::string_view code) const {
    const auto copy = GetConfigTowerByTowerCode(code);
    return copy ? copy : GetRentTowerByCode(code);
}

std::shared_ptr<BrekEnemy> BrekUnitConfigManager::GetConfigEnemyByCode(std::string_view code) const {
    const auto pest = FindBy(Shipped().enemies, &BrekEnemy::enemyCode, code);
    return pest ? pest : FindBy(Shipped().bossCards, &BrekEnemy::enemyCode, code);
}

std::shared_ptr<BrekPowerUp> BrekUnitConfigManager::GetConfigPowerUpByCode(std::string_view code) const {
    return FindBy(_cloneConfigPowerUps, &BrekPowerUp::powerUpCode, code);
}

std::shared_ptr<BrekEnemyWaveList> BrekUnitConfigManager::GetConfigLevelWaveLists(int level) const {
    const std::vector<std::string>& levels = Shipped().levels;
    // Finds the last name that is not after the wanted one. With Level001, Level002 and Level005,
    // asking for 3 makes upper_bound stop at Level005, index 2, so index 1, Level002, is loaded. A
    // level before the first name gives -1, for which at() throws. The padding to three digits
    // makes the order of the text that of the numbers up to 999.
    const auto after = std::ranges::upper_bound(levels, fmt::format("Level{:03}", level));
    return LoadAsset<BrekEnemyWaveList>(levels.at(after - levels.begin() - 1));
}

const Manager::Towers& BrekUnitConfigManager::GetAllRentTowers() const {
    return Shipped().rentTowers;
}

const Manager::Enemies& BrekUnitConfigManager::GetAllEnemies() const {
    return Shipped().enemies;
}

// Asks about all copies, rent towers included, not about the towers chosen for the battle.
bool BrekUnitConfigManager::HaveAnyTowerSupport() const {
    return std::ranges::any_of(_cloneConfigTowers, [](const auto& tower) {
        return tower->attackType == TowerAttackType::Buffer || tower->attackType == TowerAttackType::DeBuffer;
    });
}

void BrekUnitConfigManager::SetDataSelectTowers(Towers towers) {
    _configSelectTowers.SetTowers(std::move(towers));
}

void BrekUnitConfigManager::SetDataPowerUp(PowerUps powerUps) {
    _configSelectPowerUps.SetPowerUps(std::move(powerUps));
}

const Manager::Towers& BrekUnitConfigManager::GetSelectedTowers() const {
    return _configSelectTowers.towers;
}

std::optional<std::vector<std::string>> BrekUnitConfigManager::GetTowerCodes() const {
    return UnlessEmpty(_configSelectTowers.towers.empty(), GetSelectTowerCode());
}

std::optional<std::vector<std::string>> BrekUnitConfigManager::GetPowerUpCodes() const {
    return UnlessEmpty(_configSelectPowerUps.powerUps.empty(), _configSelectPowerUps.GetPowerUpCodes());
}

std::vector<std::string> BrekUnitConfigManager::GetSelectTowerCode() const {
    return _configSelectTowers.GetTowerCodes();
}

// The amount is a change, not a new total: 5 uses and an amount of -1 leave 4. Every chosen
// power-up of that type gets it.
void BrekUnitConfigManager::UpdatePowerUpNumberOfUse(BrekPowerUp::Type type, int amount) {
    for (const auto& powerUp : _configSelectPowerUps.powerUps) {
        if (powerUp && powerUp->type == type) powerUp->numberOfUse += amount;
    }
}

// There are two rules. Where power-ups go by record, having a skill tree for the code is enough
// and the level does not matter. Otherwise the player needs a stock record and its level: with
// userLevelUnblock at 5, level 4 is locked and level 5 is not. An empty code or missing data
// counts as locked.
bool BrekPowerUpOwnership::IsUnlocked(std::string_view powerUpCode) {
    const BrekDataManager* player = BrekDataManager::Instance();
    if (powerUpCode.empty() || !player) return false;
    if (Economy().Rules().powerUpsByRecord) {
        const auto trees = player->GetPowerUpSkillTreeData();
        return trees && trees->GetSkillTreeInfoByCode(powerUpCode);
    }
    const auto powerUps = player->GetPowerUpData();
    const auto record = powerUps ? powerUps->GetPowerUpInfoByCode(powerUpCode) : nullptr;
    return record && player->GetUserData()->CurrentLevel() >= record->userLevelUnblock;
}

}  // namespace game
