// The number by which the back end and the stores know this build.
#pragma once

namespace platform::VersionCode {

// It goes up with every release.
constexpr int GetVersionCode() {
    return 100;
}

}  // namespace platform::VersionCode
