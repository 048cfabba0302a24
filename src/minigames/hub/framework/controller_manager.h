// Watches the game controllers of a mini-game's scene: the TV back key and the player's TV input ask it whether one
// is connected, and a floating message ("PanelFloatingMessage" of the scene's panel host, shown with its text) tells
// the player when one comes or the last one goes, in the player's language where the game names its texts. Its start
// counts a play towards the main game's interstitials.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace game::minigame {

class ControllerManager final : public engine::Component {
public:
    static ControllerManager* Instance();
    static constexpr std::string_view kMessagePanel = "PanelFloatingMessage";

    // The text keys of the two messages ("{0}" is the controller's name); without them the messages are in English.
    std::string connectedKey, disconnectedKey;
    FIELDS(connectedKey, disconnectedKey);

    bool HasController() const { return !connectedControllers.empty(); }

    void OnCreate() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine WatchOnceTheHostIsUp();
    void UpdateControllers(const std::vector<std::string>& names);

    std::vector<std::string> connectedControllers;
    bool hasConnectedBefore = false;
    bool _watching = false;  // from the first look on
};

}  // namespace game::minigame
