// The shelf of pots, which scrolls sideways. It is laid out once, and from then on only the pots in sight are active.
#pragma once

#include "engine/widgets/layout_groups.h"
#include "engine/widgets/scroll_view.h"
#include "rewards/alchemist/alchemist_pot_child.h"

namespace game {

class AlchemistPotRow : public engine::Component {
public:
    FIELDS(_rollRect, _gridLayout, _childPot);

    AlchemistPotChild& AddCell();
    const std::vector<Ref<AlchemistPotChild>>& Cells() const { return _cells; }

    void RequestLayout();  // for the next frame, if the screen is still showing then
    bool IsLaidOut() const { return _isLaidOut; }
    void ScrollTo(int index);  // puts that pot first

    // ---- For the guide ----
    void DisableRollRectForTutorial();
    void RestoreRollRectAfterTutorial();
    void ScrollPotIntoViewForTutorial(int index);

private:
    engine::Routine LayOut();
    void Cull();
    float Pitch() const { return _gridLayout->cell.x + _gridLayout->spacing.x; }

    Ref<engine::ScrollView> _rollRect;
    Ref<engine::Grid> _gridLayout;
    std::string _childPot;  // a template

    std::vector<Ref<AlchemistPotChild>> _cells;
    engine::Job _layoutRoutine;
    bool _isLaidOut = false;
    std::optional<bool> _enabledBeforeTutorial;  // while the guide holds the scroll view
};

}  // namespace game
