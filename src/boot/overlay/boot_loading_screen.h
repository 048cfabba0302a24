// The boot overlay's loading face: a bar with a shine running over it, the percent and the version.
#pragma once

#include "boot/logic/loading_face_rules.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace game {

class BootLoadingScreen : public engine::Component {
public:
    FIELDS(_groove, _fillMask, _txtPercent, _txtVersion, _imgPhoneLogo, _imgTabletLogo, _safeArea, _shineMask, _shine,
           _shinePeriodSeconds, _shineSweepFraction, _shineWidthFraction);

    static std::string ServerLabel();  // empty for the players' own

    float Progress() const { return _progress; }
    void SetProgress(float value);

    void OnCreate() override;
    void Update() override;

private:
    void ApplyDeviceLayout();

    Ref<Node> _groove;
    Ref<Node> _fillMask;
    Ref<engine::Label> _txtPercent;
    Ref<engine::Label> _txtVersion;
    Ref<Node> _imgPhoneLogo;
    Ref<Node> _imgTabletLogo;
    Ref<Node> _safeArea;
    Ref<Node> _shineMask;
    Ref<Node> _shine;  // anchored to the mask's left edge
    float _shinePeriodSeconds = BootShinePhase::DefaultPeriodSeconds;
    float _shineSweepFraction = BootShinePhase::DefaultSweepFraction;
    float _shineWidthFraction = 0.22f;

    float _progress = 0;
    int _shownPercent = -1;
};

}  // namespace game
