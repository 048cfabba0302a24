// Routines: functions that wait without blocking the frame.
//
//     Routine Nest::Breed() {
//         for (;;) {
//             co_await GameSeconds(_interval);
//             co_await Hatch();                 // another routine, or a Task<T> that gives a value
//         }
//     }
//     Run(Breed());
//
// A routine runs at once up to its first wait. Take parameters by value: a reference does not survive a wait.
// Give Run a capturing lambda itself, `Run([this]() -> Routine {...})`, never the result of calling it.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <utility>

#include "engine/time/timer.h"

namespace engine {

namespace detail {

struct PromiseBase {
    struct ResumeCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return caller; }
        void await_resume() const noexcept {}

        std::coroutine_handle<> caller;
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    ResumeCaller final_suspend() const noexcept { return {caller}; }
    void unhandled_exception() { error = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
};

template <class T>
struct Promise : PromiseBase {
    void return_value(T value) { result = std::move(value); }
    T Take() { return std::move(*result); }

    std::optional<T> result;
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() {}
    void Take() {}
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::Promise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    ~Task() {
        if (_frame) _frame.destroy();
    }

    bool await_ready() const noexcept { return _frame.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
        _frame.promise().caller = caller;
        return _frame;
    }
    T await_resume() {
        if (_frame.promise().error) std::rethrow_exception(_frame.promise().error);
        return _frame.promise().Take();
    }

private:
    explicit Task(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

using Routine = Task<void>;

// What a routine waits for. It is looked at once a frame, after the updates, from the next frame on.
struct [[nodiscard]] Wait {
    Clock clock = Clock::Real;
    float seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const { return condition && condition(); }
    void await_suspend(std::coroutine_handle<> frame);
    void await_resume() const {}
};

Wait NextFrame();
Wait GameSeconds(float seconds);
Wait RealSeconds(float seconds);
Wait Until(std::function<bool()> condition);  // does not wait when it already holds
Wait UntilEnded(Job job);

// A value that a callback delivers to a routine. Copies share it; the first Set holds.
//
//     Future<bool> answer;
//     Ask([answer](bool yes) { answer.Set(yes); });
//     if (co_await answer) ...
template <class T>
class Future {
public:
    void Set(T value) const {
        if (!*_value) *_value = std::move(value);
    }
    bool IsSet() const { return _value->has_value(); }

    bool await_ready() const { return IsSet(); }
    void await_suspend(std::coroutine_handle<> frame) const {
        Until([value = _value] { return value->has_value(); }).await_suspend(frame);
    }
    T await_resume() const { return **_value; }

private:
    std::shared_ptr<std::optional<T>> _value = std::make_shared<std::optional<T>>();
};

// Fire and forget: runs until it ends, is stopped or loses its owner. Unlike Component::Run, it goes on while the
// owner's node is inactive. What it throws is reported.
Job Spawn(Owner owner, Routine routine, std::source_location place = std::source_location::current());
Job Spawn(Owner owner, std::function<Routine()> body, std::source_location place = std::source_location::current());

}  // namespace engine
