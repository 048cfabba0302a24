/*
 * Warms the two popup templates ahead of a battle and spawns popups from a template name. A
 * spawned number first gets its text and look, then its clock, lifetime and an optional node to
 * follow.
 */
#include "battle/core/feedback/damage_number_utility.h"

#include "battle/core/logic/feedback/combat_popups.h"
#include "engine/render/canvas.h"
#include "engine/text/label.h"
#include "engine/widgets/floating_text.h"

namespace game {

void BrekDamageNumberUtility::Prewarm() {
    engine::FloatingText::WarmUp(kEnemyTemplate);
    engine::FloatingText::WarmUp(kTowerTemplate);
}

engine::FloatingText* BrekDamageNumberUtility::SpawnPopup(std::string_view numberTemplate, Vec2 position,
                                                          std::string text, Node* follow, bool isCritical,
                                                          float gameSpeed, std::optional<float> lifetime) {
    engine::FloatingText* number =
        numberTemplate.empty() ? nullptr : engine::FloatingText::Spawn(numberTemplate, position);
    if (!number) return nullptr;

    const CombatPopupPresentation look = CombatPopupPresenterPolicy::Resolve(isCritical, gameSpeed);
    engine::Label& label = number->GetLabel();
    label.SetPlainText(text);
    // The look tints the template's own colour instead of replacing it: a template red of 0.5
    // under a look of 0.8 shows as 0.4.
    label.color = label.color * Color{look.R, look.G, look.B, look.A};
    if (Node* mark = number->GetNode()->Find("txtCrit")) mark->SetActive(look.ShowCrit);
    if (auto* group = number->Get<engine::SortingGroup>()) group->sortingOrder = CombatPopupSortingOrder::Next();
    number->clock = look.UnscaledTime ? engine::Clock::Real : engine::Clock::Game;
    // Only an absent lifetime falls back to the look's; a caller's zero is kept as zero.
    number->seconds = lifetime.value_or(look.Lifetime);
    if (follow) number->Follow(follow);
    return number;
}

}  // namespace game
