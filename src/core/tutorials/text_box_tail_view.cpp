/*
 * Keeps at most one tail picture of a speech box active, and turns it towards the first active
 * pointer it follows.
 */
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
    const Node* shown = nullptr;
    for (const Ref<Node>& pointer : _pointers) {
        if (pointer && pointer->IsActive()) {
            shown = pointer.Get();
            break;
        }
    }
    const Vec2 at = shown ? shown->Position() : Vec2{};
    const base::Rect box = GetNode()->WorldRect();
    // Movement is measured from the last frame, not the last aim: a glide of 50 units a frame
    // never adds up to a turn, while a single move of 70 does.
    const bool turned = shown != _followed || glm::length(at - _followedAt) > JumpPerFrame || !(box == _boxAt);
    _followed = shown;
    _followedAt = at;
    _boxAt = box;
    if (turned) Aim(shown ? std::optional(at) : std::nullopt);
}

}  // namespace game
