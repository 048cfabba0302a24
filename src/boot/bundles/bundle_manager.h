// Updates and downloads the bundles of two labels, with progress, and loads views and scenes out of bundles.
// It is there for a view to bind to its buttons; no screen needs it.
#pragma once

#include <set>

#include "core/singleton.h"
#include "platform/bundle_port.h"

namespace game {

class BundleManager : public DontDestroySingletonOrder<BundleManager> {
public:
    NESTED_ENUM(Type, CheckUpdate, DownloadBundle, LoadView, LoadScene);
    FIELDS(assetLabelReference, assetLabelReference2, maxProgress);

    std::string assetLabelReference;
    std::string assetLabelReference2;
    int maxProgress = 2;       // steps in a whole run
    float currentProcess = 0;  // the step: one for each label

    Event<float, float> OnProgressEvent;  // the step, and how much of it is done
    Event<Type, bool> OnCompletionEvent;  // for each label that had something to download

    void CheckUpdateBundle() { engine::Spawn(this, CheckForAssetUpdates()); }
    void DownloadBundle();
    void LoadScene(std::string name) { engine::Spawn(this, LoadSceneBundle(std::move(name))); }
    void ClearCache(const std::string& key);

    engine::Routine CheckForAssetUpdates();
    engine::Routine DownloadUpdatedAssets(std::string label);
    engine::Routine DownloadAllBundle(std::string label);
    // The callback gets the name of the template, ready to instantiate.
    engine::Routine LoadViewBundle(std::string key, std::function<void(const std::string&)> callback);
    engine::Routine LoadAssetReference(std::string reference);
    engine::Routine LoadSceneBundle(std::string scene);

private:
    engine::Routine Download(std::string label, Type type);

    std::set<std::string> _loaded;
};

}  // namespace game
