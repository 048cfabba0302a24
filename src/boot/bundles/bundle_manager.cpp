/*
 * Runs bundle checks, downloads and loads as routines over the shared bundle service. The update
 * check and the forced download take the two labels one after the other and end in Download, which
 * watches the request frame by frame and raises progress and completion. The update run stops
 * early when the check fails or finds no catalogs. Views and scenes take a path of their own,
 * without those events.
 */
#include "boot/bundles/bundle_manager.h"

#include "base/log.h"
#include "base/progress_log.h"
#include "boot/bundles/bundle_requests.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"

namespace game {

REGISTER_COMPONENT(BundleManager);

void BundleManager::DownloadBundle() {
    currentProcess = 0;
    engine::Spawn(this, [this]() -> engine::Routine {
        co_await DownloadAllBundle(assetLabelReference);
        co_await DownloadAllBundle(assetLabelReference2);
    });
}

void BundleManager::ClearCache(const std::string& key) {
    Bundles().ClearCache(key);
}

engine::Routine BundleManager::CheckForAssetUpdates() {
    currentProcess = 0;
    co_await OutcomeOf(Bundles().Initialize());
    base::LogProgressAtErrorLevel("Wait before check update");
    const platform::BundleOperation check = co_await OutcomeOf(Bundles().CheckForCatalogUpdates());
    if (!check.succeeded) co_return base::LogError("Error checking for updates: {}", check.error);
    base::LogProgressAtErrorLevel("catalogHandle.Result count : {}", check.catalogs.size());
    if (check.catalogs.empty()) {
        co_return base::Log("No updates found key: {} && {}", assetLabelReference, assetLabelReference2);
    }
    base::Log("Updates found key: {} && {} !!!!!!!!", assetLabelReference, assetLabelReference2);
    co_await OutcomeOf(Bundles().UpdateCatalogs(check.catalogs));
    co_await DownloadUpdatedAssets(assetLabelReference);
    co_await DownloadUpdatedAssets(assetLabelReference2);
}

engine::Routine BundleManager::DownloadUpdatedAssets(std::string label) {
    // Both runs start from 0, so the first label reports step 1 and the second step 2, against a
    // maxProgress of 2.
    ++currentProcess;
    base::Log("Download Updated Assets Key:{} !!!!!!!!", label);
    const std::int64_t size = (co_await OutcomeOf(Bundles().GetDownloadSize(label))).bytes;
    base::Log("Key:{} - Download size: {}", label, size);
    // At 0 bytes neither event is raised for this label.
    if (size >= 1) co_await Download(label, Type::CheckUpdate);
}

engine::Routine BundleManager::DownloadAllBundle(std::string label) {
    ++currentProcess;
    base::LogProgressAtErrorLevel("DownloadForceAllUpdates Download key:{}", label);
    // No size is asked here, so both events come even when there is nothing to fetch.
    co_await Download(label, Type::DownloadBundle);
}

engine::Routine BundleManager::Download(std::string label, Type type) {
    const platform::BundlePort::Request request = Bundles().Download(label);
    do {
        // The wait comes before the test, so even a request that is already done gives one
        // progress event before its completion.
        co_await engine::NextFrame();
        type == Type::CheckUpdate ? base::LogProgressAtErrorLevel("Progress: {}", request->fraction)
                                  : base::Log("Downloading percent: {}%", request->fraction);
        OnProgressEvent.Raise(currentProcess, request->fraction);
    } while (!request->isDone);
    OnCompletionEvent.Raise(type, request->succeeded);
}

engine::Routine BundleManager::LoadViewBundle(std::string key, std::function<void(const std::string&)> callback) {
    // A failed download or a key without a template ends here and the callback is not called.
    if (!(co_await OutcomeOf(Bundles().Download(key))).succeeded || !engine::HasTemplate(key)) co_return;
    _loaded.insert(key);
    base::Log("Loaded view bundle name: {}", key);
    if (callback) callback(key);
}

engine::Routine BundleManager::LoadAssetReference(std::string reference) {
    // Only a successful load enters the set, so a reference that failed is tried again.
    if (_loaded.contains(reference)) co_return base::Log("Has asset!!!");
    co_await LoadViewBundle(reference, nullptr);
}

engine::Routine BundleManager::LoadSceneBundle(std::string scene) {
    if (!(co_await OutcomeOf(Bundles().Download(scene))).succeeded) co_return;
    const auto load = engine::LoadSceneAsync(scene, engine::LoadMode::Additive);
    while (load && !load->isDone) co_await engine::NextFrame();
    // The active scene is unloaded only once the new one is in; if the load failed, the player
    // keeps the old one.
    if (!engine::IsSceneLoaded(scene)) co_return;
    engine::UnloadSceneAsync(engine::ActiveScene());
    base::Log("load scene name: {}", scene);
}

}  // namespace game
