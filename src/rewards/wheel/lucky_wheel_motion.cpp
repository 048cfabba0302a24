/*
 * Animates the wheel screen from its entrance to the reward, with the rest poses in _rest as the
 * common reference. The entrance, the idle breathing and the start of a spin first call Rest,
 * which stops what runs and puts the known nodes back, so that one phase does not start from
 * another's half-finished pose. The mask and reward animations leave the rest of the screen alone.
 */
#include "rewards/wheel/lucky_wheel_motion.h"

#include "engine/scene/register.h"
#include "engine/tween/tweens.h"

namespace game {
namespace {

using engine::Ease;
using engine::Sequence;

// Shared by ApplyBoardIntroStartPose and the entrance, so that a board held in its starting pose
// does not jump when the entrance begins.
constexpr float kBoardStartScale = 0.92f;
constexpr float kBoardStartHeight = -34;
constexpr float kBreathSeconds = 1.2f;
constexpr float kPunch = 0.08f;  // of the rest scale

}  // namespace

REGISTER_COMPONENT(LuckyWheelMotion);

// Before a finger can have sunk a button.
void LuckyWheelMotion::OnCreate() {
    for (const Ref<Node>& button : _spinButtons) _rest.Of(button);
    _rest.Of(_closeButton);
}

void LuckyWheelMotion::Rest() {
    // The sequences are stopped before the poses are restored; one still running would move the
    // nodes away again.
    _intro.Kill();
    _idle.Kill();
    _reward.Kill();
    _rest.RestoreAll();
}

// Puts the board where the entrance will start it, without playing anything. PlayIntroAnimation
// does not need this call, as it sets the same pose itself.
void LuckyWheelMotion::ApplyBoardIntroStartPose() {
    const RestPoses::Pose& rest = _rest.Of(_board);
    _board->SetScale(rest.scale * kBoardStartScale);
    _board->SetAnchoredPosition(rest.position + Vec2(0, kBoardStartHeight));
}

void LuckyWheelMotion::PlayIntroAnimation(Action onDone) {
    Rest();
    // The helpers displace their nodes as the sequence is built, not when their turn comes. The
    // wheel is at 0.78 of its scale from the start, though its tween begins at 0.06 seconds.
    _intro = Sequence(this)
                 .Insert(0, _rest.ScaleFrom(_board, kBoardStartScale, 0.35f))
                 .Insert(0, _rest.MoveFrom(_board, kBoardStartHeight, 0.315f))
                 .Insert(0.06f, _rest.ScaleFrom(_wheel, 0.78f, 0.43f))
                 .Insert(0.06f, _rest.TurnFrom(_wheel, -9, 0.35f))
                 .Insert(0.12f, _rest.ScaleFrom(_wheelBase, 0.82f, 0.28f))
                 .Insert(0.16f, _rest.FadeIn(_closeButton, 0.14f))
                 .Insert(0.18f, _rest.ScaleFrom(_indicator, 0.68f, 0.22f))
                 .Insert(0.18f, _rest.TurnFrom(_indicator, 8, 0.22f));
    // The ad button follows 0.07 seconds after the others. When it is active its scaling ends the
    // sequence, at 0.27 + 0.26 = 0.53 seconds; without it the wheel does, at 0.06 + 0.43 = 0.49.
    for (const Ref<Node>& button : _spinButtons) AddButtonEntrance(button, button == _adButton ? 0.27f : 0.2f);
    _intro.OnRealTime().OnComplete(this, std::move(onDone));
}

void LuckyWheelMotion::AddButtonEntrance(Ref<Node> button, float at) {
    // A hidden button gets no tweens and so cannot lengthen the entrance.
    if (!button->IsActiveSelf()) return;
    _intro.Insert(at, _rest.FadeIn(button, 0.14f))
        .Insert(at, _rest.ScaleFrom(button, 0.72f, 0.26f))
        .Insert(at, _rest.MoveFrom(button, -28, 0.22f));
}

void LuckyWheelMotion::PlayIdleAnimation(Node* primaryButton) {
    Rest();
    // The target comes from the rest scale and not the present one, so the swelling does not grow
    // from one call to the next.
    const auto swell = [&](Ref<Node> node, float factor) {
        return engine::TweenScale(node, _rest.Of(node).scale * factor, kBreathSeconds).SetEase(Ease::InOutSine);
    };
    const float nod = _rest.Of(_indicator).rotation + 2.5f;
    _idle = Sequence(this)
                .Insert(0, swell(_wheel, 1.015f))
                .Insert(0, engine::TweenRotate(_indicator, nod, kBreathSeconds).SetEase(Ease::InOutSine));
    // Without a primary button only the wheel and the indicator move.
    if (primaryButton) _idle.Insert(0, swell(primaryButton, 1.035f));
    // Yoyo plays each pass backwards after the forward one, so a whole breath takes 2.4 seconds
    // and passes through the rest pose without a jump.
    _idle.SetLoops(engine::kForever, engine::LoopType::Yoyo).OnRealTime();
}

void LuckyWheelMotion::PlaySpinStartAnimation() {
    Rest();
    _mask->SetActive(false);
    // The punches belong to no sequence. A later Rest still ends them, because restoring a node
    // stops its own tweens.
    engine::PunchScale(_wheel, _rest.Of(_wheel).scale * kPunch, 0.28f, 4, 0.65f).OnRealTime();
    for (const Ref<Node>& button : _spinButtons) {
        if (button->IsActiveSelf())
            engine::PunchScale(button, _rest.Of(button).scale * kPunch, 0.24f, 4, 0.7f).OnRealTime();
    }
}

void LuckyWheelMotion::PlayButtonRejectAnimation(Node* button, Action onDone) {
    // Restoring first keeps repeated taps from starting a shake at the offset that the last one
    // had reached.
    _rest.Restore(button);
    engine::ShakePosition(button, Vec2(14), 0.22f, {.vibrato = 18}).OnRealTime().OnComplete(this, std::move(onDone));
}

void LuckyWheelMotion::PlayMaskRevealAnimation() {
    _mask->SetActive(true);
    // These four tweens run on their own and are not kept. They too end when Rest restores their
    // nodes.
    _rest.ScaleFrom(_mask, 0.96f, 0.18f, Ease::OutCubic);
    _rest.FadeIn(_mask, 0.16f);
    _rest.ScaleFrom(_maskSelected, 0.78f, 0.24f);
    _rest.TurnFrom(_maskSelected, -8, 0.2f);
}

void LuckyWheelMotion::PlayRewardAnimation() {
    _reward.Kill();
    // The burst's turn ends 36 degrees past its rest. Without this a second reward would find it
    // already there and show no turn.
    _rest.Restore(_rewardBurst);
    // The reference stays good while the calls below add poses, since a std::map does not move its
    // elements.
    const RestPoses::Pose& burst = _rest.Of(_rewardBurst);
    _reward = Sequence(this)
                  .Insert(0, _rest.ScaleFrom(_rewardPanel, 0.9f, 0.22f))
                  .Insert(0, _rest.FadeIn(_rewardPanel, 0.16f))
                  .Insert(0, _rest.ScaleFrom(_rewardPreview, 0.45f, 0.35f))
                  .Insert(0, _rest.ScaleFrom(_rewardBurst, 0, 0.4025f, Ease::OutCubic))
                  .Insert(0, engine::TweenRotate(_rewardBurst, burst.rotation + 36, 0.42f).SetEase(Ease::OutCubic))
                  .Insert(0.1575f, engine::PunchScale(_rewardBurst, burst.scale * kPunch, 0.45f, 3, 0.65f))
                  .Insert(0, _rest.ScaleFrom(_rewardIcon, 0.55f, 0.35f))
                  .Insert(0, _rest.MoveFrom(_rewardIcon, 20, 0.35f))
                  .Insert(0.05f, engine::PunchRotation(_rewardIcon, 8, 0.35f, 5, 0.7f));
    // A positive height brings the text down from above, a negative one lifts it from below. The
    // name comes first, then the value, then the hint.
    AddTextEntrance(_rewardName, 24, 0.08f);
    AddTextEntrance(_rewardValue, -20, 0.14f);
    AddTextEntrance(_rewardHint, -14, 0.26f);
    _reward.OnRealTime();
}

void LuckyWheelMotion::AddTextEntrance(Ref<Node> text, float higher, float at) {
    _reward.Insert(at, _rest.FadeIn(text, 0.18f)).Insert(at, _rest.MoveFrom(text, higher, 0.24f));
}

}  // namespace game
