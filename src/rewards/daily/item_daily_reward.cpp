/*
 * Drives the motions of one sign: the sway of its board, the pulse of its icon, and the arrival of
 * its tick. The first two start in OnEnable and run on by themselves, while the tick comes either
 * at once or by a flight held in _flight. An active _mask means that the day is ticked. SetupData
 * must come before a claim, because it takes the tick away again.
 */
#include "rewards/daily/item_daily_reward.h"

#include "base/random.h"
#include "core/text/texts.h"
#include "engine/render/canvas.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"
#include "engine/tween/tweens.h"

namespace game {
namespace {

using engine::Ease;

constexpr float kFlightSeconds = 0.32f;
constexpr float kSwayDegrees = 2.5f;
constexpr float kSuddenGustChance = 0.3f;
constexpr float kPulseScale = 1.06f;
constexpr float kPulseSeconds = 0.9f;

}  // namespace

REGISTER_COMPONENT(ItemDailyReward);

void ItemDailyReward::SetupData(DailyRung rung) {
    _rung = std::move(rung);
    _txtDay->SetText(DayText());
    _txtRewardValue->SetText(fmt::format("x{}", _rung.amount));
    _imgItem->picture = _rung.icon;
    // The flight is stopped before the mask is hidden, or its closing callback could show the tick
    // on a cell that has just been reset.
    StopTick();
    _mask->SetActive(false);
}

std::string ItemDailyReward::DayText() const {
    return fmt::format("{} {}", Tr("DAY"), _rung.day);
}

void ItemDailyReward::StopTick() {
    _flight.Kill();
    _rest.Restore(_mask);
}

void ItemDailyReward::ClaimReward() {
    // A ticked sign does not pop again. During a flight the mask is still hidden, so a claim then
    // cuts the flight short and shows the tick.
    if (_mask->IsActiveSelf()) return;
    StopTick();
    _mask->SetActive(true);
    _rest.ScaleFrom(_mask, 1.5f, 0.25f);
}

void ItemDailyReward::PlayCollectAnimation(Vec2 from) {
    StopTick();
    // The flying copy hangs on the canvas, not on the sign, so the sway does not carry it along.
    // The sign must therefore stand under a canvas.
    const Ref<Node> tick = engine::Clone(*_tick, GetNode()->GetInParents<engine::Canvas>()->GetNode());
    tick->SetName("DailyRewardFlyingTick");
    tick->SetPosition(from);
    tick->SetScale(1.4f);
    // The copy shrinks from 1.4 to 1 on its way, and then the mask with the real tick takes its
    // place. Killing the flight destroys the copy, so one that is cut short leaves nothing on the
    // canvas.
    _flight = engine::Sequence(this)
                  .Append(engine::TweenMove(tick, _tick->Position(), kFlightSeconds).SetEase(Ease::InOutSine))
                  .Join(engine::TweenScale(tick, 1.0f, kFlightSeconds).SetEase(Ease::OutBack))
                  .AppendCallback([this] {
                      _mask->SetActive(true);
                      _rest.FadeIn(_mask, 0.18f);
                  })
                  .OnRealTime()
                  .OnKill(tick, [tick] { tick->Destroy(); });
}

void ItemDailyReward::OnEnable() {
    // Called to note the board's resting pose before the first gust turns it; the answer is not
    // needed.
    _rest.Of(_board);
    Gust();
    Node* icon = _imgItem->GetNode();
    // Neighbouring signs should not pulse together: an id of 27 leaves 3, a delay of 0.3 s, and
    // the longest is 1.1 s.
    const float outOfStep = static_cast<float>(GetNode()->Id() % 12) / 10;
    engine::TweenScale(icon, _rest.Of(icon).scale * kPulseScale, kPulseSeconds)
        .SetEase(Ease::InOutSine)
        .SetDelay(outOfStep)
        .SetLoops(engine::kForever, engine::LoopType::Yoyo)
        .OnRealTime();
}

void ItemDailyReward::OnDisable() {
    _flight.Kill();
    _rest.RestoreAll();
}

// Each gust starts the next when it completes, so the sway goes on with a new angle and pace every
// time.
void ItemDailyReward::Gust() {
    base::RandomGenerator& wind = base::CosmeticRandom();
    const float angle = wind.Float(-kSwayDegrees, kSwayDegrees);
    engine::TweenRotate(_board, angle, wind.Float(0.6f, 1.5f))
        .SetEase(wind.Value() < kSuddenGustChance ? Ease::OutSine : Ease::InOutSine)
        .OnRealTime()
        .OnComplete(this, [this] { Gust(); });
}

}  // namespace game
