// The store orders that were paid while no tap waited for them (a purchase cut short by a crash, a payment that
// cleared later), worked one at a time. An order of another account of this device is held until it signs in; one
// whose product no shop item stands for is parked until a configuration maps it. Nothing of it is stored: the store
// delivers every unconfirmed order again after each start.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

template <class T>
class RecoveryOrderQueue {
public:
    using KeyOf = std::function<std::optional<std::string>(const T&)>;

    explicit RecoveryOrderQueue(KeyOf keyOf = {}) : _keyOf(std::move(keyOf)) {}

    const T* Head() const { return _pending.empty() ? nullptr : &_pending.front(); }
    int PendingCount() const { return static_cast<int>(_pending.size()); }
    int ParkedCount() const { return static_cast<int>(_parked.size()); }
    int HeldCount() const { return static_cast<int>(_held.size()); }

    bool Enqueue(const T& order) {
        if constexpr (requires { order.get(); }) {
            if (!order) return false;
        }
        if (Contains(order)) return false;
        _pending.push_back(order);
        return true;
    }
    void ParkHead() { MoveHeadTo(_parked); }
    void HoldHead() { MoveHeadTo(_held); }
    // An attempt that ended without crediting goes behind the others, so that it cannot block them.
    void RequeueHead() { MoveHeadTo(_pending); }
    bool Settle(const T& order) {
        for (auto it = _pending.begin(); it != _pending.end(); ++it) {
            if (Same(*it, order)) {
                _pending.erase(it);
                return true;
            }
        }
        return false;
    }
    int UnparkMapped(const std::function<bool(const T&)>& maps) { return MoveBack(_parked, maps); }
    int ReleaseHeld(const std::function<bool(const T&)>& ownedNow) { return MoveBack(_held, ownedNow); }
    bool Contains(const T& order) const { return In(_pending, order) || In(_parked, order) || In(_held, order); }

private:
    std::optional<std::string> Key(const T& order) const { return _keyOf ? _keyOf(order) : std::nullopt; }
    bool Same(const T& listed, const T& order) const {
        if (&listed == &order || IsSameObject(listed, order)) return true;
        const std::optional<std::string> key = Key(order);
        return key && !key->empty() && Key(listed) == key;
    }
    static bool IsSameObject(const T& a, const T& b) {
        if constexpr (requires { a.get(); }) {
            return a && a.get() == b.get();
        } else {
            return false;
        }
    }
    bool In(const std::vector<T>& list, const T& order) const {
        for (const T& listed : list) {
            if (Same(listed, order)) return true;
        }
        return false;
    }
    void MoveHeadTo(std::vector<T>& list) {
        if (_pending.empty()) return;
        T head = std::move(_pending.front());
        _pending.erase(_pending.begin());
        list.push_back(std::move(head));
    }
    int MoveBack(std::vector<T>& list, const std::function<bool(const T&)>& predicate) {
        if (!predicate) return 0;
        int moved = 0;
        for (auto it = list.begin(); it != list.end();) {
            if (predicate(*it)) {
                _pending.push_back(std::move(*it));
                it = list.erase(it);
                ++moved;
            } else {
                ++it;
            }
        }
        return moved;
    }

    KeyOf _keyOf;
    std::vector<T> _pending;  // oldest first
    std::vector<T> _parked;
    std::vector<T> _held;
};

}  // namespace game
