// Once for each version of the game, drops the downloaded bundles that it no longer uses. The marker that it leaves
// is also how the next start knows that it is not the first.
#include "base/build_info.h"
#include "base/log.h"
#include "boot/bundles/bundle_requests.h"
#include "boot/logic/boot_rules.h"
#include "boot/timing/boot_timing.h"
#include "core/constants.h"
#include "core/saved_values.h"
#include "engine/scene/register.h"
#include "platform/version_code.h"

namespace game {
namespace {

using BrekConstant::KEY_SAVE_BUNDLE_CACHE_CLEANED_VERSION;

// The version code is part of the marker, so a new build of the same version cleans again: version
// 1.2 with code 34 gives "1.2.34".
std::string CurrentAppVersion() {
    return fmt::format("{}.{}", base::Version(), platform::VersionCode::GetVersionCode());
}

engine::Routine CleanStaleBundleCacheAsync(std::string version) {
    const BootTiming::Stopwatch stopwatch("purge");
    try {
        // The outcome of Initialize is not looked at; the result of CleanCache alone decides
        // whether the marker is written.
        co_await OutcomeOf(Bundles().Initialize());
        if ((co_await OutcomeOf(Bundles().CleanCache())).succeeded) {
            // Written only after a clean that succeeded. A failure or an exception leaves the old
            // marker, so the next start compares the same two values again.
            BrekUtils::SetStringSave(KEY_SAVE_BUNDLE_CACHE_CLEANED_VERSION, version);
            base::Log(
                "[QVT-5988] Bundle cache cleaned for '{}': anything the current catalog no longer references has been "
                "dropped. This runs once per app version; the cinematic bundles are reclaimed by the release that "
                "removes their groups from the catalog.",
                version);
        } else {
            base::Log(
                "[QVT-5988] Bundle cache clean did not complete (status Failed); leaving the marker unwritten so the "
                "next launch retries.");
        }
    } catch (const std::exception& error) {
        base::Log("[QVT-5988] Bundle cache clean failed; will retry next launch: {}", error.what());
    }
}

}  // namespace

// Keeps no state of its own: the saved marker and the current version are all that it compares.
class DownloadResourcesManager : public engine::Component {
public:
    void OnCreate() override { TryCleanStaleBundleCache(); }

    static void TryCleanStaleBundleCache() {
        const std::string last = BrekUtils::GetStringSave(KEY_SAVE_BUNDLE_CACHE_CLEANED_VERSION);
        if (BundleCacheCleanupPolicy::ShouldClean(last, CurrentAppVersion())) {
            // Owned by the whole run and not by this component, so the clean goes on when the
            // component's scene is unloaded.
            engine::Spawn(Owner::WholeRun(), CleanStaleBundleCacheAsync(CurrentAppVersion()));
        }
    }
};

REGISTER_COMPONENT(DownloadResourcesManager);

}  // namespace game
