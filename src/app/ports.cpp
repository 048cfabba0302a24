#include "app/ports.h"

#include "platform/ads/desktop_ads.h"
#include "platform/browser_port.h"
#include "platform/http/curl_http.h"
#include "platform/ports.h"
#include "platform/review_port.h"
#include "telemetry/desktop_telemetry.h"

namespace game {

void ProvideDesktopPorts() {
    ProvideDesktopTelemetry();
    platform::Provide<platform::HttpPort, platform::CurlHttp>();
    platform::Provide<platform::AdNetworkPort, platform::CardAdNetwork>();
    platform::Provide<platform::AudienceNetworkPort, platform::AbsentAudienceNetwork>();
    platform::Provide<platform::BrowserPort, platform::DesktopBrowser>();
    platform::Provide<platform::ReviewPort, platform::NoStoreReview>();
}

}  // namespace game
