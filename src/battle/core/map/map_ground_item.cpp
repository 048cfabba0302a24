/*
 * Finds the cell under a world point by its collider, and switches that cell's highlight sprite on
 * and off.
 */
#include "battle/core/map/map_ground_item.h"

#include "battle/core/game_play_manager.h"
#include "engine/physics/queries.h"
#include "engine/render/sprite.h"
#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(MapGroundItem);

MapGroundItem* MapGroundItem::At(Vec2 worldPoint) {
    const engine::Collider* hit = engine::OverlapPoint(worldPoint, engine::LayerMask::Of({"Map"}));
    return hit ? hit->Get<MapGroundItem>() : nullptr;
}

void MapGroundItem::SetHighlighted(bool lit) {
    _highlightColor->SetEnabled(lit);
}

bool MapGroundItem::IsHighlighted() const {
    return _highlightColor->IsEnabled();
}

// The position is ignored: any call lights the map through the battle manager, not just this cell.
void MapGroundItem::UpdateSpawnedTransform(Vec2) {
    BrekGamePlayManager::Instance()->TurnOnMapHighlight();
}

}  // namespace game
