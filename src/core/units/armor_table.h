// The percentage of a pest's or boss's damage that gets through a tower's armour, by the attacker's damage type.
#pragma once

#include <array>

#include "core/units/tower_kind.h"

namespace game {

struct ArmorTable {
    using Armor = TowerAttributes::ArmorTypes;

    static int GetArmorPercentByDamageNormal(Armor armor) { return Pick(armor, {200, 200, 100, 50, 100}); }
    static int GetArmorPercentByDamageHeavy(Armor armor) { return Pick(armor, {50, 50, 200, 100, 100}); }
    static int GetArmorPercentByDamageMagic(Armor armor) { return Pick(armor, {100, 100, 50, 200, 100}); }
    static int GetArmorPercentByDamagePure(Armor armor) { return Pick(armor, {100, 100, 100, 100, 100}); }

protected:
    // Pests and bosses number their damage types differently, so this goes by member.
    template <class DamageType>
    static int PercentOf(DamageType damage, Armor armor) {
        if (damage == DamageType::Heavy) return GetArmorPercentByDamageHeavy(armor);
        if (damage == DamageType::Magic) return GetArmorPercentByDamageMagic(armor);
        if (damage == DamageType::Pure) return GetArmorPercentByDamagePure(armor);
        return GetArmorPercentByDamageNormal(armor);
    }

private:
    // A row runs: none, light, medium, heavy, pure.
    static int Pick(Armor armor, const std::array<int, 5>& row) { return row.at(static_cast<size_t>(armor)); }
};

}  // namespace game
