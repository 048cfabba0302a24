/*
 * Registers the component and puts one on a node unless it has one already, so EnsureOn can be
 * repeated.
 */
#include "engine/widgets/blocker.h"

#include "engine/scene/register.h"

namespace engine {

REGISTER_COMPONENT(Blocker);

void Blocker::EnsureOn(Node& node) {
    if (!node.Get<Blocker>()) node.Add<Blocker>();
}

}  // namespace engine
