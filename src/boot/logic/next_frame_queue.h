// Work that must not run inside the call that asked for it, and waits for a later frame.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

namespace game {

class NextFrameQueue {
public:
    using OnFault = std::function<void(const std::exception&)>;

    bool Enqueue(std::function<void()> callback, std::int64_t frame);  // false for no callback or a negative frame
    // Runs what was posted before this frame, in order, and says how many. One that throws does not stop the rest.
    int Drain(std::int64_t currentFrame, const OnFault& onFault);
    void Clear() { _waiting.clear(); }
    int Count() const { return static_cast<int>(_waiting.size()); }

private:
    struct Entry {
        std::function<void()> Callback;
        std::int64_t Frame = 0;
    };

    std::vector<Entry> _waiting;
    bool _draining = false;
    std::int64_t _drainFrame = 0;
};

}  // namespace game
