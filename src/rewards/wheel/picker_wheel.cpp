/*
 * Builds a ring of reward pieces and turns it until a given piece stands under the pointer. The
 * slots go from the economy into the player's state, and SetupWheel reads them there and draws a
 * piece for each. They must be loaded before Spin, because its angles are shares of 360 by the
 * number of pieces. One tween turns the circle, and its updates run OnSpinUpdate, which leans the
 * pointer with the speed and kicks it. A spin ends through the tween's completion or through
 * ForceSpinEnd, and both take the piece from _indexReward.
 */
#include "rewards/wheel/picker_wheel.h"

#include "base/random.h"
#include "core/audio/audio_manager.h"
#include "core/config/config_manager.h"
#include "core/config/menu_tables.h"
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/player/economy_applier.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/image.h"

namespace game {
namespace {

constexpr Vec2 kPieceMinSize{81, 146};
constexpr Vec2 kPieceMaxSize{144, 213};
constexpr float kPiecesMin = 2;
constexpr float kPiecesMax = 12;
constexpr float kLandingZone = 0.1f;  // degrees to either side of a piece's middle
constexpr float kDegreesPerSecond = 720;
// The sound starts at this kick and not again in the same spin, since the count only goes up until
// the next Spin sets it to 0.
constexpr int kKickThatSounds = 2;

// Degrees, from standing still to full speed.
constexpr float IndicatorMinLeanAngle = -1.5f;
constexpr float IndicatorMaxLeanAngle = -14;
constexpr float IndicatorMinTickImpulse = -1.5f;
constexpr float IndicatorMaxTickImpulse = -5;
constexpr float IndicatorMinTickDecay = 28;  // a second
constexpr float IndicatorMaxTickDecay = 60;
constexpr float IndicatorFollowSharpness = 22;
constexpr float IndicatorResetDuration = 0.16f;

// A currency that is not listed gets the energy picture, so a new kind of reward needs a line
// here.
const char* IconOf(std::string_view currency) {
    if (currency == "FLOWER") return "img_flowers_buy_x2";
    if (currency == "NECTAR") return "img_nectar_x2";
    if (currency == "GENES") return "img_gene_buy_x2";
    if (currency == "AMBER") return "img_amber_buy_1";
    return "img_energy_buy_x2";
}

}  // namespace

REGISTER_COMPONENT(PickerWheel);

void PickerWheel::InitLuckyWheel(std::function<void(bool)> callBack) {
    Economy().LuckyWheel({.done = base::Owned(this,
                                              [this, callBack](const LuckyWheelInfoResponse& wheel) {
                                                  // Applied first, because SetupWheel reads the
                                                  // player's state and not this reply.
                                                  EconomyApplier::Apply(wheel);
                                                  callBack(SetupWheel());
                                              }),
                          .refused = base::Owned(this, [callBack](const EconomyRefusal&) { callBack(false); })});
}

bool PickerWheel::SetupWheel() {
    const auto user = BrekDataManager::Instance()->GetUserData();
    if (!user->GetLuckWheelData()) {
        const auto fallback = ConfigManager::Instance()->ConfigLuckWheel().GetLuckWheelData();
        // With neither data nor a fallback an empty response is stored, which gives no pieces and
        // the answer false.
        user->UpdateLuckyWheelData(fallback.value_or(LuckyWheelInfoResponse()));
    }
    _wheelPieces.clear();
    for (const SpinConfig& slot : user->GetLuckWheelData()->spinConfig)
        _wheelPieces.push_back({IconOf(slot.currencyType), slot.currencyType, slot.rewardAmount, slot.slot});
    // Drawn only when the list is complete: the angle and the size of each piece depend on how
    // many there are.
    for (int index = 0; index < std::ssize(_wheelPieces); ++index) DrawPiece(index);
    return !_wheelPieces.empty();
}

// The first stands under the pointer, and the others follow clockwise.
void PickerWheel::DrawPiece(int index) {
    Node& piece = *engine::Instantiate(_pieceTemplate, _wheelPiecesParent.Get());
    piece.SetName(fmt::format("Piece{}", index + 1));
    piece.SetRotation(-PieceAngle() * static_cast<float>(index));

    auto& sector = *piece.Find("Sector")->Get<engine::Image>();
    // Half a piece's turn puts the middle of the arc, not its edge, on the piece's own axis, which
    // is where the wheel lands. With 8 pieces that is 22.5 degrees, for a fill of 0.125.
    sector.GetNode()->SetRotation(PieceAngle() / 2);
    sector.fillAmount = PieceAngle() / 360;
    sector.color = _sectorColors.at(index % _sectorColors.size());

    // 2 pieces give 0 and the largest size, 12 give 1 and the smallest; 7 give 0.5, a prize of
    // 112.5 by 179.5.
    const float crowding = base::InverseLerp(kPiecesMin, kPiecesMax, static_cast<float>(_wheelPieces.size()));
    piece.Find("Prize")->SetSize(base::Lerp(kPieceMaxSize, kPieceMinSize, crowding));
    piece.Find("Icon")->Get<engine::Image>()->picture = _wheelPieces[index].Icon;
    piece.Find("Amount")->Get<engine::Label>()->SetNumber(_wheelPieces[index].Amount);
}

void PickerWheel::Spin(int index, EndHandler onEnd) {
    if (_isSpinning) return;
    // An index out of range throws here, before the wheel is marked as spinning. Index held the
    // slot's number until now, and from here on the place in the list, from 0.
    _wheelPieces.at(index).Index = _indexReward = index;
    _isSpinning = true;

    const float stray = base::CosmeticRandom().Float(-kLandingZone, kLandingZone);
    // Piece 3 of 8 stands at -135 degrees, so the circle must end at 135. Over 8 seconds the turns
    // take off 5760, which is 16 whole ones, and the target is -5625 plus the stray.
    _targetAngle = PieceAngle() * static_cast<float>(index) + stray - kDegreesPerSecond * _spinDuration;
    // A wheel left at -5625 would have hardly any way to go to a target near it. The remainder,
    // -225, looks the same.
    _wheelCircle->SetRotation(std::fmod(_wheelCircle->Rotation(), 360.0f));  // forget the last spin's turns
    _angleAtLastKick = _wheelCircle->Rotation();
    _kicks = 0;
    // A reset from the last spin may still be running, and would pull the pointer against
    // MoveIndicator.
    _indicatorTween.Kill();
    _indicatorTickImpulse = 0;
    _indicator->SetRotation(_indicatorDefaultRotation);

    _spin = engine::TweenRotate(_wheelCircle, _targetAngle, _spinDuration)
                .SetEase(engine::Ease::InOutQuart)
                .OnUpdate(this, [this] { OnSpinUpdate(); })
                .OnComplete(this, [this, onEnd] {
                    if (onEnd) onEnd(_wheelPieces[_indexReward]);
                    ResetIndicatorAnimation();
                });
}

void PickerWheel::OnSpinUpdate() {
    // Half a sine wave over the spin: 0 at the start, 1 after 4 of 8 seconds and 0 at the end,
    // like the speed of the easing.
    const float power = std::sin(base::kPi * base::Clamp01(_spin.Elapsed() / _spinDuration));
    MoveIndicator(power);

    const float angle = _wheelCircle->Rotation();
    // A kick is due half a piece after the last one, 22.5 degrees with 8 pieces, and at most one
    // comes in a frame.
    if (std::abs(std::remainder(angle - _angleAtLastKick, 360.0f)) < PieceAngle() / 2) return;
    _angleAtLastKick = angle;
    // Both are negative, so the smaller is the stronger kick. Kicks replace each other and do not
    // add up.
    _indicatorTickImpulse =
        std::min(_indicatorTickImpulse, base::Lerp(IndicatorMinTickImpulse, IndicatorMaxTickImpulse, power));
    if (++_kicks == kKickThatSounds) BrekAudioManager::Instance()->PlaySfx(AudioName::LuckyWheel);
}

// The kick fades at a steady rate: at full power, a frame of 1/60 second brings -5 to -4, and the
// pointer aims at -18 from its rest. The exponential makes the approach much the same at any frame
// rate.
void PickerWheel::MoveIndicator(float power) {
    const float seconds = engine::DeltaTime();
    const float decay = base::Lerp(IndicatorMinTickDecay, IndicatorMaxTickDecay, power);
    _indicatorTickImpulse = base::MoveTowards(_indicatorTickImpulse, 0, decay * seconds);
    const float lean = base::Lerp(IndicatorMinLeanAngle, IndicatorMaxLeanAngle, power);
    const float target = _indicatorDefaultRotation + lean + _indicatorTickImpulse;
    _indicator->SetRotation(
        base::Lerp(_indicator->Rotation(), target, 1 - std::exp(-IndicatorFollowSharpness * seconds)));
}

void PickerWheel::ResetIndicatorAnimation() {
    _indicatorTween.Kill();
    _indicatorTickImpulse = 0;
    _indicatorTween = engine::TweenRotateShortest(_indicator, _indicatorDefaultRotation, IndicatorResetDuration)
                          .SetEase(engine::Ease::OutCubic)
                          .OnRealTime();
}

void PickerWheel::ForceSpinEnd(const EndHandler& action) {
    _isSpinning = false;
    BrekAudioManager::Instance()->StopSfx();
    _spin.Kill();
    ResetIndicatorAnimation();
    // Set after the tween is killed, so that no later update moves the circle away. The angle is
    // that of the last Spin, which must have come before.
    _wheelCircle->SetRotation(_targetAngle);
    if (action) action(_wheelPieces.at(_indexReward));
}

}  // namespace game
