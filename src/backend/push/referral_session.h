// What signing in and pushing the state do for the referral programme. The programme sits above the back end's client,
// so it hands these their work when the game starts; until then a new login only marks older answers as stale.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "backend/push/logic/referral_config_refresh.h"
#include "base/global.h"
#include "base/strings.h"
#include "platform/http/http_port.h"

namespace game {

struct ReferralConfigResponse;

struct ReferralSessionHooks {
    std::function<void()> clearForNewLoginSession;
    std::function<void()> runInstallReferrer;
    std::function<bool(const ReferralConfigResponse&, int, std::int64_t)> accept;

    static ReferralSessionHooks& Installed() { return base::Global<ReferralSessionHooks>(); }
};

struct ReferralSessionReset {
    static void ClearForNewLoginSession() {
        if (const auto& clear = ReferralSessionHooks::Installed().clearForNewLoginSession) return clear();
        ReferralSessionEpoch::Bump();
    }
};

struct ReferralInstallReferrerFlow {
    static void RunOnce() {
        if (const auto& run = ReferralSessionHooks::Installed().runInstallReferrer) run();
    }
};

struct ReferralConfigIngest {
    static bool Accept(const ReferralConfigResponse& body, int epoch, std::int64_t seq) {
        const auto& accept = ReferralSessionHooks::Installed().accept;
        return accept && accept(body, epoch, seq);
    }
};

struct ReferralDeviceHeader {
    static platform::HttpHeaders Build(const std::string& deviceId, const std::string& headerName) {
        if (base::IsBlank(deviceId) || base::IsBlank(headerName)) return {};
        return {{headerName, deviceId}};
    }
};

}  // namespace game
