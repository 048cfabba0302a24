// A mini-game's panels, shown and hidden by their ids ("PanelPause", "PanelResult" ...): each is a child of the host
// named by its id, and may take a properties record when it is shown. The host becomes the scene's Instance when
// there is none, and stops being it when it is destroyed, so the next launch of the game finds its own.
#pragma once

#include <any>
#include <string_view>

#include "engine/scene/component.h"

namespace game::minigame {

// A panel that wants the record it is shown with.
class MiniGamePanel : public engine::Component {
public:
    virtual void OnProperties(const std::any& /*properties*/) {}
    void Hide() { GetNode()->SetActive(false); }
};

class UIManager final : public engine::Component {
public:
    static UIManager* Instance();

    Node* ShowPanel(std::string_view id, const std::any& properties = {});
    void HidePanel(std::string_view id);
    bool IsShown(std::string_view id) const;
    Node* Panel(std::string_view id) const;  // none for an id it does not hold

    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace game::minigame
