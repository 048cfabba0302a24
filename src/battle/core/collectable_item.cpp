/*
 * A flight stores its arrival callback, then moves either a picture on a shared screen canvas or,
 * if there is no picture, the item itself. Completion, a failed start, a new flight and disabling
 * all lead to EndFlight, which undoes the visual changes and runs the callback. FinishFlight adds
 * the punch of the target and switches the item off.
 */
#include "battle/core/collectable_item.h"

#include <glm/geometric.hpp>

#include "battle/core/logic/feedback/collect_flight_tuning.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite.h"
#include "engine/rig/rig.h"
#include "engine/scene/layers.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/image.h"
#include "ui/animation/dynamic_animation.h"

namespace game {
namespace {

// Of the flying picture, in screen space.
constexpr float kMinIconSize = 40;
constexpr float kMaxIconSize = 220;
constexpr float kDefaultIconSize = 90;

struct FlightLayer {
    Ref<Node> canvas;
};

// Null or another kind of drawable gives zero, which makes IconSize fall back to its default.
Vec2 WorldSizeOf(engine::Drawable* art) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(art)) return sprite->WorldBounds().Size();
    if (auto* rig = dynamic_cast<engine::Rig*>(art)) return rig->WorldBounds().Size();
    return {0, 0};
}

}  // namespace

void CollectableItem::Start() {
    OnStart();
    if (itemAnimation) itemAnimation->SetAnimation(BrekConstant::AnimationState::Idle, true);
}

void CollectableItem::OnDisable() {
    EndFlight();
}

void CollectableItem::FlyToUiTargetAndThen(Node* uiTarget, Action onArrive) {
    // An earlier flight is ended first, so its arrival runs before the new callback takes its
    // place.
    EndFlight();
    _pendingArrival = std::move(onArrive);
    const engine::Camera* camera = engine::Camera::Main();
    // Nothing can fly, so the arrival runs at once, without a punch.
    if (!camera || !uiTarget) return FinishFlight(nullptr);

    const Vec2 from = camera->WorldToScreen(GetNode()->Position());
    const Vec2 to = engine::ScreenRect(*uiTarget).Center();
    // Two points one unit apart give the screen scale. At 100 pixels per unit, an arc of 150
    // pixels becomes 1.5 units when the item itself flies in world space.
    const float pixelsPerUnit = camera->WorldToScreen({0, 1}).y - camera->WorldToScreen({0, 0}).y;
    const float arcHeight = CollectFlightTuning::Active().ArcHeightPixelsFor(glm::distance(from, to));

    _flightIcon = BrekCollectFlightLayer::SpawnIcon(ResolveFlightSprite(uiTarget), from, IconSize(pixelsPerUnit));
    if (!_flightIcon) return Fly(*GetNode(), camera->ScreenToWorld(to), arcHeight / pixelsPerUnit, uiTarget);
    _hiddenRenderer = ResolveWorldRenderer();
    // Only the drawing is hidden. Switching off the whole item would run OnDisable and so end the
    // flight.
    if (_hiddenRenderer) _hiddenRenderer->SetEnabled(false);
    Fly(*_flightIcon, to, arcHeight, uiTarget);
}

engine::Picture CollectableItem::ResolveFlightSprite(Node* uiTarget) {
    const auto* image = uiTarget ? uiTarget->Get<engine::Image>() : nullptr;
    return image ? image->picture : engine::Picture();
}

float CollectableItem::IconSize(float pixelsPerUnit) {
    const Vec2 size = WorldSizeOf(ResolveWorldRenderer()) * pixelsPerUnit;
    const float side = std::max(size.x, size.y);
    // At 100 pixels per unit, an item 0.3 units long measures 30 and is raised to 40, and one 3
    // units long is cut from 300 to 220.
    return side > 0 ? std::clamp(side, kMinIconSize, kMaxIconSize) : kDefaultIconSize;
}

void CollectableItem::Fly(Node& flier, Vec2 to, float arcHeight, Ref<Node> uiTarget) {
    const CollectFlightTuning& tuning = CollectFlightTuning::Active();
    // The midpoint raised by the arc: from (0, 0) to (100, 200) with an arc of 50, the crest is
    // (50, 150).
    const Vec2 crest = (flier.Position() + to) * 0.5f + Vec2(0, arcHeight);
    const Vec2 endScale = flier.Scale() * tuning.EndScaleMultiplier;
    _flightSequence =
        engine::Sequence(this)
            .Append(engine::TweenPath(&flier, {crest, to}, tuning.FlyDurationSeconds).SetEase(engine::Ease::InOutCubic))
            .Join(engine::TweenScale(&flier, endScale, tuning.FlyDurationSeconds).SetEase(engine::Ease::InCubic))
            .OnRealTime()
            .OnComplete(this, [this, uiTarget] { FinishFlight(uiTarget.Get()); });
}

void CollectableItem::FinishFlight(Node* uiTarget) {
    const CollectFlightTuning& tuning = CollectFlightTuning::Active();
    if (uiTarget && tuning.PunchTargetOnArrival) {
        engine::CompleteTweens(uiTarget);
        engine::PunchScale(uiTarget, Vec2(tuning.ArrivalPunchScale), tuning.ArrivalPunchDurationSeconds,
                           tuning.ArrivalPunchVibrato, tuning.ArrivalPunchElasticity)
            .OnRealTime();
    }
    // The arrival runs while the item is still active. Being switched off afterwards finds no
    // flight left to end.
    EndFlight();
    GetNode()->SetActive(false);
}

// Each member is emptied before its old value is used, so a repeated call does nothing. The
// callback comes last, when the state is clear, so it may start another flight.
void CollectableItem::EndFlight() {
    _flightSequence.Kill();
    BrekCollectFlightLayer::DespawnIcon(std::exchange(_flightIcon, nullptr).Get());
    if (const auto art = std::exchange(_hiddenRenderer, nullptr)) art->SetEnabled(true);
    if (const Action arrive = std::exchange(_pendingArrival, nullptr)) arrive();
}

Node* BrekCollectFlightLayer::Canvas() {
    Ref<Node>& canvas = base::Global<FlightLayer>().canvas;
    // Made on first use, and again if the node has since been destroyed.
    if (!canvas) {
        canvas = Node::Create(LayerObjectName);
        canvas->SetLayer(engine::LayerNamed("UI"));
        canvas->Add<engine::Canvas>()->sortingOrder = CollectFlightTuning::Active().FlightCanvasSortingOrder;
    }
    return canvas.Get();
}

Node* BrekCollectFlightLayer::SpawnIcon(const engine::Picture& sprite, Vec2 screenPosition, float sizePixels) {
    if (!sprite) return nullptr;
    Node* icon = Node::Create(IconObjectName, Canvas());
    icon->SetLayer(Canvas()->Layer());
    icon->SetSize(Vec2(sizePixels));
    icon->SetPosition(screenPosition);
    auto* image = icon->Add<engine::Image>();
    image->picture = sprite;
    image->fit = engine::ImageFit::Contain;
    image->blocks = false;
    return icon;
}

void BrekCollectFlightLayer::DespawnIcon(Node* icon) {
    if (!icon) return;
    // Tweens are stopped first, so that none goes on moving a destroyed node.
    engine::KillTweens(icon);
    icon->Destroy();
}

}  // namespace game
