// One card of the cinematic list. It turns over to its pressed face when it is chosen.
#pragma once

#include <functional>
#include <memory>

#include "core/config/screen_assets.h"
#include "core/util/prevent_multiple_clicks.h"
#include "engine/tween/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace game {

// SetUp comes before any selection, since DefaultSelected and Press call what it stored. OnDisable
// drops the callback, so a card that has been disabled needs SetUp again.
class CinematicItem : public engine::Component {
public:
    using Callback = std::function<void(CinematicItem&)>;

    FIELDS(_face, _pressedFace, _lockIcon, _button);

    void SetUp(const ConfigCinematicInfo& row, bool isUnlocked, Callback callBack,
               std::shared_ptr<PreventMultipleClicks> prevent);
    // Selects without a click: no sound, no flip and no lock on further clicks. It works on a
    // locked card too.
    void DefaultSelected();
    void ResetStatus();
    CinematicType GetCinematicType() const { return _type; }

    void OnDisable() override;

private:
    void Press();
    void ShowSide(bool pressed);

    Ref<engine::Image> _face;
    Ref<engine::Image> _pressedFace;
    Ref<Node> _lockIcon;
    Ref<engine::Button> _button;

    CinematicType _type{};
    Callback _callBack;
    // Starts true because DefaultSelected does not set it, and the first ResetStatus must still
    // turn such a card back.
    bool _isClicked = true;
    std::shared_ptr<PreventMultipleClicks> _prevent;
    engine::Tween _flip;
};

}  // namespace game
