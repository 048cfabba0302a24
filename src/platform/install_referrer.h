// The referrer text that the store hands over with the install, when the player came from a shared invite link. It is
// read once a launch; the answer comes on a later frame, exactly once.
#pragma once

#include <functional>
#include <string>

namespace platform {

class InstallReferrerPort {
public:
    virtual ~InstallReferrerPort() = default;
    // The text (which may be empty) or, when it cannot be read, onUnavailable.
    virtual void Fetch(std::function<void(std::string)> onReferrer, std::function<void()> onUnavailable) = 0;
};

// A desktop has no store: the text is what --install-referrer gave, and without it the referrer is unavailable.
class DesktopInstallReferrer : public InstallReferrerPort {
public:
    void Fetch(std::function<void(std::string)> onReferrer, std::function<void()> onUnavailable) override;
};

}  // namespace platform
