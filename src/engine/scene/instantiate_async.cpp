/*
 * Queues requests for copies and makes at most one in each frame's Input phase. The caller and the
 * queue share the operation, through which the result comes back.
 */
#include "engine/scene/instantiate_async.h"

#include <deque>

#include "base/global.h"
#include "base/log.h"
#include "engine/scene/frame.h"
#include "engine/scene/templates.h"

namespace engine {
namespace {

struct Waiting {
    std::string name;
    Ref<Node> parent;
    // Tells a copy meant for the top level from one whose parent has gone, as the Ref is empty in
    // both cases.
    bool hasParent = false;
    Vec2 position{};
    float degrees = 0;
    std::shared_ptr<InstantiateOperation> operation;
};

struct Queue {
    std::deque<Waiting> waiting;
};

void MakeOne() {
    auto& waiting = base::Global<Queue>().waiting;
    if (waiting.empty()) return;
    // Taken out of the queue first, since code run by the new copy may queue more.
    Waiting next = std::move(waiting.front());
    waiting.pop_front();
    if (!next.hasParent || next.parent) {
        base::Guarded("instantiating " + next.name, [&] {
            Node* node = Instantiate(next.name, next.parent.Get(), [&](Node& made) {
                made.SetPosition(next.position);
                made.SetWorldRotation(next.degrees);
            });
            next.operation->result = node;
        });
    }
    // Set even when the copy failed or was skipped, or a polling routine would wait forever.
    next.operation->isDone = true;
}

const FrameSystem kInstantiateSystem(Phase::Input, &MakeOne, 10);

}  // namespace

std::shared_ptr<const InstantiateOperation> InstantiateAsync(std::string_view name, Node* parent, Vec2 position,
                                                             float degrees) {
    auto operation = std::make_shared<InstantiateOperation>();
    base::Global<Queue>().waiting.push_back(
        {std::string(name), parent, parent != nullptr, position, degrees, operation});
    return operation;
}

}  // namespace engine
