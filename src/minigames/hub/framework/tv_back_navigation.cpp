/*
 * Runs a chain of back actions on a TV: `currentState` is what back does now, and `stateHistory`
 * holds the actions beneath it. The first manager woken there becomes the shared instance and
 * outlives scene loads; EnterGame opens it to input, and the unloading of that scene shuts it
 * again. Update reads the key, takes the lock and calls GoBack, so the lock has to be released
 * before another press counts.
 */
#include "minigames/hub/framework/tv_back_navigation.h"

#include "base/global.h"
#include "base/progress_log.h"
#include "core/util/platform_utils.h"
#include "engine/input/input.h"
#include "engine/scene/frame.h"
#include "engine/scene/register.h"
#include "engine/scene/scenes.h"
#include "minigames/hub/framework/controller_manager.h"

namespace game::minigame {

REGISTER_COMPONENT(TvBackNavigationManager);

namespace {

struct Current {
    Ref<TvBackNavigationManager> instance;
};

}  // namespace

TvBackNavigationManager* TvBackNavigationManager::Instance() {
    return base::Global<Current>().instance.Get();
}

void TvBackNavigationManager::OnCreate() {
    if (!PlatformUtils::IsTV()) {
        SetEnabled(false);
        return;
    }
    if (Instance() && Instance() != this) {
        Instance()->popBeforeRunning = popBeforeRunning;
        Instance()->escapeOnly = escapeOnly;
        GetNode()->Destroy();
        return;
    }
    base::Global<Current>().instance = this;
    GetNode()->KeepAcrossScenes();
    tvActions = std::make_unique<AndroidTvActions>();
    // The actions of the game's panels must not outlive them: a later back press would call into destroyed panels.
    engine::Scenes().onUnloaded.Subscribe(this, [this](const std::string& scene) {
        // Only the scene entered last counts: if game B is entered before A unloads, A's unloading
        // leaves B's chain alone.
        if (scene != _gameScene) return;
        Reset();
        _ignoring = true;
    });
}

void TvBackNavigationManager::OnEnable() {
    if (tvActions) tvActions->UI.Enable();
}

void TvBackNavigationManager::OnDestroy() {
    if (tvActions) tvActions->UI.Disable();
    if (Instance() == this) base::Global<Current>().instance = nullptr;
}

void TvBackNavigationManager::EnterGame(std::string scene) {
    if (!IsEnabled()) return;
    Reset();
    _gameScene = std::move(scene);
    _ignoring = false;
}

void TvBackNavigationManager::AddState(Action action) {
    if (!IsEnabled()) return;
    if (currentState) stateHistory.push_back(std::move(currentState));
    currentState = std::move(action);
}

void TvBackNavigationManager::PopState() {
    if (!IsEnabled()) return;
    currentState = {};
    if (stateHistory.empty()) return;
    currentState = std::move(stateHistory.back());
    stateHistory.pop_back();
}

// The action is copied because it may replace `currentState` while it runs. Take A beneath B,
// where B's action pushes C: popping first leaves C above A, while popping afterwards drops C
// again and leaves B current.
void TvBackNavigationManager::GoBack() {
    if (!IsEnabled()) return;
    const Action running = currentState;
    if (popBeforeRunning) PopState();
    if (running) {
        running();
    } else {
        _lockingBack = false;
        engine::RequestQuit();
    }
    if (!popBeforeRunning) PopState();
}

void TvBackNavigationManager::Reset() {
    _lockingBack = false;
    currentState = {};
    stateHistory.clear();
}

void TvBackNavigationManager::Update() {
    if (!tvActions) return;
    const auto* controllers = ControllerManager::Instance();
    const bool hasController = !escapeOnly && controllers && controllers->HasController();
    if (hasController != tvActions->UI.IsEnabled()) hasController ? tvActions->UI.Enable() : tvActions->UI.Disable();
    if (_ignoring) return;
    const bool escape = engine::Input::KeyPressed(engine::Key::Escape);
    // Logged before the lock is tested, so a press that the lock swallows shows up too, as True.
    if (escapeOnly && escape) base::LogProgressAtErrorLevel("Pressing escape..{}", _lockingBack ? "True" : "False");
    if (_lockingBack) return;
    const bool back = escape || (!escapeOnly && tvActions->UI.Back().WasPressedThisFrame());
    if (!back) return;
    // Locked before the action runs, so that the action can release the lock itself; locking
    // afterwards would undo that release.
    _lockingBack = true;
    GoBack();
}

}  // namespace game::minigame
