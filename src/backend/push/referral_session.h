// What signing in and pushing the state do for the referral programme. With no referral screens yet, nothing asks for
// the configuration and nothing keeps it.
#pragma once

#include <cstdint>
#include <string>

#include "backend/push/logic/referral_config_refresh.h"
#include "base/strings.h"
#include "platform/http/http_port.h"

namespace game {

struct ReferralConfigBody;

struct ReferralSessionReset {
    static void ClearForNewLoginSession() { ReferralSessionEpoch::Bump(); }
};

struct ReferralInstallReferrerFlow {
    static void RunOnce() {}
};

struct ReferralConfigIngest {
    static bool Accept(const ReferralConfigBody& /*body*/, int /*epoch*/, std::int64_t /*seq*/) { return false; }
};

struct ReferralDeviceHeader {
    static platform::HttpHeaders Build(const std::string& deviceId, const std::string& headerName) {
        if (base::IsBlank(deviceId) || base::IsBlank(headerName)) return {};
        return {{headerName, deviceId}};
    }
};

}  // namespace game
