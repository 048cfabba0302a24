// Reporting a failure that the game survives.
//
//     Reported("BrekGamePlayManager/SetUpMap", [&] { SetUpMap(); });
#pragma once

#include <exception>
#include <string_view>

namespace game {

// Tells the crash reporter, when it is up; the failure is a reported one either way. The place is "Class/Method".
void ReportException(std::string_view place, const std::exception& error);

// Runs the body and reports what it throws. True when it ended normally.
template <class F>
bool Reported(std::string_view place, F&& body) {
    try {
        body();
        return true;
    } catch (const std::exception& error) {
        ReportException(place, error);
        return false;
    }
}

}  // namespace game
