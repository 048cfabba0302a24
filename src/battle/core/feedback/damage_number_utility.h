// The one place where the numbers and words that float up from a hit unit are made and styled.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/types.h"

namespace engine {
class FloatingText;
}

namespace game {

namespace BrekDamageNumberUtility {

inline constexpr char kEnemyTemplate[] = "DamageNumberEnemy";
inline constexpr char kTowerTemplate[] = "DamageNumberTower";

void Prewarm();  // so that the first hit of a battle does not stutter

// Null for an empty template name. `follow` may be null.
engine::FloatingText* SpawnPopup(std::string_view numberTemplate, Vec2 position, std::string text, Node* follow,
                                 bool isCritical, float gameSpeed, std::optional<float> lifetime = std::nullopt);

}  // namespace BrekDamageNumberUtility
}  // namespace game
