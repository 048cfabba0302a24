// The answer to an ad request, which many events may try to give and only the first does.
#pragma once

#include <functional>
#include <utility>

namespace game {

using AdCallback = std::function<void(bool)>;

class OneShotCallback {
public:
    void Arm(AdCallback callback) { _pending = std::move(callback); }
    bool IsArmed() const { return _pending != nullptr; }

    // False when there was nothing to answer.
    bool Resolve(bool result) {
        const AdCallback callback = std::exchange(_pending, nullptr);
        if (callback) callback(result);
        return callback != nullptr;
    }

private:
    AdCallback _pending;
};

}  // namespace game
