// The battle at a glance: what a player sees of the lanes and the top bar. It is good until the next frame.
#pragma once

#include <array>
#include <optional>

#include "battle/core/map/grid_cell.h"
#include "campaign/appraisal.h"
#include "engine/types.h"

namespace campaign {

inline constexpr int kLanes = 5;
inline constexpr int kColumns = 9;

struct Pest {
    const game::BrekEnemy* data;
    float x;
    bool isAttacking = false;  // it has stopped where it stands
};

struct Lane {
    int y = 0;
    bool isOpen = false;
    std::vector<Pest> pests;  // the foremost first
    std::array<const game::BrekTower*, kColumns> towers{};
    std::array<bool, kColumns> isFree{};

    std::vector<Foe> Foes() const;
    float Front() const { return pests.empty() ? kColumns + 1.f : pests.front().x; }
    int Count(bool (*matches)(const game::BrekTower&)) const;
    // An attacker at column x can hit the foremost pest: a pest that has stopped to shoot from afar comes no closer.
    bool Reaches(const game::BrekTower& tower, int x) const;
    // Of the towers that the pests have not passed.
    float DamagePerSecond(std::span<const Foe> foes) const;
    // The time that its towers need for its pests, over the time that they have. Above 1 the lane is giving way.
    float Danger() const;
};

template <class Data>
struct Card {
    const Data* data;
    engine::Vec2 place;  // on the screen
};
using TowerCard = Card<game::BrekTower>;
using PowerUpCard = Card<game::BrekPowerUp>;

struct Nest {
    game::GridCell cell;
    game::EnemyTypeAnimationEspecial kind;
};

struct Board {
    std::array<Lane, kLanes> lanes;
    std::vector<Nest> nests;            // those that nothing is eating
    std::vector<TowerCard> towerCards;  // those that are not recharging
    std::vector<PowerUpCard> powerUpCards;
    std::optional<engine::Vec2> loosePollen;  // one clump of it, on the screen
    int pollen = 0;
    bool areTowersDealt = false;  // and so cost nothing
    bool arePowerUpsDealt = false;

    static Board Look();

    bool CanAfford(const TowerCard& card) const { return areTowersDealt || card.data->cost <= pollen; }
};

}  // namespace campaign
