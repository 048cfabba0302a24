// A tab of the gallery. The chosen one slides out to the left and lights up; the gallery does the choosing.
#pragma once

#include <functional>

#include "engine/widgets/image.h"

namespace game {

class GalleryToggle : public engine::Component {
public:
    static constexpr float UI_MOVE_SPEED = 2.5f;  // world units a second

    FIELDS(imgActive, content, transparent);

    Ref<engine::Image> imgActive;
    Ref<Node> content;
    Color transparent = base::kWhite.WithAlpha(0);
    bool isActive = false;
    std::function<void(GalleryToggle&)> OnClickedAction;

    void Toggle(bool on);
    void OnClicked(bool playSound = true);  // a Button on its node calls this

    void OnCreate() override;
    void Start() override { imgActive->color = transparent; }

private:
    engine::Routine Slide();
};

}  // namespace game
