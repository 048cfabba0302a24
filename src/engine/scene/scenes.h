// Loading and unloading scenes (content/scenes/), and finding things in the loaded ones.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

enum class LoadMode { Single, Additive };

// A load or unload under way. It goes on whether or not anybody keeps it.
struct SceneOperation {
    float progress = 0;  // rests at 0.9 while activation is held back
    bool isDone = false;
    bool allowActivation = true;
    Event<> onCompleted;  // after the new scene's creates and enables, before its starts
};

// Null, with a reported failure, for a scene that does not exist.
std::shared_ptr<SceneOperation> LoadSceneAsync(std::string_view name, LoadMode mode = LoadMode::Single);
// Replaces all scenes at the start of the next frame.
void LoadScene(std::string_view name);
// Null for a scene that is not loaded.
std::shared_ptr<SceneOperation> UnloadSceneAsync(std::string_view name);

const std::vector<std::string>& LoadedScenes();
bool IsSceneLoaded(std::string_view name);
bool IsLoadingScene();
const std::string& ActiveScene();  // where new top-level nodes go
void SetActiveScene(std::string_view name);

struct SceneEvents {
    // A load begins: listeners add work (rasterising, say) that runs a little each frame and counts as its progress.
    Event<const std::string&, std::vector<Action>&> onPreparing;
    Event<const std::string&> onLoaded;
    Event<const std::string&> onUnloaded;
};
SceneEvents& Scenes();

// ---- Searches see active nodes only, in tree order. ----
const std::vector<Node*>& RootNodes();  // active or not
Node* FindNode(std::string_view nameOrPathEnd);
Node* FindNodeWithTag(std::string_view tag);
std::vector<Node*> FindNodesWithTag(std::string_view tag);

template <class T>
T* FindComponent(bool includeInactive = false) {
    for (Node* root : RootNodes()) {
        if (!includeInactive && !root->IsActive()) continue;
        if (T* found = root->GetInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindComponents(bool includeInactive = false) {
    std::vector<T*> all;
    for (Node* root : RootNodes()) {
        if (!includeInactive && !root->IsActive()) continue;
        for (T* found : root->GetAllInChildren<T>(includeInactive)) all.push_back(found);
    }
    return all;
}

}  // namespace engine
