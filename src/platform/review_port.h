// The store's in-app rating dialog. Each call is answered exactly once, on a later frame.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

using ReviewInfo = std::string;  // the store's ticket for one showing of its dialog

class ReviewPort {
public:
    virtual ~ReviewPort() = default;

    virtual void RequestFlow(std::function<void(std::optional<ReviewInfo>)> answer) = 0;
    virtual void LaunchFlow(const ReviewInfo& info, std::function<void(bool success)> answer) = 0;
};

// A desktop has no store to rate the game in, and says so.
class NoStoreReview : public ReviewPort {
public:
    void RequestFlow(std::function<void(std::optional<ReviewInfo>)> answer) override;
    void LaunchFlow(const ReviewInfo& info, std::function<void(bool success)> answer) override;
};

}  // namespace platform
