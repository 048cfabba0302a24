// The focus on a TV, where there is no touch: which button a panel focuses first, the chains of buttons that the
// remote's arrows walk, a list that scrolls with the focus, and the highlight of a focused text button. Off a TV
// every one of these does nothing.
#pragma once

#include <vector>

#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/navigation.h"
#include "engine/widgets/toggle.h"

namespace engine {
class ScrollView;
}

namespace game::minigame {

class TvFirstSelection final : public engine::Component {
public:
    std::vector<Ref<engine::Selectable>> firstSelections;
    FIELDS(firstSelections);

    void SetSelection();  // the first that can be used
    void SetSelectionTo(engine::Selectable* selectable);
    // A tab or tile: focused on a TV, and turned on wherever it is.
    void SetSelectionTo(engine::Toggle* toggle);

    void OnCreate() override;
};

// Follows the focus down a scrolling list, snapping to its ends near them.
class ScrollToSelection final : public engine::Component {
public:
    Ref<engine::ScrollView> scrollRect;
    FIELDS(scrollRect);

    void OnCreate() override;
    void LateUpdate() override;
};

// A focused text button shows its text in `selectedColor`.
class TextSelectableHandler final : public engine::Component {
public:
    Ref<engine::Label> textMP;
    Color selectedColor = Color::Rgb(0xffd23f);
    FIELDS(textMP, selectedColor);

    void OnCreate() override;

private:
    void Show(bool focused);
    Color _normal;
};

// The swipes of another platform's TV remote, which its touch surface reports as touches: on the TVs this game is
// built for the remote has keys, and this does nothing.
class TvUiNavigationManager final : public engine::Component {
public:
    static constexpr float TOUCH_THREASHOLE = 70;  // canvas units of a swipe
    Vec2 touchBegin{};
    bool touchStarted = false;

    void OnCreate() override;
    void Update() override;
};

namespace CommonUtils {

struct NavigationTargets {
    engine::Selectable* up = nullptr;
    engine::Selectable* down = nullptr;
    engine::Selectable* right = nullptr;
    engine::Selectable* left = nullptr;
};

NavigationTargets CreateNavigation(engine::Selectable* up, engine::Selectable* down, engine::Selectable* right,
                                   engine::Selectable* left);
void SetNavigation(engine::Selectable& button, const NavigationTargets& targets);
// Chains a column of buttons, with the close button above the first and to the right of all while it is enabled;
// gives the button to focus first, none for an empty list.
engine::Selectable* SetupNavigation(const std::vector<engine::Selectable*>& items, engine::Selectable* closeButton);
void ClearCurrentSelection();
// On a TV the back key closes the panel, so its close button goes: with its parent (a frame around it), or alone.
void ProceedAndroidTvBackButton(engine::Selectable* closeButton, bool deactivateParent = true);
// An offer that can no longer be taken: its button stops answering and it turns grey. Works on any device.
void GreyOut(Node& element);

}  // namespace CommonUtils
}  // namespace game::minigame
