#include "tutorials/menu/alchemist_steps.h"

#include "base/log.h"
#include "engine/render/canvas.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "rewards/alchemist/alchemist_pot_row.h"
#include "rewards/alchemist/alchemist_view.h"
#include "tutorials/menu/menu_step_common.h"

namespace game {
namespace {

// How far past the pot's column, as a share of its width, her words may begin: their tail at the side reaches out
// over the gap, and her portrait, beyond their corner, keeps clear of the title ribbon.
constexpr float kWordsPastThePot = 0.35f;

AlchemistView* FindAlchemistView() {
    return engine::FindComponent<AlchemistView>();
}

}  // namespace

// ---- The pot's button ----

void FTMenuAlchemizeItem::Bind(int potIndex, Action guidedTap, Action unavailable, Action shown) {
    _targetPotIndex = potIndex;
    _onGuidedTap = std::move(guidedTap);
    _onUnavailable = std::move(unavailable);
    _onShown = std::move(shown);
}

bool FTMenuAlchemizeItem::Trigger(TutorialMenu& tutorial, int level) {
    if (level != RequiredLevel) return false;
    AlchemistView* view = FindAlchemistView();
    if (!view) return false;
    tutorial.SetActiveData(this);
    _generation = CaptureGeneration();
    _view = Ref(view);
    tutorial.SetUpCanvasForView();
    tutorial.SeatSkipLow();  // the words stand on the shelf, between the title and the top right, below the balances
    tutorial.HideDesc();
    tutorial.HideHighlight();
    if (blockRaycast) {
        tutorial.ClearBlockerListeners();
        tutorial.SetBlockerInteractable(true);
        tutorial.RaiseBlocker(true);
    }
    view->Row().DisableRollRectForTutorial();
    view->Row().ScrollPotIntoViewForTutorial(_targetPotIndex);
    const int generation = _generation;
    WaitCorou(
        tutorial, [view = Ref(view)] { return !view || view->IsDoneIsInit(); },
        [this, &tutorial, generation] {
            if (IsStale(generation)) return;
            After(tutorial, generation, waitTime, [this, &tutorial] {
                if (_view) Show(tutorial, *_view);
            });
        });
    return true;
}

void FTMenuAlchemizeItem::Show(TutorialMenu& tutorial, AlchemistView& view) {
    if (!tutorial.IsTutorialActive()) return CleanUp(tutorial, true);
    const auto& pots = view.ListPotChild();
    AlchemistPotChild* pot =
        _targetPotIndex >= 0 && _targetPotIndex < std::ssize(pots) ? pots[_targetPotIndex].Get() : nullptr;
    engine::Button* button = pot && pot->Status() == requiredStatus ? pot->GetActiveButton() : nullptr;
    if (!button) {
        base::LogWarning("[AlchemistGuide] {}: pot {} does not show {}", name, _targetPotIndex,
                         base::EnumName(requiredStatus));
        CleanUp(tutorial, true);
        if (_onUnavailable) return _onUnavailable();
        return tutorial.ConfirmDone(this);
    }
    SetUpExactClick(tutorial, *button);
    tutorial.ShowDesc(Desc, UseSifu);
    tutorial.FlipDescPanel(FlipPanelDesc);
    // The pots look alike: her words' tail faces the top of the one she speaks of, not the finger below it, which a
    // tail from above would reach across, or onto, the next pot's lid; and no pot stands between them, to seem the
    // one meant.
    const base::Rect column = pot->GetNode()->WorldRect();
    tutorial.BringDescLeftTo(column.max.x + kWordsPastThePot * column.Size().x);
    tutorial.AimDescTailAt({column.Center().x, pot->TopOfJar()});
    tutorial.ShowPointer(button->GetNode());
    if (Node* pointer = tutorial.PointerTransform()) _pointerLift = LiftAbove(*pointer, PointerSortingOrder);
    if (UseHighlight) tutorial.ShowHighlight(button->GetNode());
    if (_onShown) _onShown();
}

// The real button does its own work and the guide hears of it; the blocker still swallows taps elsewhere.
void FTMenuAlchemizeItem::SetUpExactClick(TutorialMenu& tutorial, engine::Button& button) {
    CleanUp(tutorial, false);
    _button = Ref(&button);
    _buttonListener = button.onClick.Subscribe(&tutorial, [this] {
        if (_onGuidedTap && !IsStale(_generation)) _onGuidedTap();
    });
    if (!blockRaycast) return;
    tutorial.RaiseBlocker(true);
    tutorial.ClearBlockerListeners();
    tutorial.SetBlockerInteractable(false);
    _buttonLift = LiftAbove(*button.GetNode(), TargetButtonSortingOrder);
}

FTMenuAlchemizeItem::Lift FTMenuAlchemizeItem::LiftAbove(Node& node, int order) {
    Lift lift;
    engine::Canvas* canvas = node.Get<engine::Canvas>();
    lift.added = canvas == nullptr;
    if (!canvas) canvas = node.Add<engine::Canvas>();
    lift.overrideSorting = canvas->overrideSorting;
    lift.sortingOrder = canvas->sortingOrder;
    lift.sortingLayer = canvas->sortingLayer.Name();
    canvas->overrideSorting = true;
    canvas->sortingLayer = TutorialSortingLayer;
    canvas->sortingOrder = order;
    lift.canvas = Ref(canvas);
    return lift;
}

void FTMenuAlchemizeItem::Restore(Lift& lift) {
    if (lift.canvas) {
        if (lift.added) {
            lift.canvas->DestroyComponent();
        } else {
            lift.canvas->overrideSorting = lift.overrideSorting;
            lift.canvas->sortingOrder = lift.sortingOrder;
            lift.canvas->sortingLayer = lift.sortingLayer;
        }
    }
    lift = {};
}

void FTMenuAlchemizeItem::CleanUp(TutorialMenu& tutorial, bool restoreScrolling) {
    if (restoreScrolling && _view) _view->Row().RestoreRollRectAfterTutorial();
    if (_button && _buttonListener) _button->onClick.UnsubscribeId(*_buttonListener);
    _buttonListener.reset();
    _button = {};
    tutorial.SetBlockerInteractable(true);
    Restore(_pointerLift);
    Restore(_buttonLift);
}

void FTMenuAlchemizeItem::OnSkip(TutorialMenu& tutorial) {
    CleanUp(tutorial, true);
}

void FTMenuAlchemizeItem::OnConfirm(TutorialMenu& tutorial) {
    CleanUp(tutorial, true);
    BrekTutorialMenuData::OnConfirm(tutorial);
}

REGISTER_MENU_TUTORIAL_STEP(FTMenuAlchemizeItem);

// ---- The dialog's confirm button ----

bool FTMenuAlchimizeConfirm::Trigger(TutorialMenu& tutorial, int level) {
    if (level != RequiredLevel) return false;
    AlchemistView* view = FindAlchemistView();
    if (!view) return false;
    tutorial.SetActiveData(this);
    engine::Button* confirm = view->ConfirmButton();
    const int generation = CaptureGeneration();
    if (blockRaycast) {
        PressOnAnyTap(tutorial, generation, confirm, [this, &tutorial] {
            if (!_closedByRunner) OnConfirm(tutorial);
        });
    }
    tutorial.HideDesc();
    tutorial.ShowDesc(Desc, UseSifu);
    if (!confirm) return true;
    tutorial.ShowPointer(confirm->GetNode());
    if (UseHighlight) tutorial.ShowHighlight(confirm->GetNode());
    return true;
}

REGISTER_MENU_TUTORIAL_STEP(FTMenuAlchimizeConfirm);

// ---- The first pot's reward; it shows at any level but its own ----

namespace {

class FTMenuAlchemistShowReward : public BrekTutorialMenuData {
public:
    MENU_TUTORIAL_STEP_READ();

    bool Trigger(TutorialMenu& tutorial, int level) override {
        if (level == RequiredLevel) return false;
        AlchemistView* view = FindAlchemistView();
        if (!view) return false;
        tutorial.SetUpCanvasForView();
        tutorial.SetActiveData(this);
        if (blockRaycast) {
            tutorial.RaiseBlocker(true);
            const int generation = CaptureGeneration();
            tutorial.AddBlockerListener([this, &tutorial, generation] {
                if (!IsStale(generation)) OnConfirm(tutorial);
            });
        }
        tutorial.ShowDesc(Desc, UseSifu);
        const auto& pots = view->ListPotChild();
        engine::Image* reward = pots.empty() || !pots.front() ? nullptr : pots.front()->ImageReward();
        if (!reward) return true;
        tutorial.ShowPointer(reward->GetNode());
        if (UseHighlight) tutorial.ShowHighlight(reward->GetNode());
        return true;
    }
};
REGISTER_MENU_TUTORIAL_STEP(FTMenuAlchemistShowReward);

}  // namespace
}  // namespace game
