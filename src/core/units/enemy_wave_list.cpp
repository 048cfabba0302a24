/*
 * Finds the latest group start in a wave, whatever the groups' order; 0 without groups.
 */
#include "core/units/enemy_wave_list.h"

namespace game {

float EnemyWave::GetTotalTime() const {
    float last = 0;
    for (const WaveConfig& group : waveConfigs) last = std::max(last, group.timeline);
    return last;
}

}  // namespace game
