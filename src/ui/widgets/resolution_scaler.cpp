/*
 * Picks the phone or tablet values by device type; on disable only the CanvasScaler gets its old
 * match back, while the listed nodes keep their scale.
 */
#include "ui/widgets/resolution_scaler.h"

#include "core/screen_shape.h"
#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(ResolutionScaler);

void ResolutionScaler::Apply() {
    const bool isTablet = BrekUtils::GetDeviceType() == DeviceType::Tablet;
    if (auto* scaler = _enableScaleCanvas ? GetNode()->GetInParents<CanvasScaler>() : nullptr) {
        // Apply runs at OnEnable and again at Start: the second run must not save the match that
        // the first one set.
        if (!_changedScaler) _matchBefore = scaler->match;
        _changedScaler = scaler;
        scaler->match = isTablet ? _scaleTablet : _scalePhone;
    }
    for (const ScaleGO& entry : _scaleObjects)
        entry.objectToScale->SetScale(isTablet ? entry.scaleTablet : entry.scalePhone);
}

void ResolutionScaler::OnDisable() {
    if (const Ref<CanvasScaler> scaler = std::exchange(_changedScaler, nullptr)) scaler->match = _matchBefore;
}

}  // namespace game
