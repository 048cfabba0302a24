// The desktop has no ad service. In an ad's place comes a card that says so, and that pays like one.
#pragma once

#include "platform/ads/ad_network_port.h"

namespace platform {

// The "ads" setting says whether it fills, does not fill, or fills with ads that fail to open.
class CardAdNetwork : public AdNetworkPort {
public:
    void Initialize(const Consent& consent, std::function<void(const AdapterStates&)> done) override;
    void Load(const AdLoadRequest& request, Loaded done) override;
};

class AbsentAudienceNetwork : public AudienceNetworkPort {
public:
    void Initialize(const Consent& consent, std::function<void(const AdapterStates&)> done) override;
    void Load(const AdLoadRequest& request, Loaded done) override;
};

}  // namespace platform
