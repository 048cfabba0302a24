// Knows every tower, pest, power-up and level, for the whole run. Towers and power-ups are handed out as this run's
// copies, which follow the player's levels, skills and stock; the shipped assets never change. It also remembers what
// the player chose for the next battle.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/player/power_up_data.h"
#include "core/player/tower_data.h"
#include "core/singleton.h"
#include "core/units/power_up.h"
#include "core/units/select_lists.h"

namespace game {

class TowerData;
struct BrekEnemy;
struct BrekEnemyWaveList;

class BrekUnitConfigManager : public RunLongManager<BrekUnitConfigManager> {
public:
    using Towers = std::vector<std::shared_ptr<BrekTower>>;
    using PowerUps = std::vector<std::shared_ptr<BrekPowerUp>>;
    using Enemies = std::vector<std::shared_ptr<BrekEnemy>>;

    void Start() override;

    // ---- Keeping the copies up to date ----
    void CloneTowersAndPowerUpsConfig();
    void EnsureTowerConfigsCloned();
    void SyncTowerConfigLevelsFromLocal();
    static void SyncTowerConfigFromData(BrekTower* config, const TowerData* towerData);
    void ForceUpdatePowerUpCooldown();
    void GetDataFromLogin();
    void ApplyTowerRecords(const TowerList& records) const;  // levels and skills; an unknown code is logged
    void ApplyPowerUpStock(const PowerUpList& records) const;

    // ---- Asking the back end again (backend/session/unit_catalog_sync.cpp) ----
    void GetDataFromServer();  // as soon as there is a session
    void GetGalleryDataFromServer();
    void GetRentTowerFromServer();
    void GetPowerUpSkillTreeFromServer();

    // ---- Lookups; null for an unknown code ----
    std::shared_ptr<BrekTower> GetConfigTowerByTowerCode(std::string_view code) const;
    std::shared_ptr<BrekTower> GetRentTowerByCode(std::string_view code) const;
    std::shared_ptr<BrekTower> GetConfigAllKindsOfTower(std::string_view code) const;
    std::shared_ptr<BrekEnemy> GetConfigEnemyByCode(std::string_view code) const;  // a pest, or a boss's gallery card
    std::shared_ptr<BrekPowerUp> GetConfigPowerUpByCode(std::string_view code) const;
    std::shared_ptr<BrekEnemyWaveList> GetConfigLevelWaveLists(int level) const;  // from 1; else the last before it
    const Towers& GetAllTowers() const { return _cloneConfigTowers; }
    const Towers& GetAllRentTowers() const;
    const Enemies& GetAllEnemies() const;
    const PowerUps& GetAllConfigPowerUps() const { return _cloneConfigPowerUps; }
    bool HaveAnyTowerSupport() const;

    // ---- The next battle's choice ----
    void SetDataSelectTowers(Towers towers);
    void SetDataPowerUp(PowerUps powerUps);
    void ClearSelectedTowers() { SetDataSelectTowers({}); }
    void ClearSelectedPowerUps() { SetDataPowerUp({}); }
    const Towers& GetSelectedTowers() const;
    BrekPowerUpSelectList& GetPowerUpData() { return _configSelectPowerUps; }
    std::optional<std::vector<std::string>> GetTowerCodes() const;  // none for an empty choice
    std::optional<std::vector<std::string>> GetPowerUpCodes() const;
    std::vector<std::string> GetSelectTowerCode() const;
    void UpdatePowerUpNumberOfUse(BrekPowerUp::Type type, int amount);

private:
    engine::Routine FollowSignIn();

    Towers _cloneConfigTowers;  // the rent towers come last
    PowerUps _cloneConfigPowerUps;
    BrekTowerSelectList _configSelectTowers;
    BrekPowerUpSelectList _configSelectPowerUps;
};

struct BrekPowerUpOwnership {
    static bool IsUnlocked(std::string_view powerUpCode);
};

}  // namespace game
