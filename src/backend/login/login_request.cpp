/*
 * Builds the body of the login request from a LoginIdentity and the facts that the platform layer
 * gives about the device. BuildLoginRequest copies the identity's kind and data and adds the app
 * version, the language and the result of BuildDeviceInfo. The data may hold a credential, so the
 * finished request should not be logged.
 */
#include "backend/login/login_request.h"

#include "platform/device.h"
#include "platform/version_code.h"
#include "store/logic/language_code_map.h"

namespace game {

LoginDeviceRequest BuildDeviceInfo() {
    // What the platform layer does not tell.
    constexpr char kUnknown[] = "unknown";
    // For the fields that carry a number as text, so that they still read as one.
    constexpr char kNoNumber[] = "0";

    const platform::DeviceFacts& device = platform::Device();
    // Designated initializers must keep the order in which the struct declares its fields. The
    // model also serves as the device name, and one processor text fills both the model and the
    // type.
    return {.deviceModel = device.model,
            .deviceName = device.model,
            .deviceType = std::string(base::EnumName(device.kind)),
            .graphicsDeviceID = kNoNumber,
            .graphicsDeviceName = kUnknown,
            .graphicsDeviceType = kUnknown,
            .graphicsDeviceVendor = kUnknown,
            .graphicsDeviceVendorID = kNoNumber,
            .graphicsDeviceVersion = kUnknown,
            .graphicsMemorySize = kNoNumber,
            .operatingSystem = device.operatingSystem,
            .operatingSystemFamily = std::string(base::EnumName(device.platform)),
            .processorCount = std::to_string(device.processorCount),
            .processorManufacturer = kUnknown,
            .processorModel = device.processor,
            .processorType = device.processor,
            .systemMemorySize = std::to_string(device.memoryMegabytes)};
}

LoginRequest BuildLoginRequest(const LoginIdentity& identity) {
    const platform::DeviceFacts& device = platform::Device();
    LoginRequest request{.type = identity.kind,
                         .data = identity.data,
                         .appVersion = platform::VersionCode::GetVersionCode(),
                         .deviceModel = device.model,
                         .systemLanguage = DeviceLanguageResolver::ResolveDeviceSystemLanguage(device.systemLanguage,
                                                                                               device.systemLanguage),
                         .deviceInfo = BuildDeviceInfo()};
    // Guest and Facebook requests keep the field's default; the other kinds send it as an empty
    // string.
    if (identity.kind != LoginType::GUEST && identity.kind != LoginType::FACEBOOK) request.firebase_token = "";
    return request;
}

}  // namespace game
