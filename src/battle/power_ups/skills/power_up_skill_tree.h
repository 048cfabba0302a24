// Beside a power-up's controller: gives it the skills that the player has bought.
#pragma once

#include "engine/scene/component.h"

namespace game {

class BrekPowerUpController;

class BrekPowerUpSkillTree : public engine::Component {
public:
    FIELDS(_controller);

    void ApplySkillTree();  // only the first call does anything
    void UpdateAffectRange();

    void OnCreate() override;
    void Start() override;

private:
    Ref<BrekPowerUpController> _controller;  // by default the one on its node
    bool _isApplied = false;
};

}  // namespace game
