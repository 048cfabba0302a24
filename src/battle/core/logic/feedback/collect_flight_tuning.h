// The flight of a collected pick-up to its counter. Pixels are those of screen space; seconds are real.
#pragma once

#include <algorithm>

#include "base/global.h"

namespace game {

struct CollectFlightTuning {
    static CollectFlightTuning& Active() { return base::Global<CollectFlightTuning>(); }
    void Reset() { *this = {}; }

    float FlyDurationSeconds = 0.65f;
    float ArcHeightFactor = 0.24f;
    float MinArcHeightPixels = 60;
    float MaxArcHeightPixels = 200;
    float EndScaleMultiplier = 0.6f;
    int FlightCanvasSortingOrder = 30500;
    bool PunchTargetOnArrival = true;
    float ArrivalPunchScale = 0.34f;
    float ArrivalPunchDurationSeconds = 0.38f;
    int ArrivalPunchVibrato = 6;
    float ArrivalPunchElasticity = 0.9f;

    float ArcHeightPixelsFor(float distancePixels) const {
        const float height = distancePixels > 0 ? distancePixels * ArcHeightFactor : 0;
        return std::clamp(height, MinArcHeightPixels, std::max(MaxArcHeightPixels, MinArcHeightPixels));
    }
};

}  // namespace game
