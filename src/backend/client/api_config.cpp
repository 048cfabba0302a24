/*
 * Copies the platform settings into one shared configuration object, whose constructor also sets
 * the offline-mode gate, and joins request paths to its host.
 */
#include "backend/client/api_config.h"

#include "base/global.h"
#include "base/log.h"
#include "core/player/offline_mode_gate.h"
#include "engine/scene/frame.h"

namespace game {
namespace {

// Asking for the instance is enough: its constructor does the work, gate included.
const engine::StartUpHook kConfigure(engine::StartUp::SubsystemRegistration, "APIConfig",
                                     [] { APIConfig::Instance(); });

}  // namespace

APIConfig* APIConfig::Instance() {
    return &base::Global<APIConfig>();
}

APIConfig::APIConfig() {
    const platform::GameSettings& settings = platform::Settings();
    Server = settings.environment;
    Host = settings.host;
    OfflineMode = settings.offlineMode;
    ReferralConfigCacheFlow = settings.referralConfigCacheFlow;
    prefetchVersionCheck = settings.prefetchVersionCheck;
    // Indexed by the environment's number, so the order must follow that of platform::Environment.
    std::string* const hostOfServer[] = {&DEV_HOST, &QAT_HOST, &PROD_HOST, &LocalHost};
    *hostOfServer[static_cast<int>(Server)] = Host;

    BrekOfflineModeGate::SetIsEnabled(OfflineMode);
    base::Log("[APIConfig] Offline mode: {}", OfflineMode ? "ON" : "OFF");
}

// For a LOCAL server "/brek/login" becomes "/login", so the context path is not repeated after a
// host that includes it.
std::string APIConfig::GetURI(std::string_view reqStr) const {
    if (Server == ServerType::LOCAL && reqStr.starts_with(API_CONTEXT_PATH))
        reqStr.remove_prefix(API_CONTEXT_PATH.size());
    return Host + std::string(reqStr);
}

}  // namespace game
