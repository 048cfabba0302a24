// Energy refills by one point an interval, up to the cap, whether or not the game is running.
#pragma once

namespace game::EnergyService {

// Gives every point that has come due. An interval that has partly run keeps its progress.
void RecoverIfDue();
// Starts the refill, unless it is running: spending more never delays the next point.
void OnEnergyConsumed();

}  // namespace game::EnergyService
