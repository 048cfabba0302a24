/*
 * Flights create a temporary icon on the canvas, run one sequence on it, and end by destroying it
 * and calling onArrive. Scale motions instead work on the widget itself through its Part:
 * PlayScaleSteps notes the base scale, stops the old sequence and starts a new one, and the slot
 * feedbacks are step lists passed to it. A slot's flash joins that same sequence, so StopScale
 * ends both together. A Part must therefore stay with one target, whose base scale it remembers.
 */
#include "ui/motion/select_tower_polish_animator.h"

#include <algorithm>

#include "base/random.h"
#include "engine/render/canvas.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/image.h"

namespace game::BrekSelectTowerPolishAnimator {
namespace {

using enum engine::Ease;
using namespace engine;

constexpr float kArcPerDistance = 0.18f;
constexpr float kMinArc = 36;
constexpr float kMaxArc = 150;
constexpr float kFadeFromShare = 0.62f;  // of a flight
constexpr float kTiltShare = 0.55f;
constexpr float kDefaultDropSize = 90;
constexpr float kDropTiltDegrees = 20;
constexpr float kFlashAlpha = 0.42f;

Node* MakeIcon(const char* name, Node& canvas, Picture sprite, Vec2 size, Vec2 position) {
    Node* icon = Node::Create(name, &canvas);
    // Neither the group nor the image takes input, so an icon in flight does not block the widgets
    // beneath it.
    icon->Add<CanvasGroup>()->blocksRaycasts = false;
    auto* image = icon->Add<Image>();
    image->picture = sprite;
    image->fit = ImageFit::Contain;
    image->blocks = false;
    icon->SetSize(size);
    icon->SetPosition(position);
    return icon;
}

Tween Arc(Node* icon, Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    // The arc's midpoint is lifted by 0.18 of the distance within limits: 500 units give 90, while
    // 100 would give 18 and is raised to 36, and 1000 would give 180 and is cut to 150.
    const float height = std::clamp(kArcPerDistance * std::hypot(way.x, way.y), kMinArc, kMaxArc);
    return TweenPath(icon, {(from + to) / 2.0f + Vec2(0, height), to}, FlyDuration).SetEase(InOutCubic);
}

void ArriveAtEnd(const Sequence& flight, Ref<Node> icon, Action onArrive) {
    flight.OnComplete(icon, [icon, onArrive = std::move(onArrive)] {
        // The icon goes before the callback runs, so the callback can show the filled slot without
        // the icon still lying over it.
        icon->Destroy();
        if (onArrive) onArrive();
    });
}

Vec2 BaseScale(const Node& target, Part& part) {
    // The first call must come while the target is at rest, since whatever scale it has then
    // becomes the base for every later motion.
    if (!part.baseScale) part.baseScale = target.Scale();
    return *part.baseScale;
}

Image& FlashImage(Node& target, Part& part) {
    if (!part.flashImage) {
        Node* flash = Node::Create("SlotReceiveFlash", &target);
        // Anchored to the corners of the target so that it covers it; it stays at alpha 0 until a
        // sequence fades it in.
        flash->SetAnchors({0, 0}, {1, 1});
        part.flashImage = flash->Add<Image>();
        part.flashImage->blocks = false;
        part.flashImage->SetAlpha(0);
    }
    return *part.flashImage;
}

}  // namespace

Vec2 GetCloneSize(const Node& source, const Node& target) {
    // A source without area, such as one not laid out yet, lends no size, so the target's is used.
    // Sides are clamped separately: 200 by 40 becomes 500 by 100, then 330 by 115.
    const bool hasArea = source.Size().x > 0 && source.Size().y > 0;
    const Vec2 size = (hasArea ? source : target).Size() * FlyIconSizeMultiplier;
    return {std::clamp(size.x, MinFlyIconSize, MaxFlyIconSize), std::clamp(size.y, MinFlyIconSize, MaxFlyIconSize)};
}

void PlayFlyToSlot(Node* canvas, const Node* source, const Node* target, Picture sprite, Action onArrive) {
    // The callback still runs when there is nothing to fly, so a caller can put its follow-up
    // there alone.
    if (!canvas || !source || !target || !sprite) {
        if (onArrive) onArrive();
        return;
    }
    const Vec2 start = ScreenRect(*source).Center();
    Node* icon = MakeIcon("SelectionFlyIcon", *canvas, sprite, GetCloneSize(*source, *target), start);
    const Sequence flight(icon);
    // The fade starts at 0.62 of 0.38 s, about 0.236 s, and lasts the remaining 0.144 s, so it
    // ends together with the flight.
    flight.Append(Arc(icon, start, ScreenRect(*target).Center()))
        .Join(TweenScale(icon, 0.64f, FlyDuration).SetEase(InCubic))
        .Join(TweenRotateShortest(icon, -8, FlyDuration * kTiltShare).SetEase(OutSine))
        .Insert(FlyDuration * kFadeFromShare,
                TweenFade(icon->Get<CanvasGroup>(), 0.2f, FlyDuration * (1 - kFadeFromShare)).SetEase(InQuad));
    ArriveAtEnd(flight, icon, std::move(onArrive));
}

void PlayDropThenFlyToSlot(Node* canvas, Vec2 sourceScreenPosition, const Node* target, Picture sprite, Vec2 dropSize,
                           float lingerSeconds, Action onArrive) {
    if (!canvas || !target || !sprite) {
        if (onArrive) onArrive();
        return;
    }
    // The random offsets keep drops from the same point from tracing the same path. The landing
    // lies 18 to 34 below the start and up to 26 to either side.
    auto& random = base::CosmeticRandom();
    const float drift = random.Float(-26, 26);
    const float jitter = random.Float(-10, 10);
    const float rise = random.Float(70, 100);
    const float drop = random.Float(18, 34);
    const Vec2 start = sourceScreenPosition + Vec2(jitter, 0);
    const Vec2 landing = start + Vec2(drift, -drop);

    // If either side is below 1 the whole size is replaced by 90 by 90, not just that side.
    const Vec2 size = std::min(dropSize.x, dropSize.y) < 1 ? Vec2(kDefaultDropSize) : dropSize;
    Node* icon = MakeIcon("BountyDropIcon", *canvas, sprite, size, start);
    icon->SetScale(0);
    const Sequence flight(icon);
    // The hop rises 70 to 100, then the bounces shrink to 26 and 11 above the landing. The squash
    // on impact widens to 1.12 and flattens to 0.86. A negative linger counts as none.
    flight.Append(TweenMove(icon, start + Vec2(drift / 2, rise), 0.2f))
        .Join(TweenScale(icon, 1, 0.16f).SetEase(OutBack, 1.3f))
        .Join(TweenRotate(icon, drift < 0 ? kDropTiltDegrees : -kDropTiltDegrees, 0.4f).SetEase(OutSine))
        .Append(TweenMove(icon, landing, 0.2f).SetEase(InQuad))
        .Append(TweenScale(icon, Vec2(1.12f, 0.86f), 0.06f))
        .Append(TweenScale(icon, 1, 0.07f).SetEase(OutSine))
        .Append(TweenMove(icon, landing + Vec2(0, 26), 0.09f))
        .Join(TweenRotateShortest(icon, 0, 0.14f).SetEase(OutSine))
        .Append(TweenMove(icon, landing, 0.09f).SetEase(InQuad))
        .Append(TweenMove(icon, landing + Vec2(0, 11), 0.06f))
        .Append(TweenMove(icon, landing, 0.06f).SetEase(InQuad))
        .AppendInterval(std::max(lingerSeconds, 0.0f))
        .Append(Arc(icon, landing, ScreenRect(*target).Center()))
        .Join(TweenScale(icon, 0.92f, FlyDuration).SetEase(InOutSine))
        .Join(TweenFade(icon->Get<CanvasGroup>(), 0.4f, FlyDuration).SetEase(InQuad))
        .OnRealTime();
    ArriveAtEnd(flight, icon, std::move(onArrive));
}

Sequence PlayScaleSteps(Node& target, std::initializer_list<ScaleStep> steps, Part& part) {
    // The base is read before StopScale, which can only restore a scale that the part already
    // holds. Steps multiply this base and not the current scale, so interrupted motions do not
    // build up.
    const Vec2 base = BaseScale(target, part);
    StopScale(target, part);
    part.sequence = Sequence(&target);
    for (const ScaleStep& step : steps) {
        part.sequence.Append(TweenScale(&target, base * step.multiplier, step.seconds).SetEase(step.ease));
    }
    return part.sequence;
}

void PlayCardScale(Node& target, ScaleStep step, Part& part) {
    const Vec2 now = target.Scale();
    PlayScaleSteps(target, {step}, part);
    // PlayScaleSteps has just snapped the target to its base scale. Putting the earlier scale back
    // lets a card caught halfway carry on from there without a jump.
    target.SetScale(now);
}

void StopScale(Node& target, Part& part) {
    part.sequence.Kill();
    if (part.baseScale) target.SetScale(*part.baseScale);
    if (part.flashImage) part.flashImage->SetAlpha(0);
}

void PlaySlotReceiveFeedback(Node& target, Picture flashSprite, bool preserveFlashAspect, Part& part) {
    Image& flash = FlashImage(target, part);
    flash.picture = flashSprite;
    flash.fit = preserveFlashAspect ? ImageFit::Contain : ImageFit::Stretch;
    // The fades are inserted after PlayScaleSteps, which clears the flash and replaces the
    // sequence. The pop takes 0.26 s; the flash peaks at 0.06 s and is gone at 0.28 s.
    PlayScaleSteps(target, {{SlotPopScale, 0.1f, OutBack}, {1, 0.16f, OutQuad}}, part)
        .Insert(0, TweenFade(&flash, kFlashAlpha, 0.06f).SetEase(OutSine))
        .Insert(0.06f, TweenFade(&flash, 0, 0.22f).SetEase(InSine));
}

void PlaySlotRemoveFeedback(Node& target, Part& part) {
    PlayScaleSteps(target, {{0.88f, 0.07f, OutQuad}, {1.08f, 0.1f, OutBack}, {1, 0.08f, OutSine}}, part);
}

void PlayAlreadySelectedFeedback(Node& target, Part& part) {
    PlayScaleSteps(target, {{1.12f, 0.08f, OutBack}, {0.96f, 0.06f, InOutSine}, {1, 0.08f, OutSine}}, part);
}

void StartEmptySlotPulse(Node& target, Part& part) {
    // Any active sequence blocks the pulse, a pop or removal as well, so a caller has to ask again
    // once that has ended. The pulse loops, 1.44 s a round, until StopScale or another motion
    // replaces it.
    if (!target.IsActive() || part.sequence.IsActive()) return;
    PlayScaleSteps(target, {{EmptySlotPulseScale, 0.72f, InOutSine}, {1, 0.72f, InOutSine}}, part).SetLoops(kForever);
}

}  // namespace game::BrekSelectTowerPolishAnimator
