// The head of the loadout's pane: a portrait with its badges, and beside it the name and the facts under it. In a short
// pane the portrait's room keeps the whole height and the badges sit beside the portrait; in a tall one the room grows
// no taller than it is wide, so that they stay at its corners; and where the pane is tall enough for a much larger
// portrait, the portrait goes on top and the facts under it, as wide as it. Below the header is the description, which
// takes its share of the pane's height: in a low pane down to its stats and a line, so that the portrait is not tiny,
// and in a tall one up to the height of a description opened over the portrait.
#include <algorithm>

#include "battle/prep_results/loadout/towers/info_frame.h"
#include "engine/scene/register.h"
#include "engine/widgets/layout_groups.h"

namespace game {
namespace {

constexpr float kWorthStacking = 1.2f;  // how much larger the portrait must be on top than beside the facts
constexpr float kLargest = 0.75f;       // of the header's width, for a portrait on top
constexpr float kGap = 8;
constexpr float kDetailsShare = 0.45f;  // of the room above the buttons, at most, for the closed description
constexpr float kShortestDetails = 150;
constexpr float kOpenDetails = 370;  // a phone's description, opened over the portrait

// The distance of a node's bottom edge from the bottom of its anchors.
float BottomOf(const Node& node) {
    return node.AnchoredPosition().y - node.SizeDelta().y * node.Pivot().y;
}

// Moves a node's bottom edge and keeps its top edge.
void SetBottom(Node& node, float bottom) {
    const float top = node.AnchoredPosition().y + node.SizeDelta().y * (1 - node.Pivot().y);
    const float height = top - bottom;
    node.SetSizeDelta({node.SizeDelta().x, height});
    node.SetAnchoredPosition({node.AnchoredPosition().x, bottom + height * node.Pivot().y});
}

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
    FIELDS(_room, _facts, _details, detailsGrow);

    bool detailsGrow = true;  // beyond the template's height in a tall pane; not for a text of a line or two

    void OnCreate() override {
        _roomBeside = Placement::Of(*_room);
        _factsBeside = Placement::Of(*_facts);
        if (_details) {
            _detailsBottom = BottomOf(*_details);
            _detailsTallest = _details->SizeDelta().y;
            _detailsGap = BottomOf(*GetNode()) - _detailsBottom - _detailsTallest;
        }
    }

    void Update() override {
        ShareWithDetails();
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
    // Both lie in the pane above its buttons; a header as low as the description would be all but empty.
    void ShareWithDetails() {
        if (!_details || !GetNode()->Parent()) return;
        const float room = GetNode()->Parent()->Size().y - _detailsBottom;
        if (room == _sharedRoom) return;
        _sharedRoom = room;
        const float open = std::min(room, std::max(kOpenDetails, _detailsTallest));
        const float closed = std::clamp(room * kDetailsShare, std::min(kShortestDetails, _detailsTallest),
                                        detailsGrow ? open : std::min(open, _detailsTallest));
        if (auto* frame = _details->Get<InfoFrame>()) {
            frame->SetHeights(closed, open);
        } else {
            _details->SetSizeDelta({_details->SizeDelta().x, closed});
        }
        SetBottom(*GetNode(), _detailsBottom + closed + _detailsGap);
    }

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
    Ref<Node> _details;  // optional
    Placement _roomBeside{};
    Placement _factsBeside{};
    Vec2 _laidOutFor{-1, -1};
    float _factsLaidOut = -1;
    bool _stacked = false;
    float _detailsBottom = 0;
    float _detailsTallest = 0;
    float _detailsGap = 0;
    float _sharedRoom = -1;
};

}  // namespace

REGISTER_COMPONENT(PortraitHeader);

}  // namespace game
