/*
 * Works out a height from the parent's size and the ratio, then takes the width from that height.
 */
#include "engine/widgets/aspect_ratio_fitter.h"

#include <algorithm>

#include "engine/scene/register.h"

namespace engine {

REGISTER_COMPONENT(AspectRatioFitter);

void AspectRatioFitter::Update() {
    if (aspectRatio <= 0 || !GetNode()->Parent()) return;
    const Vec2 room = GetNode()->Parent()->Size();
    // In a room of 200 by 100 with a ratio of 1, fitting inside gives 100 by 100 and covering
    // gives 200 by 200.
    const float height = inside ? std::min(room.y, room.x / aspectRatio) : std::max(room.y, room.x / aspectRatio);
    GetNode()->SetSize({height * aspectRatio, height});
}

}  // namespace engine
