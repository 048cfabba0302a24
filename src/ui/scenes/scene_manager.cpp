/*
 * Loads and unloads scenes through the engine and keeps CurrentScene and PreviousScene in step
 * with it. The single and additive loads share one routine, Load, which reports progress while the
 * completion handler makes the new scene current and then calls the caller back. The trips back go
 * through GoTo, a single load with no progress reports. Completion handlers belong to the whole
 * run and hold a Ref to the manager, because the manager may be gone by the time they fire.
 */
#include "ui/scenes/scene_manager.h"

#include "base/strings.h"
#include "core/player/data_manager.h"
#include "engine/assets/content.h"
#include "engine/scene/register.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

// From this progress on, Load treats the scene as ready and lets it activate.
constexpr float kReadyProgress = 0.9f;
constexpr float kReportSeconds = 0.25f;  // real time: a paused battle is left this way too

// The engine's active scene is set even when the manager no longer exists; only the record in
// CurrentScene needs it.
void MakeCurrent(const Ref<BrekSceneManager>& manager, const std::string& sceneName) {
    engine::SetActiveScene(sceneName);
    if (manager) manager->CurrentScene = sceneName;
}

}  // namespace

REGISTER_COMPONENT(BrekSceneManager);

// CurrentScene changes before the load starts, unlike in the other loads, where it changes on
// completion. The name has been moved, so the engine is given the member.
void BrekSceneManager::LoadScene(std::string sceneName) {
    CurrentScene = std::move(sceneName);
    engine::LoadScene(CurrentScene);
}

void BrekSceneManager::LoadSceneSingle(std::string sceneName, bool allowSceneActivation, Progress onProgress,
                                       Completion onCompleted) {
    Run(Load(sceneName, engine::LoadMode::Single, allowSceneActivation, onProgress, onCompleted));
}

void BrekSceneManager::LoadSceneAdditive(std::string sceneName, bool allowSceneActivation, Progress onProgress,
                                         Completion onCompleted) {
    Run(Load(sceneName, engine::LoadMode::Additive, allowSceneActivation, onProgress, onCompleted));
}

// The parameters are taken by value because the routine goes on after its caller has returned, and
// references could dangle across the waits.
engine::Routine BrekSceneManager::Load(std::string sceneName, engine::LoadMode mode, bool allowActivation,
                                       Progress onProgress, Completion onCompleted) {
    co_await engine::NextFrame();
    const auto load = engine::LoadSceneAsync(sceneName, mode);
    // Without a load object the routine ends here, and neither callback is called.
    if (!load) co_return;
    load->allowActivation = allowActivation;
    load->onCompleted.Subscribe(Owner::WholeRun(), [self = Ref(this), sceneName, onCompleted] {
        MakeCurrent(self, sceneName);
        if (onCompleted) onCompleted(sceneName);
    });

    // The scene's completion does not depend on this loop, which only reports and releases a held
    // activation. No report follows once isDone is set, so onProgress may never be given 1.
    while (!load->isDone) {
        if (onProgress) onProgress(load->progress);
        if (load->progress >= kReadyProgress) {
            // With allowSceneActivation false, a scene seen at 0.9 is let in after 0.25 seconds,
            // and isDone is tested again after another 0.25 seconds and a frame.
            co_await engine::RealSeconds(kReportSeconds);
            load->allowActivation = true;
        }
        co_await engine::RealSeconds(kReportSeconds);
        co_await engine::NextFrame();
    }
}

void BrekSceneManager::UnloadSceneAdditive(std::string sceneNameUnload, std::string sceneNameToActive,
                                           Completion onCompleted) {
    const auto unload = engine::UnloadSceneAsync(sceneNameUnload);
    // With nothing to unload, the callback runs before this method returns, and CurrentScene and
    // PreviousScene stay as they were.
    if (!unload) {
        if (onCompleted) onCompleted(sceneNameUnload);
        return;
    }
    unload->onCompleted.Subscribe(Owner::WholeRun(), [=, self = Ref(this)] {
        // The callback comes first here, so it still sees the old CurrentScene and PreviousScene.
        // UnloadSceneAdditiveByIndex does it the other way round: its callback sees the new
        // CurrentScene, and PreviousScene is not touched.
        if (onCompleted) onCompleted(sceneNameUnload);
        MakeCurrent(self, sceneNameToActive);
        if (self) self->PreviousScene = sceneNameUnload;
    });
}

void BrekSceneManager::UnloadSceneAdditiveByIndex(int index, std::string sceneNameToActive, Completion onCompleted) {
    const std::string sceneName = engine::ListContent("scenes").at(index);
    const auto unload = engine::UnloadSceneAsync(sceneName);
    if (!unload) {
        if (onCompleted) onCompleted(sceneName);
        return;
    }
    unload->onCompleted.Subscribe(Owner::WholeRun(), [=, self = Ref(this)] {
        MakeCurrent(self, sceneNameToActive);
        if (onCompleted) onCompleted(sceneName);
    });
}

// Looks at the loaded scenes, not at CurrentScene, so a scene that was added beside the current
// one counts too.
bool BrekSceneManager::IsSceneActive(std::string_view sceneName) const {
    return std::ranges::any_of(engine::LoadedScenes(),
                               [&](const std::string& loaded) { return base::Contains(loaded, sceneName); });
}

void BrekSceneManager::BackToMainMenu(Action callback) {
    // Set before the load begins, so that the flag is already true when the main menu comes up.
    BrekDataManager::SetIsBackFromSelectLevel(true);
    GoTo(BrekConstant::SCENE_MAIN_MENU, std::move(callback));
}

void BrekSceneManager::BackToMap(Action callback) {
    GoTo(BrekConstant::SCENE_MAP, std::move(callback));
}

void BrekSceneManager::BackToSelectLevel(Action callback) {
    BrekPopupManager::Instance()->ShowLoading();
    BackToMap(std::move(callback));
}

void BrekSceneManager::GoTo(std::string sceneName, Action callback) {
    // The wrapper drops the scene's name, which these callers do not take. The wrapper itself is
    // never empty, so the test for an empty callback has to be inside it.
    LoadSceneSingle(std::move(sceneName), true, {}, [callback = std::move(callback)](const std::string&) {
        if (callback) callback();
    });
}

}  // namespace game
