/*
 * Keeps one teardown function for each global that has been made and runs them newest first.
 */
#include "base/global.h"

#include <vector>

namespace base {
namespace {

std::vector<void (*)()>& Destroyers() {
    static auto* destroyers = new std::vector<void (*)()>;
    return *destroyers;
}

}  // namespace

void detail::OnResetGlobals(void (*destroy)()) {
    Destroyers().push_back(destroy);
}

void ResetGlobals() {
    while (!Destroyers().empty()) {
        const auto destroy = Destroyers().back();
        // Removed before the call, since a destructor may make another global and so add to this
        // list.
        Destroyers().pop_back();
        destroy();
    }
}

}  // namespace base
