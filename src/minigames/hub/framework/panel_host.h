// A mini-game's panels, shown and hidden by their ids ("PanelPause", "PanelResult" ...): each is a child of the host
// named by its id, and may take a properties record when it is shown. The host becomes the scene's Instance when
// there is none, and stops being it when it is destroyed, so the next launch of the game finds its own. Its UI camera
// is stacked on the scene's main camera as the scene starts, so the panels draw over the game.
#pragma once

#include <any>
#include <string>
#include <string_view>

#include "engine/render/camera.h"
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
    std::string game;  // "CP", "HG" or "SF": what its log lines begin with
    FIELDS(game);

    static UIManager* Instance();
    engine::Camera* UICamera() const { return _uiCamera.Get(); }

    Node* ShowPanel(std::string_view id, const std::any& properties = {});
    void HidePanel(std::string_view id);
    bool IsShown(std::string_view id) const;
    Node* Panel(std::string_view id) const;  // none for an id it does not hold

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

private:
    Ref<engine::Camera> _uiCamera;
};

}  // namespace game::minigame
