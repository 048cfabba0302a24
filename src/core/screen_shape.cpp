/*
 * Works out the kind and proportions of the device from the screen's pixel size and density, read
 * afresh at each call. The two orientation functions set which way up the screen is.
 */
#include "core/screen_shape.h"

#include <algorithm>
#include <vector>

#include "base/log.h"
#include "base/math.h"
#include "engine/render/screen.h"
#include "engine/types.h"

namespace game::BrekUtils {

namespace Screen = engine::Screen;

namespace {

constexpr float kLargestPhoneInches = 6.5f;

struct Shape {
    const char* label;
    std::vector<int> hundredths;  // of width over height
};

// Width comes first, so 1080 by 1920 gives 56 and matches "9:16", not "16:9".
const Shape kShapes[] = {
    {"2:1", {188, 189, 200, 203, 206, 209}},
    {"19.5:9", {211, 212, 213, 214, 215, 216, 217, 218, 219, 220}},
    {"20:9", {222, 227, 228}},
    {"21:9", {237, 239, 244}},
    {"16:9", {167, 177, 178}},
    {"16:10", {156, 160}},
    {"3:2", {150}},
    {"4:3", {133}},
    {"5:4", {125}},
    {"2:3", {67}},
    {"9:16", {56}},
};

}  // namespace

float DeviceDiagonalSizeInInches() {
    // The diagonal in pixels over the dots per inch: 1920 by 1080 at 400 dpi is about 2203 / 400,
    // or 5.5 inches.
    return glm::length(Vec2(Screen::Width(), Screen::Height())) / Screen::Dpi();
}

DeviceType GetDeviceType() {
    const int shortSide = std::min(Screen::Width(), Screen::Height());
    // Whole-number division: 2400 by 1080 gives 2, a phone at any size, while 2048 by 1536 gives 1
    // and may be a tablet. The zero test avoids dividing by zero.
    const int ratio = shortSide == 0 ? 0 : std::max(Screen::Width(), Screen::Height()) / shortSide;
    return DeviceDiagonalSizeInInches() > kLargestPhoneInches && ratio < 2 ? DeviceType::Tablet : DeviceType::Phone;
}

float GetWidthToHeightRatio() {
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

std::string GetAspectRatio() {
    base::Log("{:.2f}", GetWidthToHeightRatio());
    // Rounding to whole hundredths allows an exact match: 1920 by 1080 gives 178, listed under
    // "16:9".
    const int hundredths = base::RoundHalfAway(GetWidthToHeightRatio() * 100.0);
    for (const Shape& shape : kShapes) {
        if (std::ranges::count(shape.hundredths, hundredths)) return shape.label;
    }
    return {};
}

// The screen turns at once, so there is no turn to wait for.
void EnableLandscapeAutoRotation() {
    Screen::SetPortrait(false);
}

void EnablePortraitLock() {
    Screen::SetPortrait(true);
}

}  // namespace game::BrekUtils
