// Switches between the game's scenes. Each scene has its own manager, and a load outlives the one that began it:
// a completion callback runs after the old scene has gone, so it must not capture anything of that scene.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/singleton.h"

namespace game {

class BrekSceneManager : public Singleton<BrekSceneManager> {
public:
    using Progress = std::function<void(float)>;                 // about four times a second
    using Completion = std::function<void(const std::string&)>;  // gets the scene's name

    std::string CurrentScene;
    std::string PreviousScene;  // the last that was unloaded by name

    // ---- Loading. Without allowSceneActivation the new scene comes a moment after it is ready. ----
    void LoadScene(std::string sceneName);  // in one go, as the next frame begins
    void LoadSceneSingle(std::string sceneName, bool allowSceneActivation = true, Progress onProgress = {},
                         Completion onCompleted = {});
    void LoadSceneAdditive(std::string sceneName, bool allowSceneActivation = true, Progress onProgress = {},
                           Completion onCompleted = {});

    void UnloadSceneAdditive(std::string sceneNameUnload, std::string sceneNameToActive, Completion onCompleted = {});
    // The index counts the content's scenes in the order of their names: 0 is the logo.
    void UnloadSceneAdditiveByIndex(int index, std::string sceneNameToActive, Completion onCompleted = {});

    // Whether the name of a loaded scene contains the text.
    bool IsSceneActive(std::string_view sceneName) const;

    // ---- The usual trips back ----
    void BackToMainMenu(Action callback = {});
    void BackToMap(Action callback = {});
    void BackToSelectLevel(Action callback = {});  // to the map, under the loading veil

private:
    engine::Routine Load(std::string sceneName, engine::LoadMode mode, bool allowActivation, Progress onProgress,
                         Completion onCompleted);
    void GoTo(std::string sceneName, Action callback);
};

}  // namespace game
