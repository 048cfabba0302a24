// Which back end the game talks to, and the address of each of its operations. It all comes from the settings, and
// making it sets the offline-mode gate.
#pragma once

#include <string>
#include <string_view>

#include "backend/client/request_string.h"
#include "platform/settings.h"

namespace game {

class APIConfig {
public:
    using ServerType = platform::Environment;
    using RequestString = game::RequestString;

    static constexpr std::string_view API_CONTEXT_PATH = "/brek";

    static APIConfig* Instance();  // never null
    APIConfig();

    ServerType Server;
    std::string Host;  // empty when there is no back end
    bool OfflineMode;
    bool ReferralConfigCacheFlow;

    // The base address of each environment. Only that of the environment in use is known.
    std::string DEV_HOST;
    std::string QAT_HOST;
    std::string PROD_HOST;
    std::string LocalHost;  // this one includes the context path

    // Nothing is encoded here: values that a player typed go through APIUtils::EscapeQueryValue first.
    std::string GetURI(std::string_view reqStr) const;
    void SetHost(std::string h) { Host = std::move(h); }
    bool PrefetchVersionCheck() const { return prefetchVersionCheck; }

private:
    bool prefetchVersionCheck;
};

}  // namespace game
