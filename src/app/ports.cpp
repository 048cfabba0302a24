#include "app/ports.h"

#include "platform/ads/desktop_ads.h"
#include "platform/http/curl_http.h"
#include "platform/ports.h"

namespace game {

void ProvideDesktopPorts() {
    platform::Provide<platform::HttpPort, platform::CurlHttp>();
    platform::Provide<platform::AdNetworkPort, platform::CardAdNetwork>();
    platform::Provide<platform::AudienceNetworkPort, platform::AbsentAudienceNetwork>();
}

}  // namespace game
