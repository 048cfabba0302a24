// How many towers the player can take into a battle, and what another slot costs.
#pragma once

#include "base/fields.h"

namespace game {

struct BrekGamePlayDataConfig {
    int buyTowerSlotsByFlower = 0;
    int rentTowerSlotsByNectar = 0;
    int bougthSlotsTower = 0;
    int hiredSlotsTower = 0;
    FIELDS(buyTowerSlotsByFlower, rentTowerSlotsByNectar, bougthSlotsTower, hiredSlotsTower);
};

class BrekSlotTowerData {
public:
    void UpdateData(const BrekGamePlayDataConfig& dataConfig);
    // Adds owned slots, up to nine, here and in the player's record and game data.
    void UpdateOwnedSlot(int value);
    // The slots owned as an answer counts them, here and in the player's record and game data.
    void SetOwnedSlots(int count);

    int UnlockSlotPrices() const { return _buySlotPrices; }
    int RentSlotPrices() const { return _rentSlotPrrices; }
    int OwnedSlots() const { return _ownedSlots; }
    int RentSlots() const { return _rentSlots; }

private:
    int _buySlotPrices = 0;    // flower
    int _rentSlotPrrices = 0;  // nectar
    int _ownedSlots = 0;
    int _rentSlots = 0;
};

}  // namespace game
