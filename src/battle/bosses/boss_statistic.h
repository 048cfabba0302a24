// A boss's health, and the news of its wounds and its death.
#pragma once

#include "engine/scene/component.h"

namespace game {

class BossStatistic : public engine::Component {
public:
    Event<float, float> OnHealthChanged;  // before, after
    Event<> OnDie;
};

}  // namespace game
