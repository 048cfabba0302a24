// For work whose failure must not stop what the player is doing: it is logged, and the game goes on.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "base/log.h"

namespace game {

// "StoreError: disk I/O error"
std::string DescribeError(const std::exception& error);

// Answers the work's result or, after warning with `warning` and the error's message, the fallback.
template <class Result, class Work>
Result TolerateOr(Result fallback, std::string_view warning, Work&& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        base::LogWarning("{}{}", warning, error.what());
        return fallback;
    }
}

template <class Work>
void Tolerate(std::string_view warning, Work&& work) {
    TolerateOr(false, warning, [&] {
        work();
        return true;
    });
}

// The same, naming the error's type too.
template <class Work>
void TolerateDescribed(std::string_view warning, Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        base::LogWarning("{}{}", warning, DescribeError(error));
    }
}

}  // namespace game
