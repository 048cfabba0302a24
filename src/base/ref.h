// References that cannot dangle. Anything derived from Tracked (every node and component is) can be held through a
// Ref, which turns false once the object is gone, and can be the Owner that ends a timer or a subscription.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace base {

class Tracked;

namespace detail {

// Slots are reused but never freed, so a handle can always look at its own.
struct LifeSlot {
    std::uint64_t generation = 1;
    LifeSlot* nextFree = nullptr;
};

struct LifeHandle {
    const LifeSlot* slot = nullptr;
    std::uint64_t generation = 0;

    bool IsAlive() const { return slot && slot->generation == generation; }
    bool operator==(const LifeHandle&) const = default;
};

[[noreturn]] void ThrowDeadRef(bool wasSet);

}  // namespace detail

class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}  // a copy is another object
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    detail::LifeHandle Life() const { return _life; }

protected:
    // Turns every reference to this object false, ahead of its destruction.
    void EndLife();

private:
    detail::LifeHandle _life;
};

struct DeadRefError : std::logic_error {
    using std::logic_error::logic_error;
};

// T may be incomplete wherever the reference is only stored, and may be an interface of a Tracked object.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : _object(object) {
        if (!object) return;
        if constexpr (std::is_base_of_v<Tracked, U>) {
            _life = object->Life();
        } else {
            _life = dynamic_cast<const Tracked&>(*object).Life();
        }
    }

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _object(other.Get()), _life(other.Life()) {}

    explicit operator bool() const { return _life.IsAlive(); }
    T* Get() const { return _life.IsAlive() ? _object : nullptr; }

    // These throw DeadRefError when the reference is empty or its object is gone.
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_life.IsAlive()) detail::ThrowDeadRef(_object != nullptr);
        return *_object;
    }

    // The same object as a U; empty when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    // All dead and empty references are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

    detail::LifeHandle Life() const { return _life; }

private:
    T* _object = nullptr;
    detail::LifeHandle _life;
};

template <class T>
Ref(T*) -> Ref<T>;

// What a callback belongs to: it is never called once its owner has gone. Pass `this` or a Ref.
class Owner {
public:
    Owner(const Tracked* object) : _life(object ? object->Life() : detail::LifeHandle{}) {}
    template <class T>
    Owner(const Ref<T>& object) : _life(object.Life()) {}

    // For the few callbacks that must outlive every scene. They may capture no raw pointer.
    static Owner WholeRun();

    bool IsAlive() const { return _life.IsAlive(); }
    bool operator==(const Owner&) const = default;

private:
    detail::LifeHandle _life;
};

// Wraps a callback (a reply handler, say) so that it does nothing once its owner has gone.
template <class F>
auto Owned(Owner owner, F callback) {
    return [owner, callback = std::move(callback)]<class... Args>(Args&&... args) mutable
        requires std::invocable<F&, Args...>
    {
        if (owner.IsAlive()) callback(std::forward<Args>(args)...);
    };
}

}  // namespace base
