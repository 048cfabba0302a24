// The signals by which the parts of the loadout, and the tutorials, talk.
#pragma once

namespace game::LoadoutSignal {

inline constexpr char kCategory[] = "InGame";
inline constexpr char kSelectTab[] = "SelectTower";  // carries a LoadoutTab as an int
inline constexpr char kTowerChanged[] = "UpdateTowerInfo";
inline constexpr char kPowerUpChanged[] = "UpdatePowerUpInfo";
inline constexpr char kStartBattle[] = "GamePlay";

// Where a purchase was made, for analytics.
inline constexpr char kLocation[] = "TOWER_SELECTION";

}  // namespace game::LoadoutSignal
