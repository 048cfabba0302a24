/*
 * Answers bundle requests from the installed content folders, with operations that end on the next
 * frame.
 */
#include "platform/bundle_port.h"

#include "engine/assets/content.h"
#include "engine/time/timer.h"

namespace platform {

BundlePort::Request LocalBundles::Download(const std::string& key) {
    for (const auto& folder : std::filesystem::directory_iterator(engine::ContentRoot())) {
        const std::string name = folder.path().filename();
        // The key may name a folder itself or something found inside one; the first match is
        // enough.
        if (folder.is_directory() && (name == key || engine::FindContent(name, key))) return EndNextFrame();
    }
    return EndNextFrame({.error = "there is no bundle \"" + key + "\""});
}

BundlePort::Request LocalBundles::EndNextFrame(BundleOperation outcome) {
    auto operation = std::make_shared<BundleOperation>();
    outcome.isDone = true;
    // The call shares the operation, so it is completed even if the caller has dropped it.
    engine::DelayedCall(base::Owner::WholeRun(), 0, [operation, outcome] { *operation = outcome; });
    return operation;
}

}  // namespace platform
