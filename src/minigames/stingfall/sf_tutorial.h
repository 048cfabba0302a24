// How Stingfall teaches. The how-to-play pages (PanelTutorial) are pictures with titles, shown before the first run and
// from the pause panel. The in-play hints (GameplayTutorial) stop the game the first time Bumble meets a new thing:
// time freezes, the camera goes to it, a marker and a bubble point at it, and after two seconds his first step
// dismisses it and lets its action run. Each hint shows once per device.
#pragma once

#include <vector>

#include "engine/render/follow_camera.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "minigames/hub/framework/global_service.h"
#include "minigames/hub/framework/panel_host.h"
#include "minigames/hub/framework/tv_focus.h"
#include "minigames/stingfall/logic/tutorial_cache.h"

namespace game::stingfall {

class SFPlayerAgent;
class PlayerInput;

struct PanelTutorialProperties {
    bool isPause = false;  // stop the game's time while the pages show
    Action callback;       // once the panel has closed
    bool enableTvControl = false;
};

class PanelTutorial final : public minigame::MiniGamePanel {
public:
    std::vector<std::string> spritesTutorial;
    Ref<engine::Label> txtTitle, txtPage;
    Ref<engine::Button> nextBtn, prevBtn, closeBtn;
    Ref<engine::Image> picture;
    Ref<minigame::TvFirstSelection> tvFirstSelection;
    FIELDS(spritesTutorial, txtTitle, txtPage, nextBtn, prevBtn, closeBtn, picture, tvFirstSelection);

    void OnProperties(const std::any& properties) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    int Page() const { return _page; }
    int Pages() const { return static_cast<int>(_titles.size()); }
    void Next();
    void Previous();
    void Close();

private:
    void ShowPage(int page);
    PanelTutorialProperties _properties;
    std::vector<std::string> _titles;
    std::vector<int> _pictures;
    int _page = 0;
    bool _closing = false;
};

class GameplayTutorial final : public minigame::BaseService {
public:
    Ref<engine::FollowCamera> followCamera;
    Ref<SFPlayerAgent> playerController;
    Ref<Node> descriptionTransform, highlightTransform;
    Ref<engine::Label> txtDescription;
    FIELDS(followCamera, playerController, descriptionTransform, highlightTransform, txtDescription);

    static GameplayTutorial* Instance();
    bool IsActive() const { return _isActive; }

    void CheckForTutorial(TutorialFlag flag, Node* target, Vec2 offset, Action onConfirm);

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnPlayerInput(float value);
    TutorialCache _cache;
    bool _doLock = false, _isActive = false;
    Ref<Node> _target;
    Vec2 _offset{};
    Action _onConfirm;
};

}  // namespace game::stingfall
