// Copies of a template made on a later frame, so that a burst of spawns spreads its cost: each frame makes the
// oldest waiting copy. Whoever asked polls the operation (from a routine, `while (!op->isDone) co_await NextFrame();`).
// A copy for a parent that has gone meanwhile is not made.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/types.h"

namespace engine {

struct InstantiateOperation {
    bool isDone = false;
    Ref<Node> result;  // empty when the copy could not be made
};

std::shared_ptr<const InstantiateOperation> InstantiateAsync(std::string_view name, Node* parent, Vec2 position,
                                                             float degrees = 0);

}  // namespace engine
