/*
 * Scrolls the world map to a level, at once or in a glide, and slides in a button when that level
 * is out of view. JumpTo and GlideTo store the level in _focus, and both take their goal from
 * HorizontalTarget and VerticalTarget. FitToScreen sets the scale, zoom limits and layout from
 * which those goals are measured, so it has to run before a jump that follows a resize. OnScrolled
 * compares _focus with the viewport to decide about the button.
 */
#include "menus/world_map/map_scroller.h"

#include "base/log.h"
#include "core/player/user_data.h"
#include "core/screen_shape.h"
#include "engine/render/screen.h"
#include "engine/scene/register.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout_groups.h"
#include "engine/widgets/scroll_view.h"
#include "menus/menu_common.h"
#include "ui/widgets/zoom_and_shrink.h"

namespace game {
namespace {

using namespace MapScrollTargetCalculator;
using engine::Ease;

constexpr float kReferenceAspect = 16.0f / 9;
constexpr float kReferenceZoom = 0.8f;
constexpr float kPhoneTopInset = 30;
constexpr float kTabletTopInset = 85;

MapScrollDeviceType Device() {
    return MapScroller::ToMapScrollDeviceType(static_cast<int>(BrekUtils::GetDeviceType()));
}

}  // namespace

REGISTER_COMPONENT(MapScroller);

// Only 0 is a phone; any other number is treated as a tablet.
MapScrollDeviceType MapScroller::ToMapScrollDeviceType(int deviceType) {
    return deviceType == 0 ? MapScrollDeviceType::Phone : MapScrollDeviceType::Tablet;
}

void MapScroller::OnCreate() {
    // Taken before OnEnable moves the button aside, as both of its positions are reckoned from
    // this one.
    _goToBtnRestingPos = _btnGoToCurrentLevel->GetNode()->AnchoredPosition();
    engine::Screen::OnResized().Subscribe(this, [this] {
        FitToScreen();
        Jump();
    });
}

void MapScroller::OnEnable() {
    Jump();
    // The button starts hidden and cannot be clicked. Subscribing comes last, so the jump above
    // does not reach OnScrolled through this handler.
    _isGoToBtnShown = false;
    _btnGoToCurrentLevel->SetInteractable(false);
    _btnGoToCurrentLevel->GetNode()->SetAnchoredPosition(GoToButtonPosition(false));
    _scroll->onValueChanged.Subscribe(this, &MapScroller::OnScrolled);
}

void MapScroller::OnDisable() {
    _goToCurrentLevelTween.Kill();
    _goToBtnSlideTween.Kill();
    if (_scroll) _scroll->onValueChanged.Unsubscribe(this);
}

void MapScroller::FitToScreen() {
    // The zoom is reckoned for a window of the reference width, so a wider canvas magnifies the window as a whole.
    const Vec2 canvas = engine::Screen::CanvasSize();
    // On a canvas 1.25 times the reference width, the window is scaled by 1.25 and its size
    // divided by 1.25, so it still covers the canvas exactly.
    const float magnification = canvas.x / engine::Screen::kReferenceSize.x;
    _scroll->GetNode()->SetScale(magnification);
    _scroll->GetNode()->SetSize(canvas / magnification);

    const float aspect = canvas.x / canvas.y;
    base::Log("WidthPerHeight {}", aspect);
    // A wider screen gets a smaller zoom: 16:9 gives 0.8 and 20:9 gives 0.64. At 4:3 the result
    // would be about 1.07 and is capped at 1.
    const float zoom = std::min(kReferenceAspect / aspect * kReferenceZoom, 1.0f);
    Content().SetScale(zoom);
    // The fitted zoom is also the smallest allowed, and VerticalTarget takes a scale near it as
    // not zoomed in.
    zoomAndShrink->minScale = zoom;
    zoomAndShrink->UpdateCurrentScale(zoom);
    zoomAndShrink->maxScale = zoom * SelectLevelZoomScaleMultiplier;
    Content().Get<engine::Row>()->padding.top =
        Device() == MapScrollDeviceType::Tablet ? kTabletTopInset : kPhoneTopInset;
    // The new padding moves the levels, and their positions are read when the next target is
    // worked out.
    engine::RebuildLayout(Content());
}

void MapScroller::JumpTo(Node& level) {
    _focus = &level;
    Jump();
}

void MapScroller::GlideTo(Node& level) {
    _focus = &level;
    const float target = HorizontalTarget();
    // A negative target means there is nowhere to scroll to, so the map stays put.
    if (target < 0) return;
    // An earlier glide or leftover momentum would pull against the new one.
    _goToCurrentLevelTween.Kill();
    _scroll->StopMovement();
    const auto scrollTo = [this](float position) { _scroll->SetHorizontalPosition(position); };
    const engine::Sequence glide(this);
    glide.Append(
        engine::TweenFloat(this, _scroll->NormalizedPosition().x, target, GoToCurrentLevelScrollDuration, scrollTo)
            .SetEase(Ease::OutCubic));
    if (const auto y = VerticalTarget()) {
        // Joined, not appended, so both directions move together and end at the same time.
        glide.Join(engine::TweenAnchoredMoveY(&Content(), *y, GoToCurrentLevelScrollDuration).SetEase(Ease::OutCubic));
    }
    _goToCurrentLevelTween = glide;
}

Node& MapScroller::Content() const {
    return *_scroll->Content();
}

void MapScroller::Jump() {
    // Without a level there is nothing to measure, since HorizontalTarget reads _focus without a
    // test.
    const float target = _focus ? HorizontalTarget() : kNoTarget;
    if (target < 0) return;
    _scroll->StopMovement();
    _scroll->SetHorizontalPosition(target);
    // Only the height is replaced; x is read back after the horizontal scroll has set it.
    if (const auto y = VerticalTarget()) Content().SetAnchoredPosition({Content().AnchoredPosition().x, *y});
}

float MapScroller::HorizontalTarget() const {
    return ResolveHorizontalNormalizedPosition(Content().ToLocal(_focus->Position()).x, Content().Size().x, Device(),
                                               Menus::Player()->CurrentLevel());
}

std::optional<float> MapScroller::VerticalTarget() const {
    const Node& content = Content();
    const Node& viewport = *_scroll->Viewport();
    const float height = content.Size().y * content.Scale().y;
    // Fully zoomed out, or with no room to move up or down, the map keeps its height.
    if (content.Scale().y <= zoomAndShrink->minScale + ZoomEpsilon) return std::nullopt;
    if (!HasVerticalTravel(height, viewport.Size().y)) return std::nullopt;

    const float y = content.AnchoredPosition().y;
    const float centred =
        y + ResolveCenteringDelta(viewport.LocalRect().Center().y, viewport.ToLocal(_focus->Position()).y);
    // The y at which the tops of map and viewport meet. With y at 0, the viewport's top at 300 and
    // the map's at 350, it is -50. For a map 800 high in a viewport of 600, the bottoms meet at
    // -50 + 800 - 600 = 150, and the centred position is held between the two.
    const float topsAligned = y + viewport.LocalRect().max.y - viewport.ToLocal(content.WorldRect().max).y;
    return ResolveClampedContentAnchoredY(centred, topsAligned, topsAligned + height - viewport.Size().y);
}

void MapScroller::OnScrolled() {
    if (!_focus) return;
    const Node& viewport = *_scroll->Viewport();
    const Vec2 offset = viewport.ToLocal(_focus->Position()) - viewport.LocalRect().Center();
    const bool show = !IsNodeVisibleInViewport(offset.x, offset.y, viewport.Size().x, viewport.Size().y,
                                               GoToBtnVisibilityMargin, GoToBtnVisibilityMargin);
    // Scrolling calls this over and over; the slide starts only when the level enters or leaves
    // the view.
    if (std::exchange(_isGoToBtnShown, show) == show) return;
    _btnGoToCurrentLevel->SetInteractable(show);
    _goToBtnSlideTween.Kill();
    _goToBtnSlideTween =
        engine::TweenAnchoredMove(_btnGoToCurrentLevel->GetNode(), GoToButtonPosition(show), GoToBtnSlideDuration)
            .SetEase(Ease::OutCubic);
}

Vec2 MapScroller::GoToButtonPosition(bool shown) const {
    // Hidden means moved right by the button's own width and a margin.
    const float away = _btnGoToCurrentLevel->GetNode()->Size().x + GoToBtnHiddenMargin;
    return _goToBtnRestingPos + Vec2(shown ? 0 : away, 0);
}

}  // namespace game
