/*
 * Builds the shelf one pot at a time, has the grid place the pots a single time, and from then on
 * hides by position whatever lies outside the viewport. All AddCell calls have to come before the
 * layout routine runs, because the switched-off grid places nothing added later.
 */
#include "rewards/alchemist/alchemist_pot_row.h"

#include <fmt/format.h>

#include "engine/scene/register.h"
#include "engine/scene/templates.h"

namespace game {

REGISTER_COMPONENT(AlchemistPotRow);

AlchemistPotChild& AlchemistPotRow::AddCell() {
    Node& content = *_rollRect->Content();
    auto* cell = engine::Instantiate<AlchemistPotChild>(_childPot, &content);
    cell->GetNode()->SetName(fmt::format("Pot{}", _cells.size()));
    _cells.push_back(cell);
    // The last pot has no gap after it: cells 100 wide with a spacing of 10 make three pots 3 *
    // 110 - 10 = 320 wide, before padding.
    const float pots = Pitch() * static_cast<float>(_cells.size()) - _gridLayout->spacing.x;
    content.SetSize({_gridLayout->padding.left + pots + _gridLayout->padding.right, content.Size().y});
    return *cell;
}

void AlchemistPotRow::RequestLayout() {
    if (!_isLaidOut && !_layoutRoutine) _layoutRoutine = Run(LayOut());
}

// The grid is then switched off, or the pots would close up as those out of sight are deactivated.
engine::Routine AlchemistPotRow::LayOut() {
    co_await engine::NextFrame();
    engine::RebuildLayout(*_rollRect->Content());
    _gridLayout->SetEnabled(false);
    _isLaidOut = true;
    _rollRect->onValueChanged.Subscribe(this, &AlchemistPotRow::Cull);
}

void AlchemistPotRow::Cull() {
    const base::Rect window = _rollRect->Viewport()->WorldRect();
    for (const auto& cell : _cells) cell->GetNode()->SetActive(cell->GetNode()->WorldRect().Overlaps(window));
}

void AlchemistPotRow::ScrollTo(int index) {
    const float travel = _rollRect->Content()->Size().x - _rollRect->Viewport()->Size().x;
    if (travel <= 0) return;
    // The position is a share of the travel: pot 3 at a pitch of 110 with 30 of padding, over a
    // travel of 600, gives 360 / 600 = 0.6. The last pots clamp to 1.
    _rollRect->SetHorizontalPosition(
        base::Clamp01((Pitch() * static_cast<float>(index) + _gridLayout->padding.left) / travel));
    if (_isLaidOut) Cull();
}

void AlchemistPotRow::ScrollPotIntoViewForTutorial(int index) {
    if (index < 0 || index >= std::ssize(_cells)) return;
    const base::Rect window = _rollRect->Viewport()->WorldRect();
    const base::Rect pot = _cells[index]->GetNode()->WorldRect();
    if (pot.min.x < window.min.x || pot.max.x > window.max.x) ScrollTo(index);
}

void AlchemistPotRow::DisableRollRectForTutorial() {
    // A second lock would otherwise record the disabled state as the one to restore.
    if (_enabledBeforeTutorial) return;
    _enabledBeforeTutorial = _rollRect->IsEnabled();
    _rollRect->SetEnabled(false);
}

void AlchemistPotRow::RestoreRollRectAfterTutorial() {
    if (const auto enabled = std::exchange(_enabledBeforeTutorial, std::nullopt)) _rollRect->SetEnabled(*enabled);
}

}  // namespace game
