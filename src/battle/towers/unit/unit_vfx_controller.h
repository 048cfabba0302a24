// The visuals that a unit's template carries for status effects, shown and hidden by effect type.
#pragma once

#include <vector>

#include "battle/enemies/logic/effect_type.h"
#include "engine/scene/component.h"

namespace game {

class BrekUnitVFXController : public engine::Component {
public:
    struct Group {
        EffectType Effect = EffectType::None;
        Ref<Node> VFX;
        FIELDS(Effect, VFX);
    };

    std::vector<Group> Groups;  // of two with one type, the later counts
    FIELDS(Groups);

    void ToggleVFX(EffectType effectType, bool visible);
    Node* GetVFXByEffect(EffectType effectType) const;  // null when there is none

    void OnCreate() override;
};

}  // namespace game
