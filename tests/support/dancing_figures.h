// A crowd for measuring the engine: figures that each dance a looping clip and sway on a tween of their own.
#pragma once

namespace support {

// Spreads them over the view, taking turns among the rigs that have a "Dance" clip.
void PlantDancingFigures(int count);

}  // namespace support
