// Which picture stands for which effect (content/Configs/BuffIcons.json).
#pragma once

#include <string>

#include "base/fields.h"
#include "battle/enemies/logic/effect_type.h"

namespace game {

struct BuffIcon {
    EffectType Effect = EffectType::None;
    std::string SpIconBuffEnemy;
    std::string SpIconBuffTower;
    FIELDS(Effect, SpIconBuffEnemy, SpIconBuffTower);
};

const BuffIcon* FindBuffIcon(EffectType effect);  // null for an effect that has no icon

}  // namespace game
