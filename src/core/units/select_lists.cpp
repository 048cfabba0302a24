/*
 * Lists the codes of the chosen towers and power-ups in slot order; empty slots are skipped, so a
 * code's index may differ from its slot's.
 */
#include "core/units/select_lists.h"

#include "core/units/power_up.h"
#include "core/units/tower.h"

namespace game {

std::vector<std::string> BrekTowerSelectList::GetTowerCodes() const {
    std::vector<std::string> codes;
    for (const auto& tower : towers) {
        if (tower) codes.push_back(tower->towerCode);
    }
    return codes;
}

std::vector<std::string> BrekPowerUpSelectList::GetPowerUpCodes() const {
    std::vector<std::string> codes;
    for (const auto& powerUp : powerUps) {
        if (powerUp) codes.push_back(powerUp->powerUpCode);
    }
    return codes;
}

}  // namespace game
