/*
 * Drives the simple tutorial steps from one table instead of a class for each. A row names the
 * step, the event that completes it, its target and the actions to run on entry and exit. At
 * static initialization every row is registered with a factory that builds a Step_Plain for it and
 * reads the content JSON. Subscribe, OnEnter and OnExit then only look at the row's event and
 * action bits.
 */
#include "tutorials/battle/steps/plain_steps.h"

#include "core/saved_values.h"
#include "core/tutorials/battle/tutorial_v2_manager.h"
#include "engine/time/clock.h"

namespace game {
namespace {

using enum TutorialEventType;
using A = PlainStepKind::Action;

// Actions are bits, so a row can combine several; OnEnter runs them in its own order, whatever the
// order in the row.
constexpr unsigned kWaves = A::StartWaves | A::ShowX2;

// clang-format off
constexpr PlainStepKind kKinds[] = {
    {"Step_L1SelectTower", TowerSelected, "L1_SELECT_TOWER", A::Ring},
    {"Step_L1PlayButton", PlayClicked, "L1_PLAY_BUTTON", A::Ring},
    {"Step_L2PlayButton", PlayClicked, "L2_PLAY_BUTTON", A::Ring},
    {"Step_L3PlayButton", PlayClicked, "L3_PLAY_BUTTON", A::Ring},
    {"Step_L4PlayButton", PlayClicked, "L4_PLAY_BUTTON", A::Ring},
    {"Step_L5PlayButton", PlayClicked, "L5_PLAY_BUTTON", A::Ring},
    {"Step_L6PlayButton", PlayClicked, "L6_PLAY_BUTTON", A::Ring},
    {"Step_L7PlayButton", PlayClicked, "L7_PLAY_BUTTON", A::BlockAllButBackPlay | A::Ring, 0, {120, 45}},
    {"Step_L11PlayButton", PlayClicked, "L11_PLAY_BUTTON", A::Ring},
    {"Step_L2UpgradeButton", TowerUpgraded, "L2_UPGRADE_BUTTON", A::OnlyInLoadout | A::BlockSkillTree | A::Ring, A::Unblock},
    {"Step_L3BoostButton", TowerBoosted, "L3_BOOST_BUTTON", A::OnlyInLoadout | A::BlockSkillTree | A::Ring, A::Unblock},
    {"Step_L13OpenPowerUpTab", None, "L13_BLOCK_TOWER_BOX", A::OpenPowerUpTab | A::Ring},
    {"Step_L13UnblockButtons", None, "", A::Unblock},
    {"Step_L27UnblockButtons", None, "", A::Unblock},
    {"Step_L30UnblockButtons", None, "", A::Unblock},
    {"Step_L4TypesTable", None, "", A::HelpPanel, A::HelpPanel},
    {"Step_L1Defend", None, "", A::StartWaves},
    // The removal tool is locked during a lesson, so this one is tapped away in content; the event still ends it.
    {"Step_L3Adapt", TowerDestroyed, "", A::StartWaves},
    {"Step_L11DeploySuccess", None, "", A::StartWaves},
    {"Step_L2WaveStart", None, "", kWaves},
    {"Step_L4WaveStart", None, "", kWaves},
    {"Step_L5WaveStart", None, "", kWaves},
    {"Step_L13WaveStart", None, "", kWaves},
    {"Step_L27WaveStart", None, "", kWaves},
    {"Step_L30WaveStart", None, "", kWaves},
    {"Step_L6WaveStart", None, "", A::ShowX2},  // their waves were started by an earlier step
    {"Step_L11WaveStart", None, "", A::ShowX2},
    {"Step_L1Complete", None, "", A::ShowX2},
    {"Step_L3Complete", None, "", A::ShowX2},
    {"Step_L7ResumeWave", None, "", A::RestoreSpeed | A::ShowX2},
};
// clang-format on

template <size_t Index>
std::unique_ptr<TutorialV2BaseStep> MakeKind(const base::Json& json) {
    // The step keeps pointing at its row, which works because the table lives as long as the
    // program. Content is read after construction, so it comes on top of what the row set.
    auto step = std::make_unique<Step_Plain>(kKinds[Index]);
    step->Read(json);
    return step;
}

// Each row gets its own MakeKind instance, because a plain function pointer cannot carry the row's
// index.
template <size_t... Indices>
bool RegisterAll(std::index_sequence<Indices...>) {
    return (TutorialStepKinds::Register(kKinds[Indices].name, &MakeKind<Indices>) && ...);
}

// Exists only for its initializer, which registers the rows before any step is looked up at run
// time.
[[maybe_unused]] const bool kRegistered = RegisterAll(std::make_index_sequence<std::size(kKinds)>());

}  // namespace

void Step_Plain::Subscribe(TutorialV2Manager& manager) {
    // Such a step has no event of its own and must be ended from elsewhere, such as by a tap.
    if (_kind->completesOn == None) return;
    Listen(manager, _kind->completesOn, [this, &manager](const std::any&) { DoneIfActive(manager); });
}

void Step_Plain::OnEnter(TutorialV2Manager& manager) {
    const unsigned does = _kind->onEnter;
    // Null outside tower selection, which skips the popup's actions while the rest still run.
    TutorialLoadoutHost* popup = manager.IsInSelectTower() ? manager.SelectTowerPopup() : nullptr;
    TutorialBattleHost* battle = manager.Battle();
    // Leaves before the ring too, so Step_L2UpgradeButton shows nothing outside tower selection.
    if ((does & A::OnlyInLoadout) && !popup) return;  // it still waits for its event
    if (popup && (does & A::BlockSkillTree)) popup->BlockedSkillTreeButton();
    if (popup && (does & A::BlockAllButBackPlay)) popup->BlockAllButtonsExpectBackPlay();
    if (popup && (does & A::OpenPowerUpTab)) popup->SendSignalOpenTabView(1);
    if (popup && (does & A::Unblock)) popup->UnblockedAllButtons();
    if (does & A::Ring) {
        const bool offset = fingerOffset.x != 0 || fingerOffset.y != 0;
        // An offset, such as the (120, 45) of Step_L7PlayButton, needs the call that takes the
        // target node. Without one the key is enough, and an empty key draws no ring.
        if (offset) {
            manager.ShowHighlightAtTarget(code, manager.GetTarget(targetKey), fingerOffset);
        } else if (!targetKey.empty()) {
            manager.ShowHighlightAtTarget(code, targetKey);
        }
    }
    if (does & A::HelpPanel) manager.ShowHelpDamageArmor(true);
    if (battle && (does & A::StartWaves)) battle->StartWave();
    // Goes back to the game speed that BrekUtils holds, which need not be 1.
    if (does & A::RestoreSpeed) engine::SetTimeScale(BrekUtils::GetGameSpeed());
    if (battle && (does & A::ShowX2)) battle->SetActiveButtonX2SpeedAfterTutorial();
}

// Takes back what entry put up: Step_L2UpgradeButton frees the buttons it blocked, and
// Step_L4TypesTable closes its help panel. The popup is asked for again, as the player may have
// left tower selection since entry.
void Step_Plain::OnExit(TutorialV2Manager& manager) {
    if ((_kind->onExit & A::Unblock) && manager.IsInSelectTower()) manager.SelectTowerPopup()->UnblockedAllButtons();
    if (_kind->onExit & A::HelpPanel) manager.ShowHelpDamageArmor(false);
}

}  // namespace game
