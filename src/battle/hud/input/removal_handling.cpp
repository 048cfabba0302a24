/*
 * Uses the removal tool through the controller on its clone and clears up after it. A drag is
 * finished in LetGo, while a press on a cell spawns in PressCell and leaves the template and the
 * deselecting to ReleaseCell.
 */
#include "battle/hud/input/destroy_with_finger.h"
#include "battle/hud/input/item_handling.h"
#include "battle/hud/input/spawn_context.h"
#include "battle/hud/input/spawn_with_finger.h"
#include "battle/towers/destroy_tower_controller.h"

namespace game {
namespace {

using namespace spawning;

// Takes up the tower beneath it, and is gone as soon as it is let go.
class RemovalKindHandling final : public ItemHandling {
public:
    void LetGo(BrekSpawnWithFinger& spawner, const engine::FingerPtr&, bool wasDrag) const override {
        if (!spawner.transformAfterInit) return;
        // The use comes before the destroying, since both controllers sit on the clone.
        spawner.transformAfterInit->Get<BrekDestroyTowerController>()->UseDestroyTowerItem();
        spawner.transformAfterInit->Get<BrekDestroyWithFinger>()->DestroyNow();
        if (!wasDrag) return;
        spawner.transformAfterInit = nullptr;
        spawner.spawnTemplate.clear();
        TopBar().OnDeSelectDestroyTower();
    }

    void PutBack(BrekSpawnWithFinger& spawner) const override {
        // For all its name, this despawns whatever kind is carried, ends the drag and frees the
        // input.
        spawner.KeepPowerUpInHand();
        spawner.spawnTemplate.clear();
        Battle().TurnOffAllMapHighLight();
        TopBar().OnDeSelectDestroyTower();
    }

    void PressCell(BrekSpawnWithFinger& spawner, const CellPress& press) const override {
        if (!spawner.spawnTemplate.empty() && Hold().IsPicked(HeldItem::RemovalTool)) spawner.Spawn(press.finger);
    }

    void ReleaseCell(BrekSpawnWithFinger& spawner, const CellPress& press) const override {
        // If this spawner carries nothing, the templates of all the spawners are left as they are.
        if (!spawner.transformAfterInit) return;
        press.ClearTemplates();
        TopBar().OnDeSelectDestroyTower();
        spawner.transformAfterInit = nullptr;
    }
};

}  // namespace

const ItemHandling& RemovalHandling() {
    static const RemovalKindHandling handling;
    return handling;
}

}  // namespace game
