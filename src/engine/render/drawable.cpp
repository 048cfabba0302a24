/*
 * Looks up the tree for a Canvas at each call, keeping no scale that could go stale.
 */
#include "engine/render/drawable.h"

#include "engine/assets/picture.h"
#include "engine/render/canvas.h"

namespace engine {

float Drawable::ArtScale() const {
    return GetNode()->GetInParents<Canvas>() != nullptr ? 1 : 1 / kArtUnitsPerWorldUnit;
}

}  // namespace engine
