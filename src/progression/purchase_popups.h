// What the purchase popups are opened with, from the loadout and from the gallery.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/units/logic/slot_row.h"
#include "engine/assets/picture.h"
#include "engine/types.h"

namespace engine {
class Image;
}

namespace game {

class BrekTower;
class TowerData;
struct BrekPowerUp;
struct PowerUpInfo;

// PopupPurchaseSlot
struct BrekPopupPurchaseSlotProperties {
    SlotType slotType = SlotType::Locked;  // bought with flower; Rent is hired with nectar
    int cost = 0;
    Action callBackPurchase;
};

// PopupRentTower
struct BrekPopupRentTowerProperties {
    std::vector<std::string> selectedRentTower;
    std::function<void(std::shared_ptr<BrekTower> tower, engine::Image& avatar)> callBack;  // the card that was picked
    std::function<bool()> haveFreeSlot;
};

// PopupLevelUpTower
struct LevelUpTowerParam {
    std::shared_ptr<BrekTower> Config;
    Action OnLevelUpSuccess;  // after every level bought
};

// PopupBoostTower
struct BoostTowerParam {
    std::shared_ptr<BrekTower> Config;
    int nectarRequired = 0;
    Action OnBoostSuccess;
};

// PopupTowerSkillTree
struct TowerSkillTreeParam {
    std::shared_ptr<BrekTower> configData;
    std::shared_ptr<TowerData> towerData;
    Action callBack;  // after every step bought
};

// PopupBuyPowerUpUsage
struct BuyPowerUpUsageParam {
    std::string PowerUpCode;
    std::string PowerUpName;
    engine::Picture SprPowerUp;
    int NumOwned = 0;
    int Price = 0;  // nectar a use
    std::function<void(int amount)> OnDoneBuying;
};

// PopupPowerUpSkillTree
struct PowerUpSkillTreeParam {
    std::shared_ptr<PowerUpInfo> Info;
    std::shared_ptr<BrekPowerUp> Config;
    Action OnClose;
    Action OnSkillTreeSuccess;
};

}  // namespace game
