/*
 * Hides the configured visuals when the unit is created, then shows or hides one at a time by
 * effect type.
 */
#include "battle/towers/unit/unit_vfx_controller.h"

#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(BrekUnitVFXController);

void BrekUnitVFXController::OnCreate() {
    for (const Group& group : Groups) {
        if (group.VFX) group.VFX->SetActive(false);
    }
}

void BrekUnitVFXController::ToggleVFX(EffectType effectType, bool visible) {
    if (Node* visual = GetVFXByEffect(effectType)) visual->SetActive(visible);
}

Node* BrekUnitVFXController::GetVFXByEffect(EffectType effectType) const {
    const auto group = std::ranges::find(Groups.rbegin(), Groups.rend(), effectType, &Group::Effect);
    // A group whose visual is unset gives null too, and ToggleVFX then does nothing.
    return group == Groups.rend() ? nullptr : group->VFX.Get();
}

}  // namespace game
