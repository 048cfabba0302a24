// The one place where the numbers and words that float up from a hit unit are made and styled.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/types.h"

namespace game {

class DamageNumber;

namespace BrekDamageNumberUtility {

inline constexpr char kEnemyTemplate[] = "DamageNumberEnemy";
inline constexpr char kTowerTemplate[] = "DamageNumberTower";

// Null for an empty template name. `follow` may be null.
DamageNumber* SpawnPopup(std::string_view numberTemplate, Vec2 position, std::string text, Node* follow,
                         bool isCritical, float gameSpeed, std::optional<float> lifetime = std::nullopt);

}  // namespace BrekDamageNumberUtility
}  // namespace game
