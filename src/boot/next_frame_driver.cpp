/*
 * Holds callbacks in one run-wide queue and drains it in the input phase of the frame. Posting and
 * draining both pass the frame number, by which the queue can tell new work from old. A callback's
 * exception is reported through the log.
 */
#include "boot/next_frame_driver.h"

#include "base/global.h"
#include "base/log.h"
#include "boot/logic/next_frame_queue.h"
#include "engine/scene/frame.h"
#include "engine/time/clock.h"

namespace game::NextFrameDriver {
namespace {

const engine::FrameSystem kDrain(engine::Phase::Input, [] {
    base::Global<NextFrameQueue>().Drain(engine::FrameCount(), [](const std::exception& error) {
        base::ReportFailure("NextFrameDriver", error.what());
    });
});

}  // namespace

bool Post(base::Action callback) {
    return !engine::IsQuitRequested() &&
           base::Global<NextFrameQueue>().Enqueue(std::move(callback), engine::FrameCount());
}

}  // namespace game::NextFrameDriver
