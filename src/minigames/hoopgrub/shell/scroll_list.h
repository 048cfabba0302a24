// A list that the player scrolls with an up and a down button as well as with a finger. With five entries or more the
// buttons show only while there is more to see that way.
#pragma once

#include "engine/tween/tween.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"

namespace game::hoopgrub {

class ScrollList final : public engine::Component {
public:
    Ref<engine::ScrollView> scrollRect;
    Ref<engine::Button> upBtn, downBtn;
    FIELDS(scrollRect, upBtn, downBtn);

    static constexpr int kButtonsFrom = 5;  // entries
    static constexpr float kStep = 0.5f;
    static constexpr float kSeconds = 0.5f;

    float scrollPoint = 1;  // 1 at the top, 0 at the bottom

    void Start() override;
    void OnScroll(float step);
    void OnUpdateScroll(float x, float y);

private:
    bool HasButtons() const;
    void ShowButtons();

    engine::Tween _scroll;
};

}  // namespace game::hoopgrub
