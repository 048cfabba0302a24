/*
 * Turns a server's name, in any letter case, into an environment identity, UNKNOWN when it is not
 * listed.
 */
#include "store/logic/boot_policies.h"

#include "base/strings.h"

namespace game {

std::string EnvBuildIdentity::Resolve(std::string_view serverName, std::string_view host) {
    std::string name = base::ToUpper(base::Trim(serverName));
    if (name == "DEV" || name == "QAT" || name == "PRODUCTION") return name;
    // The host is trimmed but keeps its letter case.
    if (name == "LOCAL") return std::string(LocalPrefix).append(base::Trim(host));
    return std::string(Unknown);
}

}  // namespace game
