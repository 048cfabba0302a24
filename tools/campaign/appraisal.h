// What the bot thinks a tower is worth against the pests that it faces.
#pragma once

#include <span>
#include <vector>

#include "core/units/enemy_wave_list.h"
#include "core/units/tower.h"

namespace campaign {

// A pest or a boss, as far as hurting it goes.
struct Foe {
    float health = 0;
    float defense = 0;
    game::EnemyAttributes::ArmorTypes armor{};

    static Foe Of(const game::BrekEnemy& pest);
};

// What the level's preview gives away: its pests, or its boss.
std::vector<Foe> FoesOf(const game::BrekEnemyWaveList& level);

bool IsAttacker(const game::BrekTower& tower);
bool IsWall(const game::BrekTower& tower);  // made to be bitten: a tank or a close fighter
bool ShootsFar(const game::BrekTower& tower);

// Over the time that it would take to kill them all, allowing for its reach and for shots that hit several.
float DamagePerSecond(const game::BrekTower& tower, std::span<const Foe> foes);

}  // namespace campaign
