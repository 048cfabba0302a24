// A battle with the few things that tests of towers keep asking for.
#pragma once

#include "battle/core/pool.h"
#include "battle/enemies/effects/effect_manager.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/towers/tower_controller.h"
#include "core/units/unit_config_manager.h"
#include "engine/scene/scenes.h"
#include "support/battle_test.h"

namespace game {

class TowerTest : public support::BattleTest {
protected:
    // A pest without defence that outlasts the test.
    static EnemyRef Sturdy(float x, int y, std::string_view code = "ENEMY_APHID") {
        const EnemyRef pest = Spawn(code, x, y);
        pest->HpDefault = pest->Data()->hp = 100'000;
        pest->DefenseDefault = pest->Data()->defensePoint = 0;
        return pest;
    }

    // One that also stands still.
    static EnemyRef Dummy(float x, int y, std::string_view code = "ENEMY_APHID") {
        const EnemyRef pest = Sturdy(x, y, code);
        pest->TakeEffect(MakeEffect<Stun>(9999.0f, "test"));
        return pest;
    }

    // One that leaves the pests alone unless it is given its ultimate.
    static TowerRef DeployResting(std::string_view code, int x, int y) {
        BrekTower data = *BrekTower::Load(code);
        data.readyInterval = 999;
        return Deploy(data, x, y);
    }

    static void ClearTheLawn() {
        for (const EnemyRef& pest : Enemies()) pest->RecycleToPool();
        for (const TowerRef& tower : TowerRefs(Battle().Towers())) tower->RecycleToPool();
    }

    static float Wounds(const EnemyRef& pest) { return pest->HpDefault - pest->Data()->hp; }

    static int CountActive(std::string_view templateName) {
        return static_cast<int>(std::ranges::count_if(
            BrekPool::Instance()->GetNode()->Children(),
            [&](const Node* copy) { return copy->IsActive() && copy->Name().starts_with(templateName); }));
    }
};

}  // namespace game
