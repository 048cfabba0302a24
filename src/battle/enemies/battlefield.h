// Small things that pests, their attacks and their shots all do on the battlefield.
#pragma once

#include <string_view>
#include <vector>

#include "battle/towers/tower_vfx.h"
#include "core/units/enemy.h"
#include "engine/types.h"

namespace game {

class BrekTowerController;

// From a unit's position to the middle of its body. Area attacks are centred there, to keep within their lanes.
inline constexpr Vec2 kBodyCenter{0, -0.15f};

// A pooled effect that rides on `parent` until ReleaseEffect. The offset is in the world, the scale is local.
Node* AttachEffect(std::string_view name, Node& parent, Vec2 offset, float scale);

std::vector<BrekTowerController*> TowersInBox(Vec2 center, Vec2 halfExtents);
void StunTower(BrekTowerController& tower, float seconds);
void BreakArmor(BrekTowerController& tower, EnemyTypeAnimationEspecial key);

}  // namespace game
