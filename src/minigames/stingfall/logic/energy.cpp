/*
 * Turns pickups into energy and stored shields, and separately turns an energy value into the
 * fills of the tanks. The two parts share no state, and `Draw` rewrites the fill of each tank, so
 * it needs no earlier call.
 */
#include "minigames/stingfall/logic/energy.h"

#include <limits>

namespace game::stingfall {

EnergyChange ShieldEnergy::Add(int amount, int cap) {
    int next = energy + amount;
    EnergyChange change{energy, next, false};
    // With cap 30, energy 25 and 10 added, `next` is 35: one shield, energy 5, and the bar runs
    // from 0 to 5.
    if (cap > 0 && next >= cap) {
        ++shields;
        next -= cap;
        change = {0, next, true};
    }
    energy = next;
    return change;
}

void EnergyTanks::Reset() {
    _active = 0;
    _fills.fill(0);
}

void EnergyTanks::Draw(float shown, bool up) {
    // A full tank's boundary belongs to the lower tank on the way up and to the upper one on the way down.
    int tank = 2;
    if (up) {
        if (shown >= 0 && shown <= kPerTank)
            tank = 0;
        else if (shown > kPerTank && shown <= 2 * kPerTank)
            tank = 1;
    } else {
        if (shown >= 0 && shown < kPerTank)
            tank = 0;
        else if (shown >= kPerTank && shown <= 2 * kPerTank)
            tank = 1;
    }
    _active = tank;
    for (int below = 0; below < tank; ++below) _fills[below] = 1;
    for (int above = tank + 1; above < kTanks; ++above) _fills[above] = 0;
    const int whole = static_cast<int>(shown);
    const float rest = shown - static_cast<float>(kPerTank * (whole / kPerTank));
    // Rising to 60 picks tank 1 with a rest of 0, which there means full, not empty; 65 gives tank
    // 2 a share of 5/30.
    _fills[tank] = whole >= kPerTank && rest < std::numeric_limits<float>::min() ? 1 : rest / kPerTank;
}

}  // namespace game::stingfall
