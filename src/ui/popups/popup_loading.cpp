/*
 * Runs one callback when the veil gets its record and the other each time the veil is disabled.
 */
#include "ui/popups/popup_loading.h"

#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(BrekPopupLoading);

void BrekPopupLoading::OnSetProperties() {
    if (const Action onShow = _properties.OnShow) onShow();
}

void BrekPopupLoading::OnDisable() {
    if (const Action onHide = _properties.OnHide) onHide();
}

}  // namespace game
