// A sample of the view loader: views and popups that slide in from an edge while they fade in. The game's own screens
// do not use these; the scenes "Demo" and "Scene1" do.
#pragma once

#include "base/named_enum.h"
#include "engine/scene/component.h"

namespace game {

namespace Constant {
NAMED_ENUM(ViewName, VIEW1, VIEW2, VIEW3, VIEW4, VIEW5, VIEW6);
NAMED_ENUM(PopupName, POPUP1, POPUP2, POPUP3, POPUP4, POPUP5, POPUP6);
NAMED_ENUM(ViewDirectionName, TOP, LEFT, RIGHT, BOTTOM);
NAMED_ENUM(SceneName, DEMO, SCENE1, SCENE2);
}  // namespace Constant

// Needs a BrekViewLoader and a CanvasGroup on its node.
class SlidingView : public engine::Component {
public:
    FIELDS(isUseAnimation, viewDirectionName, translateDuration, fadeDuration);

    bool isUseAnimation = false;
    Constant::ViewDirectionName viewDirectionName{};
    float translateDuration = 1;  // real seconds
    float fadeDuration = 1;       // game seconds
    Event<> OnShowFinished;       // only after an animation

    void Show();
    void Hide(const Action& callback = {});
    Vec2 GetPosition() const;  // where it starts from

    void OnEnable() override;
    void OnDisable() override;
};

class BrekUIView : public SlidingView {
public:
    FIELDS_WITH_BASE(SlidingView, viewName);

    Constant::ViewName viewName{};

    void ViewLog() const;
};

class BrekPopupView : public SlidingView {
public:
    FIELDS_WITH_BASE(SlidingView, popupName);

    Constant::PopupName popupName{};
};

}  // namespace game
