#include "core/units/enemy_wave_list.h"

#include "battle/core/logic/difficulty/lane_assignment.h"

namespace game {

WaveLaneConstraints WaveConfig::GetLaneConstraints() const {
    return {convergenceGroupId, convergenceLaneCount, followsPreviousTank, antiClumpMaxPerLane, antiClumpWindowSeconds};
}

float EnemyWave::GetTotalTime() const {
    float last = 0;
    for (const WaveConfig& group : waveConfigs) last = std::max(last, group.timeline);
    return last;
}

}  // namespace game
