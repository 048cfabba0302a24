// The steps on the alchemist's screen. The level-19 guide drives the pot step (one asset for each lesson: the button
// of one pot, lifted above the blocker so that the real button takes the tap) and the confirm step of the reward's
// notice, which the guide closes itself.
#pragma once

#include <optional>

#include "core/tutorials/menu/tutorial_menu_data.h"
#include "rewards/alchemist/alchemist_pot_child.h"

namespace engine {
class Button;
class Canvas;
}  // namespace engine

namespace game {

class AlchemistView;

class FTMenuAlchemizeItem : public BrekTutorialMenuData {
public:
    static constexpr char TutorialSortingLayer[] = "PowerUp";
    static constexpr int TargetButtonSortingOrder = 0;
    static constexpr int PointerSortingOrder = 1;

    FIELDS_WITH_BASE(BrekTutorialMenuData, requiredStatus, waitTime);
    MENU_TUTORIAL_STEP_READ();

    AlchemistStatusPot requiredStatus = AlchemistStatusPot::UNBLOCKED;
    float waitTime = 1;  // real seconds

    void Bind(int potIndex, Action guidedTap, Action unavailable, Action shown);
    int TargetPotIndex() const { return _targetPotIndex; }

    bool Trigger(TutorialMenu& tutorial, int level) override;
    void OnSkip(TutorialMenu& tutorial) override;
    void OnConfirm(TutorialMenu& tutorial) override;

private:
    // A canvas of its own on a node, lifting it over the overlay, and what it was before.
    struct Lift {
        Ref<engine::Canvas> canvas;
        bool added = false;
        bool overrideSorting = false;
        int sortingOrder = 0;
        std::string sortingLayer;
    };

    void Show(TutorialMenu& tutorial, AlchemistView& view);
    void SetUpExactClick(TutorialMenu& tutorial, engine::Button& button);
    static Lift LiftAbove(Node& node, int order);
    static void Restore(Lift& lift);
    void CleanUp(TutorialMenu& tutorial, bool restoreScrolling);

    int _targetPotIndex = -1;
    Action _onGuidedTap;
    Action _onUnavailable;
    Action _onShown;
    int _generation = TutorialSkipGeneration::NeverCaptured;
    Ref<AlchemistView> _view;
    Ref<engine::Button> _button;
    std::optional<base::SubscriptionId> _buttonListener;
    Lift _buttonLift;
    Lift _pointerLift;
};

class FTMenuAlchimizeConfirm : public BrekTutorialMenuData {
public:
    MENU_TUTORIAL_STEP_READ();

    void Bind(bool runnerClosesStep) { _closedByRunner = runnerClosesStep; }
    bool Trigger(TutorialMenu& tutorial, int level) override;

private:
    bool _closedByRunner = false;
};

}  // namespace game
