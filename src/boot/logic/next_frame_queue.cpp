/*
 * Keeps callbacks with their frame numbers and, on Drain, runs those from earlier frames.
 * Callbacks may post more work meanwhile; a nested Drain does nothing.
 */
#include "boot/logic/next_frame_queue.h"

#include <algorithm>

namespace game {

bool NextFrameQueue::Enqueue(std::function<void()> callback, std::int64_t frame) {
    if (!callback || frame < 0) return false;
    // While draining, an older frame number is raised: posted for 7 during frame 10, it becomes 10
    // and waits for a later drain.
    _waiting.push_back({std::move(callback), _draining ? std::max(frame, _drainFrame) : frame});
    return true;
}

int NextFrameQueue::Drain(std::int64_t currentFrame, const OnFault& onFault) {
    if (_draining || _waiting.empty()) return 0;
    const auto isLater = [currentFrame](const Entry& entry) { return entry.Frame >= currentFrame; };
    const auto firstDue = std::stable_partition(_waiting.begin(), _waiting.end(), isLater);
    // Moved out before running, so a callback can post or clear without disturbing this loop.
    const std::vector<Entry> due(std::make_move_iterator(firstDue), std::make_move_iterator(_waiting.end()));
    _waiting.erase(firstDue, _waiting.end());

    _drainFrame = currentFrame;
    _draining = true;
    for (const Entry& entry : due) {
        try {
            entry.Callback();
        } catch (const std::exception& error) {
            if (onFault) onFault(error);
        }
    }
    _draining = false;
    return static_cast<int>(due.size());
}

}  // namespace game
