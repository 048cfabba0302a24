// How the referral screens fit phones and tablets from 16:9 to 21:9: parts that only a tablet, a squarish tablet or a
// phone shows; a block scaled down by the height it has, within bounds; and side margins that follow the screen's
// proportions, so that a very wide screen does not stretch the rows and the ladder across all of it.
#pragma once

#include <optional>
#include <vector>

#include "core/screen_shape.h"
#include "engine/scene/component.h"

namespace game {

class ReferralDeviceTierToggle : public engine::Component {
public:
    FIELDS(_tabletOnly, _squareTabletOnly, _squareTabletHidden, _phoneOnly, _maxTabletAspect, _maxSquareAspect,
           _aspectTolerance);

    static void OverrideTier(std::optional<DeviceType> tier);
    static void OverrideAspect(std::optional<float> aspect);
    static void Override(std::optional<DeviceType> tier, std::optional<float> aspect) {
        OverrideTier(tier);
        OverrideAspect(aspect);
    }
    static DeviceType Tier();
    static float Aspect();  // the long side over the short one

    bool ShowsExtras(DeviceType tier, float aspect) const;
    bool ShowsSquareExtras(DeviceType tier, float aspect) const;
    void Apply() { Apply(Tier(), Aspect()); }
    void Apply(DeviceType tier) { Apply(tier, Aspect()); }
    void Apply(DeviceType tier, float aspect);

    void OnEnable() override { Apply(); }

private:
    std::vector<Ref<Node>> _tabletOnly, _squareTabletOnly, _squareTabletHidden, _phoneOnly;
    float _maxTabletAspect = 1.6f, _maxSquareAspect = 1.45f, _aspectTolerance = 0.01f;
};

// Scales its node by the height of its parent, between the bounds, and widens it so that it still fills the width.
class ReferralFitScale : public engine::Component {
public:
    FIELDS(_designHeight, _minScale, _maxScale, _maxWidth);
    float Scale() const { return _scale; }
    float DesignHeight() const { return _designHeight; }
    float MinScale() const { return _minScale; }
    float MaxScale() const { return _maxScale; }

    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }
    void OnDisable() override;

private:
    void Fit();

    float _designHeight = 1217.75f, _minScale = 0.62f, _maxScale = 1.0f, _maxWidth = 0;
    float _scale = 1;
};

// Gives its node side margins by the aspect of its parent (its height counted with the room reserved on top).
class ReferralAspectSideMargin : public engine::Component {
public:
    FIELDS(_topReserve, _narrowMargin, _wideMargin, _narrowAspect, _wideAspect);
    float Margin() const { return _margin; }
    float MarginFor(float width, float height) const;

    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    void Fit();

    float _topReserve = 181, _narrowMargin = 281, _wideMargin = 252, _narrowAspect = 16.f / 9, _wideAspect = 20.f / 9;
    float _margin = 0;
};

}  // namespace game
