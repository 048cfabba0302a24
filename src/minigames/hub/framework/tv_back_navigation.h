// The back key on a TV, as a chain of actions: each panel that opens pushes what back does in it, and back runs the
// current action and steps down the chain. With an empty chain it quits the application. The manager lives for the
// whole run; when the player leaves a mini-game its chain goes with the game's panels, and the back key does nothing
// here until a game starts again. Back is the Escape key, or a controller's back while one is connected. Off a TV it is
// switched off and does nothing. Each game's scene holds a manager with its own way of stepping back; the one that
// lives on takes the way of the scene that woke last, so a game plays by its own rules whichever was opened first.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/util/android_tv_actions.h"
#include "engine/scene/component.h"

namespace game::minigame {

class TvBackNavigationManager final : public engine::Component {
public:
    bool popBeforeRunning = false;  // Hoopgrub steps down the chain before it runs the action, Stingfall after
    bool escapeOnly = false;        // Hoopgrub hears only the Escape key, and logs each press
    FIELDS(popBeforeRunning, escapeOnly);

    static TvBackNavigationManager* Instance();

    void AddState(Action action);
    void PopState();
    void GoBack();
    void ActivateBackLock() { _lockingBack = true; }
    void ReleaseBackLock() { _lockingBack = false; }
    void Reset();
    // A game's scene has started: the back key works again, until that scene goes.
    void EnterGame(std::string scene);

    bool IsLocked() const { return _lockingBack; }
    bool IsIgnoring() const { return _ignoring; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

private:
    Action currentState;
    std::vector<Action> stateHistory;
    bool _lockingBack = false;
    bool _ignoring = true;
    std::string _gameScene;
    std::unique_ptr<AndroidTvActions> tvActions;  // "Back" of the map "UI" hears a controller while one is connected
};

}  // namespace game::minigame
