// The room of a portrait and its badges in the loadout's pane. In a tall pane it grows no taller than its width allows,
// so that the badges stay at the portrait's corners; in a short one it keeps the whole height, and they sit beside it.
#include <algorithm>

#include "engine/scene/register.h"

namespace game {
namespace {

class PortraitRoom : public engine::Component {
public:
    FIELDS(_tallest);

    void Update() override {
        Node& room = *GetNode();
        if (!room.Parent()) return;
        const float span = room.Parent()->Size().y * (room.AnchorMax().y - room.AnchorMin().y);
        const float cut = std::min(0.0f, room.Size().x * _tallest - span);
        if (room.SizeDelta().y != cut) room.SetSizeDelta({room.SizeDelta().x, cut});
    }

private:
    float _tallest = 1;  // its height, at most, over its width
};

}  // namespace

REGISTER_COMPONENT(PortraitRoom);

}  // namespace game
