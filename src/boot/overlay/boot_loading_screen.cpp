/*
 * Draws the loading face from two sources: SetProgress turns a fraction into the fill's width and
 * the percent text, while Update moves the shine by the real clock. OnCreate chooses the tablet or
 * phone layout before it measures the groove for the first bar. Widths and percent text are
 * written only when they change.
 */
#include "boot/overlay/boot_loading_screen.h"

#include "backend/client/api_config.h"
#include "core/screen_shape.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "platform/version_code.h"

namespace game {
namespace {

constexpr Vec2 TabletVerticalRange{0.05766112f, 1};  // of the screen: clear of a tablet's task bar

void SetWidth(Node& node, double width) {
    if (!base::Approximately(node.Size().x, static_cast<float>(width))) node.SetSize(Vec2(width, node.Size().y));
}

}  // namespace

REGISTER_COMPONENT(BootLoadingScreen);

std::string BootLoadingScreen::ServerLabel() {
    const APIConfig::ServerType server = APIConfig::Instance()->Server;
    return server == APIConfig::ServerType::PRODUCTION ? "" : std::string(base::EnumName(server));
}

void BootLoadingScreen::OnCreate() {
    ApplyDeviceLayout();
    _txtVersion->SetText(fmt::format("v{} {}", platform::VersionCode::GetVersionCode(), ServerLabel()));
    SetProgress(_progress);
}

void BootLoadingScreen::SetProgress(float value) {
    // NaN is turned into 0 before the clamp, whose comparisons cannot be relied on to catch it. A
    // value of 1.3 shows as a full bar.
    _progress = std::isnan(value) ? 0 : base::Clamp01(value);
    SetWidth(*_fillMask, BootBarGeometry::MaskWidth(_progress, _groove->Size().x));
    const int percent = BootPercentLabel::Percent(_progress);
    // _shownPercent starts at -1, so the first call writes the text even for an empty bar.
    if (std::exchange(_shownPercent, percent) != percent) _txtPercent->SetText(BootPercentLabel::Format(percent));
}

void BootLoadingScreen::Update() {
    const float room = _shineMask->Size().x;
    const float width = room * _shineWidthFraction;
    const double sweep = BootShinePhase::SweepAt(engine::RealTime(), _shinePeriodSeconds, _shineSweepFraction);
    SetWidth(*_shine, width);
    // With a room of 100 and a fraction of 0.22 the shine is 22 wide, and x runs from -11 at sweep
    // 0 to 111 at sweep 1.
    _shine->SetAnchoredPosition(Vec2(sweep * (room + width) - width / 2, _shine->AnchoredPosition().y));
}

void BootLoadingScreen::ApplyDeviceLayout() {
    const bool tablet = BrekUtils::GetDeviceType() == DeviceType::Tablet;
    if (tablet) _safeArea->SetAnchors({0, TabletVerticalRange.x}, {1, TabletVerticalRange.y});
    _imgTabletLogo->SetActive(tablet);
    _imgPhoneLogo->SetActive(!tablet);
}

}  // namespace game
