#include "engine/scene/scenes.h"

#include <deque>

#include "base/global.h"
#include "base/log.h"
#include "engine/assets/content.h"
#include "engine/render/renderer.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_warmup.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// The preparation is spread over a fixed number of frames, so that a run does not depend on how much there is to do.
constexpr int kPreparationFrames = 6;
constexpr float kPreparedProgress = 0.9f;

struct Request {
    std::string scene;
    std::optional<LoadMode> mode;  // none for an unload
    int frames = 0;                // to spread the preparation over
    std::shared_ptr<SceneOperation> operation = std::make_shared<SceneOperation>();
    int framesDone = 0;
    std::vector<Action> work;
    size_t workDone = 0;
    std::unique_ptr<SceneWarmup> warmup;  // for a load spread over frames
    Ref<Node> built;        // for a load spread over frames: its nodes, asleep under a holder, before they wake
    bool unloaded = false;  // the scenes that it replaces, under a veil, a frame before it wakes
};

struct SceneState {
    std::vector<std::string> loaded;
    std::deque<Request> requests;  // served in order
    SceneEvents events;
};

SceneState& State() {
    return base::Global<SceneState>();
}

void Prepare(Request& request) {
    if (request.framesDone++ == 0) {
        if (request.mode && request.frames > 1)
            request.warmup = std::make_unique<SceneWarmup>(request.scene, request.frames);
        Scenes().onPreparing.Raise(request.scene, request.work);
    }
    if (request.warmup) request.warmup->Step(request.framesDone);
    const size_t share = request.work.size() * request.framesDone / request.frames;
    while (request.workDone < share) base::Guarded(request.scene, request.work[request.workDone++]);
    // Divided first, so that it ends on exactly the figure that callers wait for.
    request.operation->progress = kPreparedProgress * (static_cast<float>(request.framesDone) / request.frames);
}

// All but `keep`: the nodes of a scene built ahead, which may have the name of one that goes.
void Unload(std::vector<std::string> scenes, const Node* keep = nullptr) {
    World& world = World::Current();
    // Nodes that are made during the teardown belong to the old scenes and go in another round.
    for (std::vector<Node*> doomed;; doomed.clear()) {
        std::ranges::copy_if(world.roots, back_inserter(doomed), [&](const Node* root) {
            return root != keep && std::ranges::find(scenes, root->SceneName()) != scenes.end();
        });
        if (doomed.empty()) break;
        world.DestroyNow(doomed);
    }
    for (const std::string& scene : scenes) std::erase(State().loaded, scene);
    if (!IsSceneLoaded(world.activeScene)) world.activeScene = State().loaded.empty() ? "" : State().loaded.front();
    for (const std::string& scene : scenes) Scenes().onUnloaded.Raise(scene);
}

// The top-level nodes are built under one holder so that they can refer to each other. It sleeps, so nothing sees it:
// no component has been made to run, and it is neither drawn nor found.
Node* BuildAsleep(const std::string& scene) {
    World& world = World::Current();
    const Blueprint& blueprint = SceneBlueprint(scene);
    const std::string earlier = std::exchange(world.activeScene, scene);  // which its nodes belong to
    try {
        Node* holder = BuildDormant(blueprint);
        world.activeScene = earlier;
        return holder;
    } catch (...) {
        world.activeScene = earlier;
        throw;
    }
}

void Activate(const std::string& scene, LoadMode mode, Node* built) {
    World& world = World::Current();
    Node* holder = built ? built : BuildAsleep(scene);
    if (mode == LoadMode::Single) Unload(State().loaded, holder);
    const std::string earlier = std::exchange(world.activeScene, scene);
    State().loaded.push_back(scene);
    const std::vector<Node*> roots = holder->Children();
    for (Node* root : roots) world.Place(*root, nullptr);
    holder->DestroyNow();
    world.SyncActive(roots);

    if (mode == LoadMode::Additive && !earlier.empty()) world.activeScene = earlier;
    Scenes().onLoaded.Raise(scene);
}

std::shared_ptr<SceneOperation> RequestLoad(std::string_view name, LoadMode mode, int frames) {
    if (!FindContent("scenes", name)) {
        base::ReportFailure(name, "no such scene");
        return nullptr;
    }
    return State().requests.emplace_back(Request{std::string(name), mode, frames}).operation;
}

Node* FindActive(const std::function<bool(Node&)>& matches, const std::vector<Node*>& nodes = RootNodes()) {
    for (Node* node : nodes) {
        if (!node->IsActive()) continue;
        if (matches(*node)) return node;
        if (Node* found = FindActive(matches, node->Children())) return found;
    }
    return nullptr;
}

// Ends the first request.
void Finish(bool succeeded) {
    const Request request = std::move(State().requests.front());
    State().requests.pop_front();
    request.operation->progress = 1;
    request.operation->isDone = true;
    if (succeeded) request.operation->onCompleted.Raise();
}

}  // namespace

void StepSceneLoads() {
    auto& requests = State().requests;
    if (requests.empty()) return;
    Request& next = requests.front();
    if (next.framesDone < next.frames) Prepare(next);
    // A load spread over frames builds its nodes, asleep, two frames before it wakes them; under a veil the scenes
    // that it replaces go in the frame between, as nothing of them shows, and what is made meanwhile belongs to the
    // scene that comes. The scene wakes in the same frame as it would have otherwise.
    const bool spread = next.mode && next.frames > 2;
    if (spread && !next.built && next.framesDone >= next.frames - 2) {
        if (!base::Guarded(next.scene, [&] { next.built = BuildAsleep(next.scene); })) return Finish(false);
    } else if (spread && next.built && !next.unloaded && next.framesDone >= next.frames - 1 &&
               *next.mode == LoadMode::Single && next.operation->allowActivation && IsScreenVeiled()) {
        next.unloaded = true;
        base::Guarded(next.scene, [&] { Unload(State().loaded, next.built.Get()); });
        World::Current().activeScene = next.scene;
        if (next.warmup) next.warmup->ReadOn();
    }
    if (next.framesDone < next.frames || !next.operation->allowActivation) return;
    Finish(base::Guarded(
        next.scene, [&] { next.mode ? Activate(next.scene, *next.mode, next.built.Get()) : Unload({next.scene}); }));
}

std::shared_ptr<SceneOperation> LoadSceneAsync(std::string_view name, LoadMode mode) {
    return RequestLoad(name, mode, kPreparationFrames);
}

void LoadScene(std::string_view name) {
    RequestLoad(name, LoadMode::Single, 1);
}

std::shared_ptr<SceneOperation> UnloadSceneAsync(std::string_view name) {
    if (!IsSceneLoaded(name)) return nullptr;
    return State().requests.emplace_back(Request{std::string(name)}).operation;
}

const std::vector<std::string>& LoadedScenes() {
    return State().loaded;
}

bool IsSceneLoaded(std::string_view name) {
    return std::ranges::find(LoadedScenes(), name) != LoadedScenes().end();
}

bool IsLoadingScene() {
    return !State().requests.empty();
}

const std::string& ActiveScene() {
    return World::Current().activeScene;
}

void SetActiveScene(std::string_view name) {
    if (IsSceneLoaded(name)) World::Current().activeScene = name;
}

SceneEvents& Scenes() {
    return State().events;
}

const std::vector<Node*>& RootNodes() {
    return World::Current().roots;
}

Node* FindNode(std::string_view nameOrPathEnd) {
    return FindActive([&](const Node& node) { return node.PathEndsWith(nameOrPathEnd); });
}

Node* FindNodeWithTag(std::string_view tag) {
    return FindActive([&](const Node& node) { return node.Tag() == tag; });
}

std::vector<Node*> FindNodesWithTag(std::string_view tag) {
    std::vector<Node*> found;
    FindActive([&](Node& node) {
        if (node.Tag() == tag) found.push_back(&node);
        return false;
    });
    return found;
}

}  // namespace engine
