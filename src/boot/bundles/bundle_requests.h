// Waiting for the bundle service in a routine.
#pragma once

#include "engine/time/routine.h"
#include "platform/bundle_port.h"
#include "platform/ports.h"

namespace game {

inline platform::BundlePort& Bundles() {
    return platform::Use<platform::BundlePort>();
}

inline engine::Task<platform::BundleOperation> OutcomeOf(platform::BundlePort::Request request) {
    while (!request->isDone) co_await engine::NextFrame();
    co_return *request;
}

}  // namespace game
