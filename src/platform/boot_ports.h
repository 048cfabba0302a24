// What a phone's system does around the start of the game. The desktop has none of it, and each port's own behaviour
// says so; a phone, or a test, overrides it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/named_enum.h"

namespace platform {

NAMED_ENUM(System, Other, Android, Ios);

// The picture that the system shows until the game draws.
class LaunchCoverPort {
public:
    virtual ~LaunchCoverPort() = default;

    virtual bool IsGone() { return true; }
    virtual void Release(std::string_view /*reason*/) {}
};

class NotificationPermissionPort {
public:
    virtual ~NotificationPermissionPort() = default;

    virtual System Platform() const { return System::Other; }
    virtual int ApiLevel() const { return 0; }
    virtual bool IsGranted(std::string_view /*permission*/) const { return false; }
    virtual void Ask(std::string_view /*permission*/) {}  // the system's dialog; nobody waits for the answer
};

class ShaderWarmupPort {
public:
    // The asset that lists the shader variants, as it loads and as they are compiled.
    struct Set {
        bool isLoaded = true;  // the load has ended, well or not
        bool exists = false;
        std::optional<int> variantCount;  // none when it holds no collection
        int warmedCount = 0;
        bool isWarmedUp = false;
    };

    virtual ~ShaderWarmupPort() = default;

    virtual System Platform() const { return System::Other; }
    virtual std::string GraphicsApi() const { return "none"; }
    virtual void BeginLoad(std::string_view /*resourcePath*/) {}
    virtual Set Current() const { return {}; }
    virtual void WarmOneVariant() {}
};

}  // namespace platform
