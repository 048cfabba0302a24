// An ad network, as the game sees it. Every answer and event comes on a later frame.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/event.h"
#include "base/named_enum.h"

namespace platform {

NAMED_ENUM(AdFormat, Rewarded, Interstitial, Banner);
NAMED_ENUM(BannerSize, Height50, Height90, Rectangle250);

// A loaded ad. It can be shown once, and is released with its last reference.
class Ad {
public:
    virtual ~Ad() = default;

    virtual bool CanShow() const = 0;
    virtual void Show() = 0;     // throws when the network refuses outright
    virtual void Dismiss() = 0;  // takes it off the screen, which closes it
    virtual std::string ResponseInfo() const = 0;

    base::Event<> onOpened;
    base::Event<> onImpression;  // it has really been drawn
    base::Event<> onClicked;
    base::Event<> onRewardEarned;
    base::Event<> onClosed;
    base::Event<const std::string&> onFailedToShow;
    base::Event<> onScreenDestroyed;                       // by the system, closed or not
    base::Event<bool> onRewardValidated;                   // by the network's server
    base::Event<std::int64_t, const std::string&> onPaid;  // millionths, and their currency

    // What the network passes to our back end along with the reward.
    std::string verificationUserId;
    std::string verificationData;
};

struct AdLoadRequest {
    AdFormat format = AdFormat::Rewarded;
    std::string unitId;
    BannerSize bannerSize = BannerSize::Height50;
    float bannerY = 0;
};

class AdNetworkPort {
public:
    using Consent = std::map<std::string, bool>;
    using AdapterStates = std::map<std::string, bool>;  // each mediated network, and whether it is ready
    using Loaded = std::function<void(std::shared_ptr<Ad> ad, const std::string& error)>;

    virtual ~AdNetworkPort() = default;

    virtual void Initialize(const Consent& consent, std::function<void(const AdapterStates&)> done) = 0;
    virtual void Load(const AdLoadRequest& request, Loaded done) = 0;
};

// The second network, which is kept in reserve.
class AudienceNetworkPort : public AdNetworkPort {};

}  // namespace platform
