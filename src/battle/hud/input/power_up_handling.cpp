/*
 * Carries a power-up through two routes that share the spawner's clone and template and the hold's
 * settled mark. A drag is finished wholly in LetGo. A press on a cell spawns in PressCell, is used
 * in LetGo as the finger lifts, and is tidied up by ReleaseCell afterwards.
 */
#include "battle/hud/input/item_handling.h"
#include "battle/hud/input/spawn_context.h"
#include "battle/hud/input/spawn_with_finger.h"
#include "battle/power_ups/power_up_controller.h"
#include "core/tutorials/battle/tutorial_v2_manager.h"
#include "core/units/enemy_wave_list.h"

namespace game {
namespace {

using namespace spawning;

bool KeepsPickedPowerUpInHand() {
    return Hold().IsPicked(HeldItem::PowerUp) &&
           BrekSpawnWithFinger::KeepsPowerUpInHand(TopBar().GetSelectedPowerUpType());
}

// Used where it is let go. Dealt power-ups go down from a press on a cell without being picked.
class PowerUpKindHandling final : public ItemHandling {
public:
    // After a press on a cell, the cell puts the card back.
    void LetGo(BrekSpawnWithFinger& spawner, const engine::FingerPtr&, bool wasDrag) const override {
        if (!spawner.transformAfterInit) return;
        spawner.transformAfterInit->Get<BrekPowerUpController>()->UsePowerUpItem();
        // After a press the clone's reference has to stay, since ReleaseCell reads it to tell that
        // something was carried.
        if (!wasDrag) return;
        spawner.transformAfterInit = nullptr;
        Hold().ReleaseCell();
        // The template stays loaded, so the same card can be spawned again.
        if (KeepsPickedPowerUpInHand()) return;
        spawner.spawnTemplate.clear();
        TopBar().OnDeSelectPowerUp();
    }

    void PutBack(BrekSpawnWithFinger& spawner) const override {
        // Read before anything is deselected, because the event at the end still needs the type.
        const auto powerUp = Hold().IsPicked(HeldItem::PowerUp) ? TopBar().GetSelectedPowerUpType() : std::nullopt;
        const bool isKept = powerUp && BrekSpawnWithFinger::KeepsPowerUpInHand(powerUp);
        spawner.KeepPowerUpInHand();
        // The clone is gone and the input free by now, but the card stays picked and its template
        // loaded.
        if (isKept) return;
        spawner.spawnTemplate.clear();
        Battle().TurnOffAllMapHighLight();
        TopBar().ForceDeselectPowerUp();
        TopBar().ReturnPowerUp();
        if (powerUp) TutorialEventBus::Publish(TutorialEventType::PowerUpReturned, *powerUp);
    }

    void PressCell(BrekSpawnWithFinger& spawner, const CellPress& press) const override {
        FingerHold& hold = Hold();
        hold.PressCell();
        // A power-up whose drop is not yet settled keeps a second one from being spawned.
        if (!hold.IsSettled(HeldItem::PowerUp) || spawner.spawnTemplate.empty()) return;
        const bool areDealt = Battle().EnemyWaveList()->coreGamePlay == BrekCoreGamePlay::CORE_GAMEPLAY_4;
        if (!areDealt && !hold.IsPicked(HeldItem::PowerUp)) return;
        spawner.Spawn(press.finger);
        // Spawn can end with no clone, and a mark set then would block later presses.
        if (spawner.transformAfterInit) hold.CarryFromCell(HeldItem::PowerUp);
    }

    // One that the press carried has been used as the finger lifted, and settled by its use.
    void ReleaseCell(BrekSpawnWithFinger& spawner, const CellPress& press) const override {
        FingerHold& hold = Hold();
        hold.ReleaseCell();
        if (!hold.IsSettled(HeldItem::PowerUp) || !spawner.transformAfterInit) return;
        // ClearTemplates empties this spawner's template too, so a card kept in hand needs its
        // copy put back.
        const std::string picked = spawner.spawnTemplate;
        press.ClearTemplates();
        if (KeepsPickedPowerUpInHand()) {
            spawner.spawnTemplate = picked;
        } else {
            TopBar().OnDeSelectPowerUp();
        }
        spawner.transformAfterInit = nullptr;
    }
};

}  // namespace

const ItemHandling& PowerUpHandling() {
    static const PowerUpKindHandling handling;
    return handling;
}

bool BrekSpawnWithFinger::KeepsPowerUpInHand(std::optional<BrekPowerUp::Type> kind) {
    const TutorialV2Manager* tutorials = TutorialV2Manager::Instance();
    return tutorials && tutorials->ShouldKeepPowerUpInHandOnRefusedDrop(kind);
}

}  // namespace game
