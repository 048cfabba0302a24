// Sizes a screen for a phone or a tablet: the listed nodes, and the CanvasScaler above it for as long as it is enabled.
#pragma once

#include <vector>

#include "ui/widgets/canvas_scaler.h"

namespace game {

struct ScaleGO {
    Ref<Node> objectToScale;
    float scalePhone = 1;
    float scaleTablet = 1;
    FIELDS(objectToScale, scalePhone, scaleTablet);
};

class ResolutionScaler : public engine::Component {
public:
    FIELDS(_enableScaleCanvas, _scalePhone, _scaleTablet, _scaleObjects);

    void OnEnable() override { Apply(); }
    void Start() override { Apply(); }
    void OnDisable() override;

private:
    void Apply();

    bool _enableScaleCanvas = true;
    float _scalePhone = 0.12f;  // the scaler's match
    float _scaleTablet = 0.45f;
    std::vector<ScaleGO> _scaleObjects;

    Ref<CanvasScaler> _changedScaler;
    std::optional<float> _matchBefore;
};

}  // namespace game
