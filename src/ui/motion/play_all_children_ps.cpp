/*
 * Collects the effects once in Start; Play then skips references that have become empty, so an
 * effect may be destroyed in between.
 */
#include "ui/motion/play_all_children_ps.h"

#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(PlayAllChildrenPS);

void PlayAllChildrenPS::Start() {
    for (auto* effect : GetNode()->GetAllInChildren<engine::ParticleSystem>()) _effects.emplace_back(effect);
}

void PlayAllChildrenPS::Play() {
    for (const auto& effect : _effects) {
        if (effect) effect->Play();
    }
}

}  // namespace game
