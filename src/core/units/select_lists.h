// The towers and power-ups that the player takes into the next battle. An empty slot is a null entry.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace game {

class BrekTower;
struct BrekPowerUp;

struct BrekTowerSelectList {
    using List = std::vector<std::shared_ptr<BrekTower>>;

    List towers;

    void SetTowers(List list) { towers = std::move(list); }
    void Clear() { towers.clear(); }
    void AddTower(std::shared_ptr<BrekTower> tower) { towers.push_back(std::move(tower)); }
    List& GetTowers() { return towers; }
    std::vector<std::string> GetTowerCodes() const;
};

struct BrekPowerUpSelectList {
    using List = std::vector<std::shared_ptr<BrekPowerUp>>;

    List powerUps;

    void SetPowerUps(List list) { powerUps = std::move(list); }
    void Clear() { powerUps.clear(); }
    void AddPowerUp(std::shared_ptr<BrekPowerUp> powerUp) { powerUps.push_back(std::move(powerUp)); }
    List& GetPowerUps() { return powerUps; }
    std::vector<std::string> GetPowerUpCodes() const;
};

}  // namespace game
