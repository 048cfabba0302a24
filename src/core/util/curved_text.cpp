#include "engine/scene/register.h"

#include "engine/text/label.h"

namespace game {

// Bends its label's line along an arc, with the same length of arc for every character.
class CurvedText : public engine::Component {
public:
    float curve = 30;  // more bends more; the sign chooses the side
    float spacing = 30;
    float flatnessThreshold = 4000;
    float angularOffset = 0;
    bool spacingFollowsFontSize = false;
    FIELDS(curve, spacing, flatnessThreshold, angularOffset, spacingFollowsFontSize);

    void OnEnable() override {
        Get<engine::Label>()->onQuadsRebuilt.Subscribe(this, &CurvedText::Bend);
        Get<engine::Label>()->RebuildQuads();
    }
    void OnDisable() override {
        if (auto* label = Get<engine::Label>()) label->onQuadsRebuilt.Unsubscribe(this);
    }

private:
    void Bend() {
        engine::Label& label = *Get<engine::Label>();
        const float radius = flatnessThreshold / (curve == 0 ? 0.001f : curve);
        const float gap =
            spacingFollowsFontSize && label.size > 0 ? spacing * label.Layout().size / label.size : spacing;
        const float total = gap * static_cast<float>(label.CharacterCount() - 1);
        int character = -1;
        Vec2 pivot{0, label.TextBounds().Center().y};
        for (engine::GlyphQuad& quad : label.Quads()) {
            if (std::exchange(character, quad.character) != quad.character)
                pivot.x = (quad.corners[0].x + quad.corners[2].x) / 2;
            const float angle = (static_cast<float>(character) * gap + angularOffset - total / 2) / radius;
            const Vec2 place(radius * std::sin(angle), radius * std::cos(angle) - radius);
            for (Vec2& corner : quad.corners) corner = place + base::Rotated(corner - pivot, -angle * base::kRadToDeg);
        }
    }
};

REGISTER_COMPONENT(CurvedText);

}  // namespace game
