#include "core/tutorials/text_box_tail_view.h"

#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(TextBoxTailView);

void TextBoxTailView::Show(TextBoxTail::Side side) {
    for (std::size_t i = 0; i < tails.size(); ++i) {
        if (tails[i]) tails[i]->SetActive(i == static_cast<std::size_t>(side));
    }
}

void TextBoxTailView::Aim(std::optional<Vec2> worldTarget) {
    Show(TextBoxTail::Facing(GetNode()->WorldRect(), worldTarget));
}

void TextBoxTailView::LateUpdate() {
    if (_pointers.empty()) return;
    std::optional<Vec2> target;
    for (const Ref<Node>& pointer : _pointers) {
        if (pointer && pointer->IsActive()) {
            target = pointer->Position();
            break;
        }
    }
    Aim(target);
}

}  // namespace game
