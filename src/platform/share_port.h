// The device's share sheet. Each request is answered exactly once, on a later frame.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct ShareRequest {
    std::filesystem::path file{};           // a picture; may be empty
    std::string text{};                     // likewise
    std::vector<std::string> targetApps{};  // package names; empty for any app
};

struct ShareAnswer {
    bool shared = false;
    std::filesystem::path savedTo{};  // where a device without a share sheet has put the picture
};

class SharePort {
public:
    virtual ~SharePort() = default;
    // Throws when the sheet cannot be opened.
    virtual void Share(const ShareRequest& request, std::function<void(ShareAnswer)> answer) = 0;
};

// A desktop has no share sheet: it keeps the picture in the data folder and copies the text, and shares nothing.
class DesktopShare : public SharePort {
public:
    void Share(const ShareRequest& request, std::function<void(ShareAnswer)> answer) override;
};

}  // namespace platform
