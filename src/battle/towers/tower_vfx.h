// The pooled effects and the sounds that towers and their shots show. Every spawn may give null.
#pragma once

#include <string_view>

#include "engine/types.h"

namespace game {

bool AllowsCosmeticVfx();

// By template name; nothing for an empty one. One-shot effects return to the pool by themselves.
Node* SpawnEffect(std::string_view name, Vec2 position, float scale);

// One of the effects that a tower's data names by id, hidden after so many real seconds. Cosmetic.
Node* SpawnEffectById(int id, Vec2 position, float scale, float seconds);

// Returns a held effect to the pool and forgets it.
void ReleaseEffect(Ref<Node>& effect);

void PlaySfxAt(std::string_view sound, const Node* place);  // nothing for an empty name

// Lets a hit effect through at most once in so many real seconds.
class EffectGate {
public:
    explicit EffectGate(float seconds = 0.2f) : _seconds(seconds) {}
    bool TryPass();

private:
    float _seconds;
    double _opensAt = 0;
};

}  // namespace game
