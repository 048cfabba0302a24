// One cell of the garden: it lights up where the picked tower may go, remembers the tower that stands on it, and is
// what a finger presses to put something down. Its collider is on the "Map" layer.
#pragma once

#include "battle/core/map/grid_cell.h"
#include "engine/scene/component.h"

namespace engine {
class Sprite;
}

namespace game {

class MapGroundItem : public engine::Component {
public:
    FIELDS(_highlightColor);

    int x = 0;
    int y = 0;
    Ref<Node> spawnTransform;  // the tower on it, or the one that a press on it is carrying

    static MapGroundItem* At(Vec2 worldPoint);  // null off the map and on a hidden cell

    GridCell Cell() const { return {x, y}; }

    void TurnOnHighlightColor() { SetHighlighted(true); }
    void TurnOffHighlightColor() { SetHighlighted(false); }
    void SetHighlighted(bool lit);
    bool IsHighlighted() const;

    void UpdateSpawnedTransform(Vec2 position);  // the carried tower has moved: the free cells light up

private:
    Ref<engine::Sprite> _highlightColor;
};

}  // namespace game
