/*
 * Lends each Tracked object a life slot and ends its life by raising the slot's generation, so
 * that handles with the older number read as dead.
 */
#include "base/ref.h"

#include <deque>

#include "base/global.h"

namespace base {
namespace {

struct SlotPool {
    // A deque leaves its elements in place as it grows at the end, which the handles' pointers
    // rely on.
    std::deque<detail::LifeSlot> slots;
    detail::LifeSlot* firstFree = nullptr;
};

// Outlives every run, so that a reference from an earlier one still reads as dead.
SlotPool& Pool() {
    static auto* pool = new SlotPool;
    return *pool;
}

struct RunLife : Tracked {};

}  // namespace

Tracked::Tracked() {
    SlotPool& pool = Pool();
    detail::LifeSlot* slot = pool.firstFree ? pool.firstFree : &pool.slots.emplace_back();
    pool.firstFree = slot->nextFree;
    _life = {slot, slot->generation};
}

Tracked::~Tracked() {
    EndLife();
}

void Tracked::EndLife() {
    // The destructor calls this again after an early end. A slot put on the free list twice would
    // be shared by two objects.
    if (!_life.IsAlive()) return;
    auto* slot = const_cast<detail::LifeSlot*>(_life.slot);
    ++slot->generation;
    slot->nextFree = Pool().firstFree;
    Pool().firstFree = slot;
}

Owner Owner::WholeRun() {
    return &Global<RunLife>();
}

void detail::ThrowDeadRef(bool wasSet) {
    throw DeadRefError(wasSet ? "used a reference to a destroyed object" : "used an empty reference");
}

}  // namespace base
