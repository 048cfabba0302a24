/*
 * Teaches the power-ups one move at a time, both in the loadout and in the battle. Steps are built
 * by registered name, and their fields are read from content. Subscribe ties a step to the event
 * that completes it, while OnEnter shows the ring, finger or badge, or starts polling the battle.
 * Much of that happens in delayed callbacks, so they check that the step is still active before
 * they act. When a power-up comes back unused, the targeting steps rewind to the step that points
 * at its icon.
 */
#include "tutorials/battle/steps/power_up_steps.h"

#include <algorithm>

#include "base/log.h"
#include "core/tutorials/battle/tutorial_v2_manager.h"
#include "core/tutorials/tutorial_track.h"
#include "engine/preferences/preferences.h"
#include "engine/render/camera.h"
#include "engine/time/clock.h"
#include "engine/widgets/popup.h"
#include "telemetry/analytics_manager.h"

namespace game {
namespace {

using enum TutorialEventType;
using enum ETutorialV2Code;

constexpr float kIconDelaySeconds = 0.05f;
constexpr float kSkillTreeDelaySeconds = 0.75f;
constexpr float kUpgradeDelaySeconds = 0.5f;
// Floor for the poll interval: content that asks for 0 or less still waits 0.05 seconds between
// two checks.
constexpr float kMinPollSeconds = 0.05f;
// Added to lastColumn to get the furthest x that counts. With the default 8 the limit is 8.5, so a
// pest at 8.5 is pointed at and one at 8.6 is not yet.
constexpr float kHalfCell = 0.5f;

// Builds a step whose constructor needs fixed arguments. They are template parameters, so each
// combination becomes a plain function whose address the registry can take. Read runs after
// construction, on a step that already holds its defaults.
template <class Step, auto... Arguments>
std::unique_ptr<TutorialV2BaseStep> Make(const base::Json& json) {
    auto step = std::make_unique<Step>(Arguments...);
    step->Read(json);
    return step;
}

// Runs during static initialisation. The && chain stops at the first Register that answers false,
// and the names after it are then not registered. One class can serve several names: the arguments
// choose the power-up and its slot (0 or 1), the part of the skill tree, or whether used medicine
// closes the set.
[[maybe_unused]] const bool kRegistered =
    TutorialStepKinds::Register("Step_L6UnlockPowerUp", &TutorialStepKinds::MakeStep<Step_L6UnlockPowerUp>) &&
    TutorialStepKinds::Register("Step_L6GameplayStart", &Make<Step_GameplayStartPoll, true>) &&
    TutorialStepKinds::Register("Step_L7GameplayStart", &Make<Step_GameplayStartPoll, false>) &&
    TutorialStepKinds::Register("Step_L6MedicineHighlight",
                                &Make<Step_PowerUpHighlight, BrekPowerUp::Type::Ultimate, 0>) &&
    TutorialStepKinds::Register("Step_L7PoppingSeedHighlight",
                                &Make<Step_PowerUpHighlight, BrekPowerUp::Type::PoppingSeed, 1>) &&
    TutorialStepKinds::Register("Step_L6TowerHighlight", &TutorialStepKinds::MakeStep<Step_L6TowerHighlight>) &&
    TutorialStepKinds::Register("Step_L7EnemyTarget", &TutorialStepKinds::MakeStep<Step_L7EnemyTarget>) &&
    TutorialStepKinds::Register("Step_L7SkillTree", &Make<Step_SkillTree, Step_SkillTree::Part::OpenTree>) &&
    TutorialStepKinds::Register("Step_L7UpgradeButton", &Make<Step_SkillTree, Step_SkillTree::Part::Upgrade>) &&
    TutorialStepKinds::Register("Step_L7BackButton", &Make<Step_SkillTree, Step_SkillTree::Part::Back>);

// The pointer form of any_cast gives null instead of throwing when the payload is empty or of
// another type. The result is then nullopt, which equals no power-up type, so such a payload never
// causes a rewind.
std::optional<BrekPowerUp::Type> PowerUpOf(const std::any& payload) {
    const auto* type = std::any_cast<BrekPowerUp::Type>(&payload);
    return type ? std::optional(*type) : std::nullopt;
}

}  // namespace

bool TutorialV2L6Guards::AlreadyUsedMedicine() {
    try {
        return TutorialTrack::Has(TutorialTrackKeys::L6MedicineUsed);
    } catch (const std::exception& error) {
        // Reporting is optional: without an analytics manager the failure still ends in the answer
        // below.
        if (auto* analytics = BrekAnalyticsManager::Instance()) {
            analytics->LogCustomCrashlytics("TutorialV2/L6/AlreadyUsedMedicine", error);
        }
        return false;
    }
}

// No tutorial manager or no battle counts as no enemies, so a poll simply goes on waiting.
bool TutorialV2L6Guards::HasActiveEnemies() {
    const auto* tutorials = TutorialV2Manager::Instance();
    const TutorialBattleHost* battle = tutorials ? tutorials->Battle() : nullptr;
    return battle && battle->HasActiveEnemies();
}

// ---- Level 6: the badge of the first power-up ----

void Step_L6UnlockPowerUp::OnEnter(TutorialV2Manager& manager) {
    // The popup is looked up inside the callback because the loadout may open or close during the
    // delay.
    manager.After(code, showDelay, [this, &manager] {
        if (!manager.IsStepActive(code)) return;
        TutorialLoadoutHost* popup = manager.IsInSelectTower() ? manager.SelectTowerPopup() : nullptr;
        // The badge has flown before: just give the Play button back and finish the step.
        if (engine::Preferences::GetInt(KEY_IS_PLAY_ANIM_UNLOCK_POWER_UP) != 0) {
            if (popup) popup->EnablePlayButtonForTutorial();
            return Done(manager);
        }
        // Written before it flies, so a badge cut short by leaving the loadout does not fly again.
        engine::Preferences::SetInt(KEY_IS_PLAY_ANIM_UNLOCK_POWER_UP, 1);
        engine::Preferences::Save();
        // Outside the loadout there is no target to ask for, so the badge gets the zero position.
        const Vec2 target = popup ? popup->GetUnlockPowerUpTargetPosition() : Vec2{};
        // The loadout is checked again because it may have closed during the flight. The Play
        // button comes back even if the step has been left meanwhile; only Done depends on the
        // step still being active.
        manager.ShowUnlockPowerUp(target, [this, &manager] {
            if (manager.IsInSelectTower()) manager.SelectTowerPopup()->EnablePlayButtonForTutorial();
            if (manager.IsStepActive(code)) Done(manager);
        });
    });
}

// ---- Levels 6 and 7: the first pest has been about for a while ----

void Step_GameplayStartPoll::OnEnter(TutorialV2Manager& manager) {
    if (TutorialBattleHost* battle = manager.Battle(); battle && battle->HasWaveManager()) {
        battle->StartWaveManager(true);  // the waves alone: these levels drop no sky pollen
    }
    // Each entry makes a fresh, empty sighting that the polls hand on to each other, so entering
    // the step again starts the wait from nothing.
    Check(manager, std::make_shared<std::optional<double>>());
}

// One poll, which schedules the next until the step ends. The manager is compared with the current
// instance before it is used, so a poll that outlives its manager stops there.
void Step_GameplayStartPoll::Check(TutorialV2Manager& manager, std::shared_ptr<std::optional<double>> firstSighting) {
    if (TutorialV2Manager::Instance() != &manager || !manager.IsStepActive(code)) return;
    if (_closesWhenMedicineUsed && TutorialV2L6Guards::AlreadyUsedMedicine()) {
        return manager.CompleteActiveSetAndContinue();
    }
    // The first sighting is kept even if the pests vanish, but a pest must be active at the poll
    // that finishes the step. With a delay of 5 and a pest first seen at 10.0, the step ends at
    // the first poll from 15.0 on that finds one. A negative delay counts as 0 and finishes at the
    // first sighting.
    if (TutorialV2L6Guards::HasActiveEnemies()) {
        const double now = engine::RealTime();
        if (!*firstSighting) *firstSighting = now;
        if (now - **firstSighting >= std::max(0.0f, enemyGuideDelay)) return Done(manager);
    }
    manager.After(code, std::max(kMinPollSeconds, pollInterval),
                  [this, &manager, firstSighting] { Check(manager, firstSighting); });
}

// ---- Levels 6 and 7: the power-up's icon ----

void Step_PowerUpHighlight::Subscribe(TutorialV2Manager& manager) {
    // The payload is not looked at: selecting whichever power-up completes the step.
    Listen(manager, PowerUpSelected, [this, &manager](const std::any&) { DoneIfActive(manager); });
}

void Step_PowerUpHighlight::OnEnter(TutorialV2Manager& manager) {
    manager.After(code, kIconDelaySeconds, [this, &manager] {
        if (!manager.IsStepActive(code)) return;
        TutorialBattleHost* battle = manager.Battle();
        if (battle && battle->HasTopBar() && battle->IsPowerUpSelected(_type)) return Done(manager);  // one move ahead
        // Without a battle or an icon only a warning is logged. The step stays active and still
        // completes when a power-up is selected.
        if (Node* icon = battle ? battle->GetPowerUpsUIPosition(_slot) : nullptr) {
            return manager.ShowHighlightAtTarget(code, icon, {});
        }
        if (_type == BrekPowerUp::Type::Ultimate) {
            base::LogWarning("[TutorialV2][L6] medicine power-up icon not found in top UI.");
        } else {
            base::LogWarning("[TutorialV2][L7] popping-seed power-up icon not found in top UI.");
        }
    });
}

// ---- Level 6: the tower to heal ----

void Step_L6TowerHighlight::Subscribe(TutorialV2Manager& manager) {
    Listen(manager, PowerUpUsedOnTower, [this, &manager](const std::any&) { DoneIfActive(manager); });
    // The medicine came back, so there is nothing in hand to use on a tower and the player must
    // pick it again. Other power-ups coming back leave the step alone.
    Listen(manager, PowerUpReturned, [this, &manager](const std::any& payload) {
        if (PowerUpOf(payload) == BrekPowerUp::Type::Ultimate && manager.IsStepActive(code)) {
            manager.RewindActiveStepTo(L6_MEDICINE_HIGHLIGHT);
        }
    });
}

void Step_L6TowerHighlight::OnEnter(TutorialV2Manager& manager) {
    TutorialBattleHost* battle = manager.Battle();
    if (!battle) return;
    std::optional<Vec2> point;
    // The slot from content comes first; if it holds no tower, the first placed tower stands in
    // for it.
    if (Node* tower = battle->TryGetTowerTransformByIndex(towerSlotIndex)) point = tower->LocalPosition();
    if (!point) point = battle->TryGetFirstTowerPosition();
    // With no tower on the lawn the medicine has no target, so the step could wait forever; the
    // whole set is closed instead.
    if (!point) {
        base::LogWarning("[TutorialV2] {}: no tower is placed; completing the tutorial set early", Name());
        return manager.CompleteActiveSetAndContinue();
    }
    manager.ShowFingerAtWorld(code, *point);
}

// ---- Level 7: where to throw the seed ----

void Step_L7EnemyTarget::Subscribe(TutorialV2Manager& manager) {
    Listen(manager, PowerUpUsedOnEnemy, [this, &manager](const std::any&) { DoneIfActive(manager); });
    Listen(manager, PowerUpReturned, [this, &manager](const std::any& payload) {
        if (PowerUpOf(payload) == BrekPowerUp::Type::PoppingSeed && manager.IsStepActive(code)) {
            manager.RewindActiveStepTo(L7_POPPING_SEED_HIGHLIGHT);
        }
    });
}

// The finger goes with the pest as it walks on the lawn, where the seed can land. A seed thrown at an empty tile is
// spent on nothing: while no pest is there (a tower got it first, or the next one is still coming in), the finger waits
// for one.
void Step_L7EnemyTarget::OnEnter(TutorialV2Manager& manager) {
    if (!manager.Battle()) return;
    manager.ShowFingerFollowing(code, [this, &manager]() -> std::optional<Vec2> {
        // The manager is compared before it is used, since this function is kept and called after
        // OnEnter has returned. No battle gives no position.
        const TutorialBattleHost* battle = TutorialV2Manager::Instance() == &manager ? manager.Battle() : nullptr;
        // Only one on the lawn: one still coming in may be nearer the anchor while another is already in reach.
        return battle ? battle->NearestEnemyPosition(enemyAnchor, lastColumn + kHalfCell) : std::nullopt;
    });
}

// ---- Level 7: the power-up skill tree ----

void Step_SkillTree::Subscribe(TutorialV2Manager& manager) {
    // Indexed by the value of Part, so the order must match the enum: OpenTree is 0, Upgrade 1 and
    // Back 2. A new part needs its event at the same place.
    static constexpr TutorialEventType kEvents[] = {SkillTreeOpened, SkillTreeUpgraded, SkillTreeBack};
    Listen(manager, kEvents[static_cast<int>(_part)], [this, &manager](const std::any&) { DoneIfActive(manager); });
}

void Step_SkillTree::OnEnter(TutorialV2Manager& manager) {
    const float delay = _part == Part::Upgrade ? kUpgradeDelaySeconds : kSkillTreeDelaySeconds;
    manager.After(code, delay, [this, &manager] {
        if (!manager.IsStepActive(code)) return;
        switch (_part) {
            case Part::OpenTree:
                if (!manager.IsInSelectTower()) return;
                // The tab is switched before the target is asked for, so that the ring is placed
                // with that tab open.
                manager.SelectTowerPopup()->SendSignalOpenTabView(1);
                return manager.ShowHighlightAtTarget(code, manager.SelectTowerPopup()->GetPowerUpSkillTreePosition(),
                                                     {});
            case Part::Upgrade:
                if (manager.PowerUpSkillTreeView())
                    manager.ShowHighlightAtTarget(code, manager.GetTarget("L7_UPGRADE_BTN"), fingerOffset);
                return;
            case Part::Back: {
                // The upgrade button shows while the chosen point can still be bought.
                const Node* upgrade = manager.GetTarget("L7_UPGRADE_BTN");
                // Back is pointed at only while the tree is open and its upgrade button is active.
                // If the view is closed, or the button is missing or hidden, the step ends at
                // once.
                if (!manager.PowerUpSkillTreeView() || !upgrade || !upgrade->IsActiveSelf()) return Done(manager);
                return manager.ShowHighlightAtTarget(code, "L7_BACK_BTN");
            }
        }
    });
}

}  // namespace game
