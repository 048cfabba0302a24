// A battle with sturdy, harmless towers for pests to work on.
#pragma once

#include "battle/enemies/effects/effect_manager.h"
#include "battle/enemies/effects/icon_buff_controller.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/enemies/unit/enemy_walk.h"
#include "battle/towers/tower_controller.h"
#include "support/battle_test.h"

namespace game {

class PestTest : public support::BattleTest {
protected:
    static constexpr float kDummyHp = 50000;

    // It never attacks, and takes exactly a pest's damage from every kind of hit.
    static TowerRef Dummy(int x, int y) {
        const auto data = BrekTower::Load("TOWER_CATERPILLAR")->Copy();
        data->hp = data->cachedHP = kDummyHp;
        data->defensePoint = data->cachedDefense = 0;
        data->readyInterval = 1e6f;
        data->attributes.armorType = TowerAttributes::ArmorTypes::Pure;
        return Deploy(*data, x, y);
    }

    static float Wounds(const TowerRef& tower) { return tower->HpDefault - tower->Data()->hp; }
    static float Wounds(const EnemyRef& pest) { return pest->HpDefault - pest->Data()->hp; }

    EnemyRef Walker(std::string_view code, float x = 8, int y = 2) {
        const EnemyRef pest = Spawn(code, x, y);
        Until([&] { return pest->Walk().IsWalking(); }, 5, "the pest to set off");
        return pest;
    }

    // In cells a second.
    float SpeedOf(const EnemyRef& pest) {
        const float from = pest->Position().x;
        Wait(0.5f);
        return (from - pest->Position().x) * 2;
    }
};

}  // namespace game
