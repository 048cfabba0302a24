// Whether a tutorial set may spare the player: they have already done, or cannot do, what it teaches. True skips.
#pragma once

namespace game::TutorialAutoSkipRules {

inline constexpr int L2MinGenes = 35;
inline constexpr int L2MinFlower = 10;
inline constexpr int L3MinNectar = 500;

// Levelling a tower up needs an upgradable tower, never having done it, and the price.
inline bool L2Upgrade(bool anyTowerUpgraded, int genes, int flower, bool canUpgrade) {
    return !(canUpgrade && !anyTowerUpgraded && flower >= L2MinFlower && genes >= L2MinGenes);
}

inline bool L3Boost(bool towerBoosted, bool boostTracked, int nectar) {
    return towerBoosted || boostTracked || nectar < L3MinNectar;
}

inline bool L6Main(bool medicineUsed) {
    return medicineUsed;
}

inline bool L7SkillTree(bool anySkillTreeUpgraded, bool upgradeEntryExists, int flower, int price) {
    return !(upgradeEntryExists && flower >= price && !anySkillTreeUpgraded);
}

inline bool L7Gameplay(bool poppingSeedUsed) {
    return poppingSeedUsed;
}

}  // namespace game::TutorialAutoSkipRules
