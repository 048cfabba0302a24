/*
 * Runs the steps in which the player drags towers and collects pollen, by reacting to tutorial
 * events. OnEnter shows the first pointer, and the listeners from Subscribe then move it, finish
 * the step or take it back as the tower is picked up, returned or deployed. Listeners and delayed
 * callbacks can fire when the step is no longer current, so they check that it is active before
 * they touch the pointers. The battle host can be null and is fetched anew in each callback.
 */
#include "tutorials/battle/steps/map_steps.h"

#include "base/log.h"
#include "base/math.h"
#include "core/tutorials/battle/tutorial_v2_manager.h"
#include "core/tutorials/logic/tutorial_l2_deploy_anchor.h"
#include "core/units/tower_kind.h"

namespace game {
namespace {

using enum TutorialEventType;
using Kind = TowerTypeAnimationEspecial;

constexpr float kIconDelaySeconds = 0.05f;  // lets the top bar lay out first
// Searched in this order, so the single Milkweed is pointed at when both are in the top bar.
constexpr Kind kPollenizerOrder[] = {Kind::ButterflyMilkweed, Kind::ButterflyMilkweedx2};

// The pointer form of any_cast gives null for an empty payload or one of another type instead of
// throwing, so such events end up as no kind and are ignored.
std::optional<Kind> KindOf(const std::any& payload) {
    const Kind* kind = std::any_cast<Kind>(&payload);
    return kind ? std::optional(*kind) : std::nullopt;
}

}  // namespace

REGISTER_TUTORIAL_STEP(Step_L1Deploy);
REGISTER_TUTORIAL_STEP(Step_L1Collect);
REGISTER_TUTORIAL_STEP(Step_L2PollenizerHighlight);
REGISTER_TUTORIAL_STEP(Step_L11DrillphorIcon);
REGISTER_TUTORIAL_STEP(Step_L11HiveHighlight);

// ---- Level 1: the first tower ----

void Step_L1Deploy::Subscribe(TutorialV2Manager& manager) {
    // With the card in hand the drag hint has done its work, so only the finger on the target tile
    // remains.
    Listen(manager, TowerPickedForDeploy, [this, &manager](const std::any&) {
        if (!manager.IsStepActive(code)) return;
        manager.HideHighlight();
        manager.ShowFingerAtWorld(code, deployGroundWorldPos);
    });
    // The card went back to the bar, so the step starts over with the full drag hint.
    Listen(manager, TowerReturnedFromDeploy, [this, &manager](const std::any&) {
        if (!manager.IsStepActive(code)) return;
        manager.HideFinger();
        OnEnter(manager);
    });
    Listen(manager, TowerDeployed, [this, &manager](const std::any&) { DoneIfActive(manager); });
}

// The finger carries the card onto the glowing tile, and once the tower is in hand it waits on the tile.
void Step_L1Deploy::OnEnter(TutorialV2Manager& manager) {
    manager.ShowDragToCell(code, manager.GetTarget(targetKey), deployGroundWorldPos, {});
}

// ---- Level 1: the first pollen ----

void Step_L1Collect::Subscribe(TutorialV2Manager& manager) {
    Listen(manager, PollenCollected, [this, &manager](const std::any&) { DoneIfActive(manager); });
}

// The step makes its own pollen to collect. Without a battle nothing is shown and the step keeps
// waiting for PollenCollected.
void Step_L1Collect::OnEnter(TutorialV2Manager& manager) {
    TutorialBattleHost* battle = manager.Battle();
    if (!battle) return;
    Node* pollen = battle->DropPollenWithPosition();
    if (!pollen) {
        base::LogWarning("[TutorialV2] {}: no pollen dropped (no tower placed); completing the tutorial set early",
                         Name());
        // With no pollen the event that ends this step might never come, so the whole set is
        // completed rather than leaving the player stuck.
        return manager.CompleteActiveSetAndContinue();
    }
    // Left alone, a pick-up blows away after a while, and the finger would point at nothing with the waves held.
    battle->KeepPollenUntilCollected(pollen);
    // The finger waits until the pollen has landed. The player may collect it or leave the battle
    // within those 2.1 seconds, hence the new checks inside, and the position is read only then.
    manager.After(code, pollenFallDelay, [this, &manager] {
        TutorialBattleHost* battle = manager.Battle();
        if (!battle || !manager.IsStepActive(code)) return;
        if (const auto at = battle->TryGetPollenPosition()) manager.ShowFingerAtWorld(code, *at);
    });
}

// ---- Level 2: the pollenizer behind the Caterpillar ----

bool Step_L2PollenizerHighlight::IsPollenizerTower(TowerTypeAnimationEspecial kind) {
    return IsPollenizer(kind);
}

// SelectedFlag records that a pollenizer is in hand. Picking one up sets it and moves the finger
// to the garden; returning it clears it and points at the icon again. Other towers raise the same
// return event, so the kind is checked each time.
void Step_L2PollenizerHighlight::Subscribe(TutorialV2Manager& manager) {
    Listen(manager, PollenizerSelected, [this, &manager](const std::any& payload) {
        const auto kind = KindOf(payload);
        if (!kind || !IsPollenizerTower(*kind) || !manager.IsStepActive(code)) return;
        manager.SetStepFlag(code, SelectedFlag);
        manager.HideHighlight();
        ShowDeployHint(manager);
    });
    Listen(manager, TowerReturnedFromDeploy, [this, &manager](const std::any& payload) {
        const auto kind = KindOf(payload);
        if (!kind || !IsPollenizerTower(*kind) || !manager.IsStepActive(code)) return;
        // A return without an earlier selection in this step changes nothing.
        if (!manager.HasStepFlag(code, SelectedFlag)) return;
        manager.ClearStepFlag(code, SelectedFlag);
        manager.HideFinger();
        PointAtIcon(manager);
    });
    Listen(manager, PollenizerDeployed, [this, &manager](const std::any& payload) {
        const auto kind = KindOf(payload);
        if (kind && IsPollenizerTower(*kind)) DoneIfActive(manager);
    });
}

void Step_L2PollenizerHighlight::OnEnter(TutorialV2Manager& manager) {
    manager.After(code, kIconDelaySeconds, [this, &manager] { PointAtIcon(manager); });
}

// The finger carries the pollenizer from its icon onto a free tile behind the Caterpillar, which glows.
void Step_L2PollenizerHighlight::PointAtIcon(TutorialV2Manager& manager) {
    // This runs after a delay, so another manager may have taken over or the player may already
    // hold the pollenizer. In that case the icon hint would replace the deploy hint.
    if (TutorialV2Manager::Instance() != &manager || !manager.IsStepActive(code) ||
        manager.HasStepFlag(code, SelectedFlag)) {
        return;
    }
    TutorialBattleHost* battle = manager.Battle();
    if (!battle) return;
    // The layout is rebuilt before the icons are looked up, so that the drag starts from their
    // current places.
    battle->RebuildTopBarLayout();
    for (const Kind kind : kPollenizerOrder) {
        int slot = -1;
        if (Node* icon = battle->GetTowerUIPosition(kind, &slot)) {
            // The first slot has its own height: with the default fields, slot 0 gives the offset
            // (110, -35) and the others give (110, 0).
            return manager.ShowDragToCell(code, icon, DeployCell(manager),
                                          {pointerX, slot == 0 ? firstSlotPointerY : otherSlotPointerY});
        }
    }
    base::LogWarning("[TutorialV2][L2] Pollenizer target not found in top UI.");
}

void Step_L2PollenizerHighlight::ShowDeployHint(TutorialV2Manager& manager) {
    manager.ShowFingerAtWorld(code, DeployCell(manager));
}

// Worked out again for each hint, so a cell that has been filled since the last one is not
// offered. Without a battle, or with no free cell, the answer is deployGroundWorldPos.
Vec2 Step_L2PollenizerHighlight::DeployCell(TutorialV2Manager& manager) const {
    TutorialBattleHost* battle = manager.Battle();
    if (!battle) return deployGroundWorldPos;
    std::optional<TutorialGridCell> caterpillar;
    if (const auto at = battle->TryGetTowerPositionByType(Kind::Caterpillar)) {
        // World positions are rounded to whole cells, so a Caterpillar at (2.98, 2.01) counts as
        // standing in cell (3, 2). If there is none, the resolver gets an empty optional.
        caterpillar = TutorialGridCell{base::RoundHalfEven(at->x), base::RoundHalfEven(at->y)};
    }
    TutorialGridCell cell;
    // The cast cuts off fractions instead of rounding, so content should give whole numbers: (0,
    // 2) stays as it is, but 1.9 would become 1.
    const TutorialGridCell preferred{static_cast<int>(preferredDeployCell.x), static_cast<int>(preferredDeployCell.y)};
    if (TutorialL2DeployAnchor::TryResolveDeployCell(
            preferred, caterpillar, [battle](int x, int y) { return battle->IsTowerCellFree(x, y); }, cell)) {
        return {static_cast<float>(cell.X), static_cast<float>(cell.Y)};
    }
    base::LogWarning("[TutorialV2][L2] No free deploy cell behind the Caterpillar; falling back to ({}, {}).",
                     deployGroundWorldPos.x, deployGroundWorldPos.y);
    return deployGroundWorldPos;
}

// ---- Level 11: the Phorid fly and the hive ----

void Step_L11DrillphorIcon::Subscribe(TutorialV2Manager& manager) {
    Listen(manager, PhoridSelected, [this, &manager](const std::any&) { DoneIfActive(manager); });
}

// The step ends on PhoridSelected, even if no icon was found to ring.
void Step_L11DrillphorIcon::OnEnter(TutorialV2Manager& manager) {
    manager.After(code, kIconDelaySeconds, [this, &manager] {
        TutorialBattleHost* battle = manager.Battle();
        if (!manager.IsStepActive(code) || !battle) return;
        if (Node* icon = battle->GetTowerUIPosition(Kind::PhoridFly, nullptr)) {
            manager.ShowHighlightAtTarget(code, icon, {});
        } else {
            base::LogWarning("[TutorialV2][L11] Phorid tower icon not found in top UI.");
        }
    });
}

void Step_L11HiveHighlight::Subscribe(TutorialV2Manager& manager) {
    Listen(manager, PhoridDeployed, [this, &manager](const std::any&) { DoneIfActive(manager); });
    // A miss takes the step back only if the item is recharging; otherwise the finger stays on the
    // hive for another try.
    Listen(manager, PhoridMissed, [this, &manager](const std::any&) {
        TutorialBattleHost* battle = manager.Battle();
        if (battle && battle->IsTowerItemRecharging(Kind::PhoridFly)) GiveBack(manager);  // the drop was paid for
    });
    Listen(manager, TowerReturnedFromDeploy, [this, &manager](const std::any& payload) {
        // An empty optional never equals a kind, so a payload without one is ignored here.
        if (KindOf(payload) == Kind::PhoridFly) GiveBack(manager);
    });
}

void Step_L11HiveHighlight::OnEnter(TutorialV2Manager& manager) {
    if (manager.Battle()) manager.ShowFingerAtWorld(code, hiveAnchor);
}

// Undoes a Phorid fly that did not reach the hive and goes back to the icon step, so that the
// player can pick it up again. The active check comes first, so a late event refunds nothing.
void Step_L11HiveHighlight::GiveBack(TutorialV2Manager& manager) {
    TutorialBattleHost* battle = manager.Battle();
    if (!battle || !manager.IsStepActive(code)) return;
    // A released item that cost 50 gives 50 pollen back. No cost, or a cost of 0, adds nothing,
    // but the rewind below still happens.
    if (const auto cost = battle->TryReleaseTowerItem(Kind::PhoridFly); cost && *cost > 0) battle->AddPollen(*cost);
    manager.RewindActiveStepTo(ETutorialV2Code::L11_DRILLPHOR_ICON);
}

}  // namespace game
