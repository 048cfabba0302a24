#include "app/ports.h"

#include "platform/http/curl_http.h"
#include "platform/ports.h"

namespace game {

void ProvideDesktopPorts() {
    platform::Provide<platform::HttpPort, platform::CurlHttp>();
}

}  // namespace game
