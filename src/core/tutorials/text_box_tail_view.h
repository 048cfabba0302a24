// The tail of the guide's speech box (template TutorialTextBox): six pictures laid on the box's edge, of which the one
// on the side that faces what the lesson points at is shown. The battle lessons let it follow their ring and finger;
// the menu lessons aim it at their pointer's target.
#pragma once

#include <optional>
#include <vector>

#include "core/tutorials/logic/text_box_tail.h"
#include "engine/scene/component.h"

namespace game {

class TextBoxTailView : public engine::Component {
public:
    FIELDS(tails);

    void Show(TextBoxTail::Side side);
    void Aim(std::optional<Vec2> worldTarget);  // none: below the box, leaning left
    // From now on aim at the first of these that is shown, or at nothing. A finger that glides through a drag keeps
    // the tail where it was: it turns again when the finger jumps, another pointer shows, or the box moves.
    void Follow(std::vector<Ref<Node>> pointers) { _pointers = std::move(pointers); }

    void LateUpdate() override;

private:
    static constexpr float JumpPerFrame = 60;  // canvas units: more than a glide, less than a move to a new place

    std::vector<Ref<Node>> tails;  // in the order of TextBoxTail::Side
    std::vector<Ref<Node>> _pointers;
    const Node* _followed = nullptr;  // compared, never used
    Vec2 _followedAt{};
    base::Rect _boxAt{};
};

}  // namespace game
