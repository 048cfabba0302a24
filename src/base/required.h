// A way on that the caller must give: it cannot be left out of an answer, nor given as null or as a function that may
// be empty, so that what it does is always written where the call is made.
//
//     struct Answer { base::Required<void(bool spent)> spent; };
//     Answer{};                                  // does not compile
//     Answer{.spent = [](bool) {}};              // the caller says, in so many words, that it does nothing
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace base {

template <class Signature>
class Required;

namespace detail {

template <class T>
inline constexpr bool kIsFunction = false;
template <class Signature>
inline constexpr bool kIsFunction<std::function<Signature>> = true;

// What may hold nothing while it looks like a function: a pointer, a null, a std::function.
template <class T>
inline constexpr bool kMayBeEmpty = std::is_pointer_v<T> || std::is_null_pointer_v<T> || kIsFunction<T>;

}  // namespace detail

template <class... Args>
class Required<void(Args...)> {
public:
    template <class Way>
        requires(!std::is_same_v<std::decay_t<Way>, Required> && !detail::kMayBeEmpty<std::decay_t<Way>> &&
                 std::is_invocable_v<std::decay_t<Way>&, Args...>)
    Required(Way way) : _way(std::move(way)) {}  // NOLINT(google-explicit-constructor): given as a lambda

    void operator()(Args... args) const { _way(std::forward<Args>(args)...); }
    explicit operator bool() const { return static_cast<bool>(_way); }  // false only once moved from

private:
    std::function<void(Args...)> _way;
};

}  // namespace base
