// A battle with the few things that tests of towers keep asking for.
#pragma once

#include "battle/core/pool.h"
#include "battle/core/unit_config_manager.h"
#include "battle/enemies/effects/effect_manager.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/towers/tower_controller.h"
#include "engine/scene/scenes.h"
#include "support/battle_test.h"

namespace game {

class TowerTest : public support::BattleTest {
protected:
    // A pest that stands still and outlasts the test.
    static EnemyRef Dummy(float x, int y, std::string_view code = "ENEMY_APHID") {
        const EnemyRef pest = Spawn(code, x, y);
        pest->HpDefault = pest->Data()->hp = 100'000;
        pest->TakeEffect(MakeEffect<Stun>(9999.0f, "test"));
        return pest;
    }

    static float Wounds(const EnemyRef& pest) { return pest->HpDefault - pest->Data()->hp; }

    static int CountActive(std::string_view templateName) {
        return static_cast<int>(std::ranges::count_if(
            BrekPool::Instance()->GetNode()->Children(),
            [&](const Node* copy) { return copy->IsActive() && copy->Name().starts_with(templateName); }));
    }
};

}  // namespace game
