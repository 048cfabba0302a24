// Questions about the kind of device.
#pragma once

#include "platform/device.h"

namespace game {

namespace PlatformUtils {

// Gives fixed answers for Android, except that the TV check asks the device its kind; ads count as
// supported because the text "tvOS" does not contain "Android".
inline constexpr std::string_view UNSUPPORTED_ADS_PLATFORM = "tvOS";

inline bool IsAndroidTV() {
    return platform::Device().kind == platform::DeviceKind::Tv;
}
inline bool IsTV() {
    return IsAndroidTV();
}
inline bool IsTvOs() {
    return false;
}
inline std::string_view GetPlatform() {
    return "Android";
}
inline bool IsPlatformSupportAds() {
    return UNSUPPORTED_ADS_PLATFORM.find(GetPlatform()) == std::string_view::npos;
}

}  // namespace PlatformUtils

}  // namespace game
