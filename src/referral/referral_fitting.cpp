/*
 * Fits referral nodes to the screen in three ways: showing or hiding lists of nodes by device tier
 * and aspect, scaling a block by its parent's height, and setting side margins by the parent's
 * aspect. The tier and aspect overrides are shared by all toggles and win over the device's own
 * values.
 */
#include "referral/referral_fitting.h"

#include <algorithm>

#include "base/global.h"
#include "engine/render/screen.h"
#include "engine/scene/register.h"

namespace game {
namespace {

struct Overrides {
    std::optional<DeviceType> tier;
    std::optional<float> aspect;
};

void SetActive(const std::vector<Ref<Node>>& nodes, bool active) {
    for (const Ref<Node>& node : nodes) {
        if (node) node->SetActive(active);
    }
}

}  // namespace

REGISTER_COMPONENT(ReferralDeviceTierToggle);
REGISTER_COMPONENT(ReferralFitScale);
REGISTER_COMPONENT(ReferralAspectSideMargin);

void ReferralDeviceTierToggle::OverrideTier(std::optional<DeviceType> tier) {
    base::Global<Overrides>().tier = tier;
}

void ReferralDeviceTierToggle::OverrideAspect(std::optional<float> aspect) {
    base::Global<Overrides>().aspect = aspect;
}

DeviceType ReferralDeviceTierToggle::Tier() {
    return base::Global<Overrides>().tier.value_or(BrekUtils::GetDeviceType());
}

// The longer side is divided by the shorter, so turning the device changes nothing: 1920 by 1200
// and 1200 by 1920 both give 1.6. A screen without a size counts as 1.
float ReferralDeviceTierToggle::Aspect() {
    if (const auto aspect = base::Global<Overrides>().aspect) return *aspect;
    const Vec2 pixels = engine::Screen::PixelSize();
    const float longSide = std::max(pixels.x, pixels.y), shortSide = std::min(pixels.x, pixels.y);
    return shortSide > 0 ? std::max(1.f, longSide / shortSide) : 1.f;
}

bool ReferralDeviceTierToggle::ShowsExtras(DeviceType tier, float aspect) const {
    return tier == DeviceType::Tablet && aspect <= _maxTabletAspect + _aspectTolerance;
}

bool ReferralDeviceTierToggle::ShowsSquareExtras(DeviceType tier, float aspect) const {
    return tier == DeviceType::Tablet && aspect <= _maxSquareAspect + _aspectTolerance;
}

// A tablet that is too long for the extras gets the phone parts. With the default limits, a tablet
// at 1.5 shows the tablet parts and those hidden on square tablets, while one at 1.33 shows the
// tablet and the square parts.
void ReferralDeviceTierToggle::Apply(DeviceType tier, float aspect) {
    const bool extras = ShowsExtras(tier, aspect), square = ShowsSquareExtras(tier, aspect);
    SetActive(_tabletOnly, extras);
    SetActive(_squareTabletOnly, square);
    SetActive(_squareTabletHidden, !square);
    SetActive(_phoneOnly, !extras);
}

void ReferralFitScale::Fit() {
    const Node* parent = GetNode()->Parent();
    if (!parent || _designHeight <= 0) return;
    const Vec2 room = parent->Size();
    if (room.x <= 0 || room.y <= 0) return;
    _scale = std::clamp(room.y / _designHeight, _minScale, _maxScale);
    float width = room.x / _scale;
    if (_maxWidth > 0) width = std::min(width, _maxWidth);
    Node& node = *GetNode();
    node.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The size is divided by the scale so that the drawn block still fills its parent. With the
    // defaults, a parent of 1600 by 974.2 gives a scale of 0.8 and a node of 2000 by 1217.75,
    // drawn at 1600 by 974.2. A width cap of 0 means no cap.
    node.SetSize({width, room.y / _scale});
    node.SetScale(_scale);
}

void ReferralFitScale::OnDisable() {
    GetNode()->SetScale(1);
}

float ReferralAspectSideMargin::MarginFor(float width, float height) const {
    if (height <= 0) return _narrowMargin;
    float t = 0;
    // Equal aspects would divide by zero, so t stays 0 and the narrow margin applies. With the
    // defaults, 16:9 gives 281, 18:9 gives 266.5, and 20:9 or wider gives 252.
    if (_wideAspect != _narrowAspect)
        t = std::clamp((width / height - _narrowAspect) / (_wideAspect - _narrowAspect), 0.f, 1.f);
    return _narrowMargin + t * (_wideMargin - _narrowMargin);
}

void ReferralAspectSideMargin::Fit() {
    const Node* parent = GetNode()->Parent();
    if (!parent) return;
    const Vec2 room = parent->Size();
    if (room.x <= 0 || room.y <= 0) return;
    _margin = MarginFor(room.x, room.y + _topReserve);
    Node& node = *GetNode();
    node.SetAnchors({0, node.AnchorMin().y}, {1, node.AnchorMax().y});
    const Vec2 delta = node.SizeDelta();
    // With the anchors at both sides, a width delta of minus twice the margin insets each side by
    // one margin. It is written only when it differs, as this runs on every LateUpdate.
    if (delta.x != -2 * _margin) node.SetSizeDelta({-2 * _margin, delta.y});
}

}  // namespace game
