// The head of the loadout's pane: a portrait with its badges, and beside it the name and the facts under it. In a short
// pane the portrait's room keeps the whole height and the badges sit beside the portrait; in a tall one the room grows
// no taller than it is wide, so that they stay at its corners; and where the pane is tall enough for a much larger
// portrait, the portrait goes on top and the facts under it, as wide as it.
#include <algorithm>

#include "engine/scene/register.h"
#include "engine/widgets/layout_groups.h"

namespace game {
namespace {

constexpr float kWorthStacking = 1.2f;  // how much larger the portrait must be on top than beside the facts
constexpr float kLargest = 0.75f;       // of the header's width, for a portrait on top
constexpr float kGap = 8;

struct Placement {
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;

    static Placement Of(const Node& node) {
        return {node.AnchorMin(), node.AnchorMax(), node.Pivot(), node.AnchoredPosition(), node.SizeDelta()};
    }
    void ApplyTo(Node& node) const {
        node.SetAnchors(anchorMin, anchorMax);
        node.SetPivot(pivot);
        node.SetAnchoredPosition(position);
        node.SetSizeDelta(sizeDelta);
    }
};

class PortraitHeader : public engine::Component {
public:
    FIELDS(_room, _facts);

    void OnCreate() override {
        _roomBeside = Placement::Of(*_room);
        _factsBeside = Placement::Of(*_facts);
    }

    void Update() override {
        const Vec2 header = GetNode()->Size();
        const float facts = FactsHeight();
        const float besideWidth = header.x * (_roomBeside.anchorMax.x - _roomBeside.anchorMin.x);
        const float beside = std::min(besideWidth, header.y);
        const float above = std::min(header.x * kLargest, header.y - facts - kGap);
        const bool stacked = above > beside * kWorthStacking;
        if (header == _laidOutFor && facts == _factsLaidOut && stacked == _stacked) return;
        _laidOutFor = header;
        _factsLaidOut = facts;
        _stacked = stacked;

        if (stacked) {  // the two together, in the middle of the header
            const float top = (header.y - above - kGap - facts) / 2;
            Placement{{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -top}, {above, above}}.ApplyTo(*_room);
            Placement{{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -top - above - kGap}, {above, facts}}.ApplyTo(*_facts);
            return;
        }
        Placement room = _roomBeside;
        const float span = header.y * (room.anchorMax.y - room.anchorMin.y);
        room.sizeDelta.y = std::min(0.0f, besideWidth - span);
        room.ApplyTo(*_room);
        _factsBeside.ApplyTo(*_facts);
    }

private:
    float FactsHeight() const {
        float height = 0;
        int shown = 0;
        for (const Node* line : _facts->Children()) {
            if (!line->IsActiveSelf()) continue;
            height += line->Size().y;
            ++shown;
        }
        const auto* column = _facts->Get<engine::Column>();
        return height + (column ? column->spacing : 0) * static_cast<float>(std::max(0, shown - 1));
    }

    Ref<Node> _room;
    Ref<Node> _facts;
    Placement _roomBeside{};
    Placement _factsBeside{};
    Vec2 _laidOutFor{-1, -1};
    float _factsLaidOut = -1;
    bool _stacked = false;
};

}  // namespace

REGISTER_COMPONENT(PortraitHeader);

}  // namespace game
