/*
 * Lays a label's letters round a circle by moving the corners of their quads. Enabling subscribes
 * Bend to the label's rebuilds and asks for one; Update asks again when a setting has changed.
 * Bend overwrites the quads it reads, so it relies on freshly built, straight ones each time.
 */
#include "core/util/curved_text.h"

#include <algorithm>

#include "engine/scene/register.h"
#include "engine/text/label.h"

namespace game {
namespace {

constexpr float kAlmostStraight = 0.001f;

// The middle of a letter's quad, on the baseline.
Vec2 PivotOf(const engine::GlyphQuad& quad, const engine::TextLayout& layout) {
    const auto placed = std::ranges::find(layout.glyphs, quad.character, [](auto& at) { return at.glyph.character; });
    const auto& shape = placed->glyph.shape;
    const float height = shape.top - shape.bottom;
    // The share of the quad's height that lies below the baseline: a bottom of -2 and a top of 8
    // without offset give 0.2.
    const float baseline = height > 0 ? -(shape.bottom + shape.offsetY) / height : 0;
    const Vec2 low = quad.corners[0];
    const Vec2 high = quad.corners[2];
    return {(low.x + high.x) / 2, low.y + (high.y - low.y) * baseline};
}

}  // namespace

REGISTER_COMPONENT(CurvedText);

void CurvedText::OnEnable() {
    Get<engine::Label>()->onQuadsRebuilt.Subscribe(this, &CurvedText::Bend);
    Get<engine::Label>()->RebuildQuads();
}

void CurvedText::OnDisable() {
    if (auto* label = Get<engine::Label>()) label->onQuadsRebuilt.Unsubscribe(this);
}

// A new text rebuilds the quads by itself.
void CurvedText::Update() {
    if (_bentFor != Current()) Get<engine::Label>()->RebuildQuads();
}

void CurvedText::Bend() {
    // Noted here so that Update does not ask for a rebuild every frame.
    _bentFor = Current();
    engine::Label& label = *Get<engine::Label>();
    const engine::TextLayout& layout = label.Layout();
    // A curve of 30 with the default threshold gives a radius of about 133. A curve of 0 would
    // divide by zero, so a tiny one stands in for it.
    const float radius = flatnessThreshold / (curve == 0 ? kAlmostStraight : curve);
    // Text set at size 40 but laid out at 20 gets half the spacing.
    const float gap = spacingFollowsFontSize && label.size > 0 ? spacing * layout.size / label.size : spacing;
    const float total = gap * static_cast<float>(label.CharacterCount() - 1);

    int character = -1;
    Vec2 pivot{};
    for (engine::GlyphQuad& quad : label.Quads()) {
        // Quads of one character share the pivot of its first quad, so they move as one piece.
        if (std::exchange(character, quad.character) != quad.character) pivot = PivotOf(quad, layout);
        // Arc length over radius gives radians. Three letters with a gap of 30 sit at -30, 0 and
        // 30, centred on the top of the arc.
        const float angle = (static_cast<float>(character) * gap + angularOffset - total / 2) / radius;
        const Vec2 place(radius * std::sin(angle), radius * std::cos(angle) - radius);
        for (Vec2& corner : quad.corners) corner = place + base::Rotated(corner - pivot, -angle * base::kRadToDeg);
    }
}

}  // namespace game
