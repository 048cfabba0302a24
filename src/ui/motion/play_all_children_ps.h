// Plays all the particle effects at and under its node together.
#pragma once

#include <vector>

#include "engine/render/particle_system.h"

namespace game {

class PlayAllChildrenPS : public engine::Component {
public:
    void Play();  // those that were there when it started

    void Start() override;

private:
    std::vector<Ref<engine::ParticleSystem>> _effects;
};

}  // namespace game
