// Bumble's energy: pickups fill it toward the shield's capacity, and each time it reaches the capacity a shield is
// stored and the energy keeps what lay above it. The HUD draws it on three tanks of 30, filling one after another.
#pragma once

#include <array>

namespace game::stingfall {

struct EnergyChange {
    int from = 0, to = 0;  // what the bar runs between
    bool shieldAdded = false;
};

// Adds `amount`: at or above `cap` one shield is stored (one at most, however much came) and the energy goes on
// from 0 with the rest.
struct ShieldEnergy {
    int energy = 0;
    int shields = 0;
    EnergyChange Add(int amount, int cap);
};

// The three tanks of the energy bar, each 0 to 1.
class EnergyTanks {
public:
    static constexpr int kPerTank = 30;
    static constexpr int kTanks = 3;

    void Reset();
    // Draws energy `shown` on the way from the previous value (`up` when rising): the tank that holds it shows its
    // share, the tanks below it are full and those above it empty.
    void Draw(float shown, bool up);

    int Active() const { return _active; }
    float Fill(int tank) const { return _fills.at(tank); }

private:
    int _active = 0;
    std::array<float, kTanks> _fills{};
};

}  // namespace game::stingfall
