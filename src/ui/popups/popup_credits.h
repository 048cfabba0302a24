// The credits, which roll by themselves and wait while the player has a finger on the screen.
#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "ui/popups/system_popup.h"

namespace engine {
class ScrollView;
}

namespace game {

class BrekPopupCredits : public SystemPopup {
public:
    FIELDS(Title, _titleLabel, _close, _scroll, _cutBottom);

    std::string Title;  // taken as it starts

    void SetMessage(std::string title) { Title = std::move(title); }
    void OnUserStartInteracting() { _isUserInteracting = true; }
    void OnUserStopInteracting() { _isUserInteracting = false; }

    void OnEnable() override {}
    void Start() override;
    void Update() override;

private:
    Ref<engine::Label> _titleLabel;
    Ref<engine::Button> _close;
    Ref<engine::ScrollView> _scroll;
    float _cutBottom = 0;  // the scroll position at which the roll ends; 1 is the top

    engine::Tween _roll;
    bool _isUserInteracting = false;
};

}  // namespace game
