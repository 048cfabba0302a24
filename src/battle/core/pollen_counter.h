// The pollen that the player holds in the battle. The spawner sets it, pick-ups and the top bar change it, and whoever
// shows it listens.
#pragma once

#include "base/event.h"
#include "base/global.h"

namespace game {

class PollenCounter {
public:
    base::Event<int> onChanged;  // the new amount

    int Value() const { return _value; }
    void Add(int amount) { Set(_value + amount); }
    void Set(int value) {
        _value = value;
        onChanged.Raise(value);
    }

private:
    int _value = 0;
};

inline PollenCounter& CollectedPollen() {
    return base::Global<PollenCounter>();
}

}  // namespace game
