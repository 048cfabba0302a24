/*
 * Fits the loadout to the tutorial of the level being played: it decides whether the player owns
 * the towers that the lesson needs, preselects cards, registers the nodes that steps point at, and
 * covers the screen according to the active step. PrepareLevel belongs before any card is
 * selected, and BeginLevel after the cards exist, since it registers some of them as targets. From
 * then on the tutorial manager works through the host methods, and the end of the level's tutorial
 * lifts the covers.
 */
#include "battle/prep_results/loadout/loadout_tutorial.h"

#include "base/log.h"
#include "base/progress_log.h"
#include "base/strings.h"
#include "battle/prep_results/loadout/loadout_level.h"
#include "battle/prep_results/loadout/loadout_play.h"
#include "battle/prep_results/loadout/loadout_tabs.h"
#include "battle/prep_results/loadout/popup_select_tower_power_up.h"
#include "battle/prep_results/loadout/power_ups/loadout_power_ups.h"
#include "battle/prep_results/loadout/power_ups/power_up_info_view.h"
#include "battle/prep_results/loadout/towers/loadout_towers.h"
#include "battle/prep_results/loadout/towers/tower_info_view.h"
#include "core/player/data_manager.h"
#include "core/tutorials/battle/tutorial_v2_manager.h"
#include "core/tutorials/logic/tutorial_required_towers.h"
#include "engine/scene/register.h"
#include "engine/widgets/button.h"
#include "progression/widgets/owned_tower_comp.h"

namespace game {
namespace {

using enum ETutorialV2Code;
using enum ETutorialLevel;

// The steps during which Play may be pressed; any other active step blocks it in
// IsPlayBlockedByTutorialStep.
constexpr ETutorialV2Code PlayButtonStepCodes[] = {L1_PLAY_BUTTON, L2_PLAY_BUTTON, L3_PLAY_BUTTON, L4_INTRO,
                                                   L5_INTRO,       L6_INTRO,       L7_PLAY_BUTTON, L11_INTRO};
// Each number becomes a target name, so 4 gives "L4_PLAY_BUTTON"; all of them lead to the same
// button.
constexpr int kLevelsThatPointAtPlay[] = {1, 2, 3, 4, 5, 6, 7, 11};

// The level number is cast straight to the enum, so the enumerators' values have to equal the
// level numbers.
ETutorialLevel Lesson() {
    return static_cast<ETutorialLevel>(LevelBeingPlayed());
}

bool IsLessonPending(ETutorialLevel lesson) {
    return Lesson() == lesson && IsTutorialPending(LevelBeingPlayed());
}

// The manager must exist, as it is dereferenced without a test; PrepareLevel checks that first.
// When the gameplay tutorial is not shown, the answer is true whatever the player owns.
bool OwnsRequiredTutorialTowers(int level) {
    if (!TutorialV2Manager::Instance()->IsShowGamePlayTutorial()) return true;
    const std::vector<std::string> missing = TutorialRequiredTowers::MissingCodes(level, GetOwnedTowerCodes());
    if (missing.empty()) return true;
    base::WriteLog(level == 1 ? base::LogLevel::Error : base::LogLevel::Warning,
                   fmt::format("[SelectTower] Tutorial level {} skipped, required tower(s) not owned: {}", level,
                               base::Join(missing, ", ")));
    return false;
}

}  // namespace

bool IsLevelBeingTaught() {
    const int level = LevelBeingPlayed();
    return IsTutorialPending(level) && TutorialV2Manager::Instance()->CheckLevelTutorialExists(level);
}

// NONE stands both for a missing manager and for no active step, and neither blocks Play. L4_INTRO
// is in the list and leaves Play free, while L1_SELECT_TOWER is not and blocks it.
bool IsPlayBlockedByTutorialStep() {
    const auto* tutorials = TutorialV2Manager::Instance();
    const ETutorialV2Code step = tutorials ? tutorials->ActiveCode() : NONE;
    return step != NONE && std::ranges::count(PlayButtonStepCodes, step) == 0;
}

// SetupOwnedPowerUp asks this when a quantity is below 1, and then gives the power-up one use for
// the lesson.
bool HasTutorialFreeUse(const BrekPowerUp& powerUp) {
    return (powerUp.type == BrekPowerUp::Type::Ultimate && IsLessonPending(L6)) ||
           (powerUp.type == BrekPowerUp::Type::PoppingSeed && IsLessonPending(L7));
}

REGISTER_COMPONENT(LoadoutTutorial);

void LoadoutTutorial::PrepareLevel() {
    if (auto* tutorials = TutorialV2Manager::Instance()) {
        tutorials->PrepareLevel(LevelBeingPlayed(), OwnsRequiredTutorialTowers(LevelBeingPlayed()));
    }
}

void LoadoutTutorial::SelectRequiredTowers() {
    const int level = LevelBeingPlayed();
    const auto& towers = *Get<LoadoutTowers>();
    const auto [indices, missing] = TutorialRequiredTowers::ResolveIndices(level, towers.CardCodes());
    // One missing tower is enough to give the lesson up: the manager is prepared again with false,
    // and the first card is selected the ordinary way instead of the lesson's set.
    if (!missing.empty() || indices.empty()) {
        base::LogWarning("[SelectTower] Tutorial level {}: required tower(s) not owned: {}", level,
                         base::Join(missing, ", "));
        TutorialV2Manager::Instance()->PrepareLevel(level, false);
        return towers.Card(0).DefaultSelected();
    }
    for (const int index : indices) towers.Card(index).DefaultSelectedTutorial();
    // The lessons on levelling and boosting are about the first tower.
    if (Lesson() <= L4) towers.Card(indices.front()).DefaultSelectedTutorial();
}

std::vector<int> LoadoutTutorial::PreparePowerUpLesson() {
    // Sets the cover both ways, so a level other than these two also clears one left on before.
    SetBlockedPowerUIForTutorial(IsLessonPending(L6) || IsLessonPending(L7));
    // These are card indices, which DefaultChoice puts ahead of the usual picks. Level 6 forces no
    // card, although its cover is on.
    if (IsLessonPending(L7)) return {0, 1};
    if (IsLessonPending(L11)) return {0, 1, 2};
    return {};
}

bool LoadoutTutorial::TeachesMedicineSkillTree() const {
    return IsLessonPending(L7);
}

void LoadoutTutorial::BeginLevel() {
    _blockTowerUIForGamePlay->SetActive(IsTowerlessLevel());
    if (auto* tutorials = TutorialV2Manager::Instance()) {
        tutorials->SetSelectTowerPopup(this, this);
        // The event carries the number of the level that finished, so one for another level must
        // not lift the covers here.
        tutorials->LevelTutorialFinished.Subscribe(this, [this](int level) {
            if (level == LevelBeingPlayed()) UnblockedAllButtons();
        });
        // Targets are registered before BeginLevel, so that its first step can find what it points
        // at. ApplyGating comes last because it reads the active step.
        RegisterTargets();
        tutorials->BeginLevel(LevelBeingPlayed());
    }
    ApplyGating();
}

// All the conditions must hold: a replayed level, one without preselected towers, or one whose
// tutorial is done leaves the row free.
bool LoadoutTutorial::IsTutorialTowerRowLocked() const {
    const auto* tutorials = TutorialV2Manager::Instance();
    const int level = LevelBeingPlayed();
    return tutorials && !BrekDataManager::IsReplayOldLevel() && TutorialRequiredTowers::IsPreselectLevel(level) &&
           tutorials->CheckLevelTutorialExists(level) && !tutorials->IsDoneTutorialByLevel(level);
}

// One cover serves two reasons, so both are weighed together; setting it from either alone could
// uncover a row that the other still locks.
void LoadoutTutorial::RefreshTowerRowLock() {
    SetBlockedTowerUIForTutorial(IsTutorialTowerRowLocked() || IsTowerlessLevel());
}

// Only puts the cover on; taking it off is left to RefreshTowerRowLock and UnblockedAllButtons.
void LoadoutTutorial::OnTowerChanged() {
    if (IsTutorialPending() && TutorialV2Manager::Instance()->ShouldBlockSelectTowerScreenAfterTowerChanged()) {
        SetBlockedTowerUIForTutorial(true);
    }
}

void LoadoutTutorial::RegisterL30TutorialTarget() {
    auto* tutorials = TutorialV2Manager::Instance();
    const std::vector<std::string> codes = Get<LoadoutTowers>()->CardCodes();
    const int milkweed = TutorialTowerTargetSelector::FirstMilkweedIndex(codes);
    // Without a milkweed the second card is used. A player with a single other tower gets index 1
    // of a list of size 1, and nothing is registered.
    const int index = milkweed >= 0 ? milkweed : 1;
    if (!tutorials || index >= std::ssize(codes)) return;
    tutorials->RegisterTarget("L30_SECOND_TOWER", Get<LoadoutTowers>()->Card(index).GetNode());
}

void LoadoutTutorial::UnblockedAllButtons() {
    const TowerInfoView& info = *Get<LoadoutTowers>()->towerInfoView;
    for (const auto& button : {info.btnBoost, info.btnUpgrade, info.btnSkillTree}) button->SetEnabled(true);
    ShowOverlays(false);
    // Must follow ShowOverlays(false), which also clears the tower row's cover; the row may still
    // have to stay locked, as on a towerless level.
    RefreshTowerRowLock();
    Get<LoadoutPlay>()->SetPlayEnabled(true);
}

bool LoadoutTutorial::IsOpen() const {
    return GetNode()->IsActive();
}

bool LoadoutTutorial::CanUpgradeLevel() const {
    return Get<LoadoutTowers>()->towerInfoView->CanUpgradeLevel();
}

void LoadoutTutorial::BlockedSkillTreeButton() {
    Get<LoadoutTowers>()->towerInfoView->btnSkillTree->SetEnabled(false);
}

// Only 1 means the power-ups; any other number opens the towers, so the rent tab cannot be reached
// from here.
void LoadoutTutorial::SendSignalOpenTabView(int tab) {
    game::SendSignalOpenTabView(tab == 1 ? LoadoutTab::PowerUps : LoadoutTab::Towers);
}

void LoadoutTutorial::EnablePlayButtonForTutorial() {
    Get<LoadoutPlay>()->SetPlayEnabled(true);
}

Vec2 LoadoutTutorial::GetUnlockPowerUpTargetPosition() const {
    return Get<LoadoutPowerUps>()->GetUnlockPowerUpTargetPosition();
}

// Returns null while there is no info view or it has no skill-tree button, so callers have to test
// the result.
Node* LoadoutTutorial::GetPowerUpSkillTreePosition() const {
    const auto& info = Get<LoadoutPowerUps>()->powerUpInfoView;
    return info && info->btnSkillTree ? info->btnSkillTree->GetNode() : nullptr;
}

void LoadoutTutorial::BlockAllButtonsExpectBackPlay() {
    ShowOverlays(true);
    base::LogProgressAtErrorLevel("Block all buttons expect back play");
}

void LoadoutTutorial::RegisterTargets() {
    auto& tutorials = *TutorialV2Manager::Instance();
    for (const int level : kLevelsThatPointAtPlay) {
        tutorials.RegisterTarget(fmt::format("L{}_PLAY_BUTTON", level), Get<LoadoutPlay>()->btnPlay->GetNode());
    }
    const auto& towers = *Get<LoadoutTowers>();
    const std::vector<int> first = TutorialRequiredTowers::ResolveIndices(1, towers.CardCodes()).indices;
    // When the first level's tower is not among the cards, the step points at the parent of the
    // owned towers' cover instead.
    tutorials.RegisterTarget("L1_SELECT_TOWER", first.empty() ? _blockOwnerTowerUIForTutorial->Parent()
                                                              : towers.Card(first.front()).GetNode());
    tutorials.RegisterTarget("L13_POWERUP_TAB", Get<LoadoutTabs>()->btnTurnOnTabPowerUp.Get());
    tutorials.RegisterTarget("L13_BLOCK_TOWER_BOX", _blockTowerUIForGamePlay.Get());
    tutorials.RegisterTarget("L27_BLOCK_TOWER_BOX", _blockTowerUIForGamePlay.Get());
    RegisterL30TutorialTarget();
}

void LoadoutTutorial::ApplyGating() {
    if (!IsTutorialPending(LevelBeingPlayed())) return UnblockedAllButtons();
    auto& tutorials = *TutorialV2Manager::Instance();
    const ETutorialV2Code step = tutorials.ActiveCode();
    switch (Lesson()) {
        case L1:
            if (step != L1_SELECT_TOWER && step != L1_PLAY_BUTTON) return UnblockedAllButtons();
            // Puts on all seven covers and then lifts one, which leaves the owned towers as the
            // part to tap.
            ShowOverlays(true);
            return _blockOwnerTowerUIForTutorial->SetActive(false);
        // The manager gets the info view before the fall through, so it has it even when no step
        // is active.
        case L7: tutorials.PowerUpInfoView_ = Get<LoadoutPowerUps>()->powerUpInfoView; [[fallthrough]];
        case L2:
        case L3:
            // Levels 2, 3 and 7 are uncovered when no step is active; 13, 27 and 30 join below
            // this test and cover the top either way.
            if (step == NONE) return UnblockedAllButtons();
            [[fallthrough]];
        case L13:
        case L27:
        case L30: return _blockTopUIForTutorial->SetActive(true);
        case L6:
            Get<LoadoutTabs>()->Open(LoadoutTab::PowerUps);
            // Play is set here because the covering below does not touch it. During a step it
            // stays off until EnablePlayButtonForTutorial or UnblockedAllButtons turns it on.
            Get<LoadoutPlay>()->SetPlayEnabled(step == NONE);
            [[fallthrough]];
        case L4:
        case L5:
        case L11: return BlockAllButtonsExpectBackPlay();
    }
    UnblockedAllButtons();
}

// _blockTowerUIForGamePlay is left out on purpose: it depends on the level, not on a lesson, and
// BeginLevel sets it.
void LoadoutTutorial::ShowOverlays(bool shown) {
    for (const Ref<Node>& overlay :
         {_blockTowerUIForTutorial, _blockPowerUpUIForTutorial, _blockPowerUpViewUIForTutorial,
          _blockOwnerTowerUIForTutorial, _blockOwnerPowerUpUIForTutorial, _blockTowerInfoViewUIForTutorial,
          _blockTopUIForTutorial}) {
        overlay->SetActive(shown);
    }
}

}  // namespace game
