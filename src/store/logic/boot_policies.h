// What the loading screen decides before sign-in: whether the saves on the device belong to this build's back end,
// and how the app-update check bears on the start.
#pragma once

#include <string>
#include <string_view>

#include "base/named_enum.h"

namespace game {

namespace EnvBuildIdentity {

inline constexpr std::string_view Unknown = "UNKNOWN";
inline constexpr std::string_view LocalPrefix = "LOCAL|";

// Local servers on different hosts are different environments.
std::string Resolve(std::string_view serverName, std::string_view host);

}  // namespace EnvBuildIdentity

NAMED_ENUM(EnvSwitchAction, Proceed, AdoptOnly, AuthResetOnly, FullWipe);

namespace EnvSwitchPolicy {

constexpr EnvSwitchAction Decide(std::string_view previousEnvBuild, std::string_view currentEnvBuild,
                                 bool hasLocalAccountData) {
    if (previousEnvBuild.empty()) {
        return hasLocalAccountData ? EnvSwitchAction::AuthResetOnly : EnvSwitchAction::AdoptOnly;
    }
    return previousEnvBuild == currentEnvBuild ? EnvSwitchAction::Proceed : EnvSwitchAction::FullWipe;
}

}  // namespace EnvSwitchPolicy

namespace VersionCheckPolicy {

constexpr bool ShouldRunVersionCheck(bool /*offlineModeEnabled*/) {
    return true;
}

constexpr bool ShouldShowForceUpdatePopup(bool shouldAppUpdate, bool /*offlineModeEnabled*/) {
    return shouldAppUpdate;
}

constexpr bool ShouldProceedOnCheckFailure(bool offlineModeEnabled) {
    return offlineModeEnabled;
}

}  // namespace VersionCheckPolicy

}  // namespace game
