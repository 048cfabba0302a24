// The small decisions that every part of the boot consults.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/strings.h"

namespace game {

namespace BootDiagnosticsRule {
// The name is trimmed and put in upper case first, but must then match as a whole: "dev" prints,
// "DEV2" does not.
inline bool Prints(std::string_view serverName) {
    const std::string server = base::ToUpper(base::Trim(serverName));
    return server == "DEV" || server == "QAT" || server == "LOCAL";
}
}  // namespace BootDiagnosticsRule

namespace BootFirstLaunch {
inline bool FromCleanedVersionMarker(std::string_view marker) {
    return base::IsBlank(marker);
}
}  // namespace BootFirstLaunch

namespace BootSceneRule {
// An empty scene name does not end the boot, and the comparison is exact, including case.
inline bool EndsBoot(std::string_view sceneName, std::string_view logoScene, std::string_view loginScene) {
    return !sceneName.empty() && sceneName != logoScene && sceneName != loginScene;
}
}  // namespace BootSceneRule

// The version of the last run that got through its loading.
namespace BootVersionMemory {
inline constexpr char StorageKey[] = "KEY_SAVE_BOOT_LAST_RUN_VERSION";

// Version 1.2.0 with build 45 gives "1.2.0+45"; a build number below 1 is left out.
inline std::string Identity(std::string_view appVersion, std::int64_t buildNumber) {
    return std::string(base::Trim(appVersion)) + (buildNumber >= 1 ? "+" + std::to_string(buildNumber) : "");
}
inline bool IsKnown(std::string_view version) {
    return !base::IsBlank(version);
}
// A blank current version is refused, so it cannot replace a known one.
inline bool ShouldStore(std::string_view stored, std::string_view current) {
    return IsKnown(current) && base::Trim(stored) != base::Trim(current);
}
// A blank stored version is no change, although ShouldStore would accept the current one.
inline bool Changed(std::string_view stored, std::string_view current) {
    return IsKnown(stored) && ShouldStore(stored, current);
}
}  // namespace BootVersionMemory

namespace BundleCacheCleanupPolicy {
// Unlike Changed, this also holds when nothing has been cleaned before, because a blank last
// version differs from a known current one.
inline bool ShouldClean(std::string_view lastCleanedVersion, std::string_view currentVersion) {
    return BootVersionMemory::ShouldStore(lastCleanedVersion, currentVersion);
}
}  // namespace BundleCacheCleanupPolicy

}  // namespace game
