// The request that signs in, in either mode, and that links a provider to an account. All six kinds share it.
#pragma once

#include "backend/login/login_identity.h"

namespace game {

// Numbers travel as texts too.
struct LoginDeviceRequest {
    std::string deviceModel;
    std::string deviceName;
    std::string deviceType;
    std::string graphicsDeviceID;
    std::string graphicsDeviceName;
    std::string graphicsDeviceType;
    std::string graphicsDeviceVendor;
    std::string graphicsDeviceVendorID;
    std::string graphicsDeviceVersion;
    std::string graphicsMemorySize;  // megabytes
    std::string operatingSystem;
    std::string operatingSystemFamily;
    std::string processorCount;
    std::string processorManufacturer;
    std::string processorModel;
    std::string processorType;
    std::string systemMemorySize;  // megabytes
    FIELDS(deviceModel, deviceName, deviceType, graphicsDeviceID, graphicsDeviceName, graphicsDeviceType,
           graphicsDeviceVendor, graphicsDeviceVendorID, graphicsDeviceVersion, graphicsMemorySize, operatingSystem,
           operatingSystemFamily, processorCount, processorManufacturer, processorModel, processorType,
           systemMemorySize);
};

struct LoginRequest {
    std::optional<std::string> deviceId;  // only when linking an account
    LoginType type = LoginType::GUEST;
    base::Json data;
    std::optional<std::string> firebase_token;  // a guest's and a Facebook request have none
    int appVersion = 0;
    std::string deviceModel;
    std::string systemLanguage;
    LoginDeviceRequest deviceInfo;
    FIELDS(deviceId, type, data, firebase_token, appVersion, deviceModel, systemLanguage, deviceInfo);
};

LoginDeviceRequest BuildDeviceInfo();
LoginRequest BuildLoginRequest(const LoginIdentity& identity);

}  // namespace game
