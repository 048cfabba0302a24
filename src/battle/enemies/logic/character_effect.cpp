/*
 * Ages a unit's status effects and numbers their drain rates, so that a repeated rate still shows
 * as new.
 */
#include "battle/enemies/logic/character_effect.h"

#include <algorithm>

namespace game {

CharacterEffect::CharacterEffect(game::EffectType type, game::BuffType polarity, float duration,
                                 std::string_view towerCode, float hpDrainPercentPerSecond)
    : EffectType(type), BuffType(polarity), Duration(duration), TowerCode(towerCode), InitialDuration(duration) {
    UpdateHpDrainPercentPerSecond(hpDrainPercentPerSecond);
}

void CharacterEffect::TakeEffect(float deltaTime) {
    if (IsValid()) Duration -= deltaTime;
}

// A rate of zero or less is stored as 0 and leaves the id alone.
void CharacterEffect::UpdateHpDrainPercentPerSecond(float newValue) {
    HpDrainPercentPerSecond = std::max(newValue, 0.0f);
    if (newValue > 0) ++DrainApplicationId;
}

}  // namespace game
