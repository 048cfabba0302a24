/*
 * Runs the timed gift offer from roll to hand-over. A try rolls an offer, keeps it in _reward and
 * flies the firefly across; a click parks it, freezes the battle and asks for the ad, whose answer
 * opens the reward view or the pause popup. Closing the reward view sends a copy of the picture to
 * the top bar, and Grant runs when it lands. _isPlayAnimation holds back new tries until the
 * flight ends or the ad answers, and _isComplete lets one answer count for each offer.
 */
#include "battle/hud/ads/ads_flying_goblin_view.h"

#include "backend/records/power_up_records.h"
#include "base/log.h"
#include "base/progress_log.h"
#include "base/random.h"
#include "battle/core/game_play_manager.h"
#include "battle/core/session/level_played.h"
#include "battle/hud/battle_speed.h"
#include "battle/hud/game_play_top_view.h"
#include "battle/prep_results/endgame_history_collector.h"
#include "core/audio/audio_manager.h"
#include "core/audio/haptic_feedback_controller.h"
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/player/economy_applier.h"
#include "core/player/power_up_data.h"
#include "core/units/unit_config_manager.h"
#include "engine/rig/rig.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "rewards/ads/ads_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/system_popup.h"

namespace game {
namespace {

using Kind = BrekPowerUp::Type;

constexpr float kFirstTrySeconds = 30;
// The right-hand end of the default path; negated, it is the left-hand end, which makes the 4000
// units of a full crossing.
constexpr Vec2 kOffScreen{2000, 0};
constexpr float kCrossingLength = 4000;  // the data gives the seconds that this takes
constexpr float kFlightScale = 0.6f;
constexpr float kGiftSeconds = 0.5f;
constexpr float kGiftEndScale = 0.3f;

BrekGamePlayManager& Battle() {
    return *BrekGamePlayManager::Instance();
}

GamePlayTopView& TopBar() {
    return *Battle().GamePlayTopUI();
}

// Draws start at 1, so a rate of 0 never passes and a rate of 100 always does.
bool Passes(int percent) {
    return base::Random().Int(1, 100) <= percent;
}

// The clips are listed in the order of the kinds.
std::string_view ClipCarrying(Kind kind) {
    // The cast pairs kind and clip by numeric value, so a kind added to one enum needs its clip at
    // the same value in the other.
    return base::EnumName(static_cast<BrekConstant::AdsFlyingGoblin>(kind));
}

// Whether the player's stock took the uses: those that it refused (the disk full) are not given in the battle either.
// The answer comes before the call returns.
bool SendAPIupdatePowerup(const std::string& code, int amount) {
    const Payload received{std::string(base::EnumName(BrekConstant::TransactionItem::RECEIVED)), code, amount};
    // Shared, not a plain local, so that the refusal handler owns a part of what it writes to,
    // however long it is kept.
    const auto refused = std::make_shared<bool>(false);
    Economy().ChangePowerUpStock(received, {.done = [code](int uses) { EconomyApplier::ApplyPowerUpStock(code, uses); },
                                            .refused =
                                                [refused, code](const EconomyRefusal& refusal) {
                                                    LogRefusal(refusal, "[AdsFlyingGoblin] {} was not given: {}", code,
                                                               refusal.why);
                                                    *refused = true;
                                                }});
    // Leaving before the history calls keeps a refused gift out of the endgame records.
    if (*refused) return false;
    Battle().UpdateAmountReceivedHistoryPowerUp(code, amount);
    Battle().EndgameHistory().AddGoblinGrant(code, "POWERUP", amount);
    Battle().EndgameHistory().AddPowerupReceived(code, amount);
    return true;
}

// Pollen goes straight to the top bar and the goblin history. A power-up is first offered to the
// player's stock, and a refusal there ends the grant before the battle's own counts change. A kind
// for which the top bar has no data skips the stock and its history but still gets its uses in the
// battle.
void Grant(Kind kind, int amount) {
    if (kind == Kind::Pollen) {
        TopBar().UpdatePollenUI(amount);
        return Battle().EndgameHistory().AddGoblinGrant("POLLEN", "POLLEN", amount);
    }
    const BrekPowerUp* powerUp = TopBar().GetDataPowerUp(kind);
    if (powerUp && !SendAPIupdatePowerup(powerUp->powerUpCode, amount)) return;
    BrekUnitConfigManager::Instance()->UpdatePowerUpNumberOfUse(kind, amount);
    TopBar().UpdatePowerUpNumberOfUse(kind, amount);
}

Vec2 PlaceInBar(Kind kind) {
    if (kind == Kind::Pollen) return TopBar().GetTransformTopPollenUI()->Position();
    const Vec2 card = TopBar().GetPowerUpPosition(kind);
    // A position of exactly zero is read as "no card for this kind", and the gift then flies to
    // the bar's initial power-up place.
    return card == Vec2(0) ? TopBar().InitPowerUpTransfrom()->Position() : card;
}

}  // namespace

REGISTER_COMPONENT(AdsFlyingGoblinView);

void AdsFlyingGoblinView::Start() {
    _btnClickAds->onClick.Subscribe(this, &AdsFlyingGoblinView::OnClickAdsButton);
    _btnTapToClose->onClick.Subscribe(this, &AdsFlyingGoblinView::OnClickTapToClose);
}

// ---- The offer ----

void AdsFlyingGoblinView::DoShowAdsFlyingGoblin() {
    Repeat(kFirstTrySeconds, _adsFlyingGoblinData->intervalTime, [this] { ShowAdsFlyingGoblin(); });
}

void AdsFlyingGoblinView::ShowAdsFlyingGoblin() {
    // A try that falls due while an offer is open is dropped, not queued; the next one comes an
    // interval later.
    if (_isPlayAnimation) return;
    const std::optional<Reward> offer = RollOffer();
    // The roll comes first, so the ads manager is asked only when there is something to offer.
    if (!offer || !BrekAdsManager::Instance()->HaveAdsToShow()) return;
    _isPlayAnimation = true;
    // Cleared for each new offer; otherwise OnAdEnded would take its answer for a repeat and
    // ignore it.
    _isComplete = false;
    _reward = *offer;
    _cargo->picture = _rewardImage->picture = _reward.icon.empty() ? "ic_pollen" : _reward.icon;
    Fly();
}

// Picks the gift from the mode, the towers placed and the cards held. Outside random mode, with
// limits of 3 and 6 for example, 2 towers roll for pollen, 4 give nothing, and 6 roll for a
// power-up. Random mode ignores the towers but needs cards. An empty result means no firefly on
// this try.
std::optional<BrekAdsFlyingGoblinReward> AdsFlyingGoblinView::RollOffer() const {
    const BrekAdsFlyingGoblinData& data = *_adsFlyingGoblinData;
    const bool isRandomMode = IsRandomMode(*Battle().EnemyWaveList());
    const bool hasCards = TopBar().GetCountCurrentPowerUpData() > 0;
    const auto towers = static_cast<float>(Battle().PlacedTowerCount());
    if (isRandomMode && !hasCards) {
        base::LogError("Didn't select power up, can't trigger ads in core3 and core4");
        return std::nullopt;
    }
    if (!isRandomMode && towers < data.towerLessTriggerAmount) {
        return Passes(data.appearRatePollen) ? std::optional(data.GetFlyingGoblinPollenData()) : std::nullopt;
    }
    if ((!isRandomMode && towers < data.towerGreaterTriggerAmount) || !Passes(data.appearRatePowerUps)) {
        return std::nullopt;
    }
    auto selected = BrekUnitConfigManager::Instance()->GetPowerUpData().powerUps;
    // Empty slots go first, since the pick below is dereferenced at once.
    std::erase(selected, nullptr);
    if (hasCards && !selected.empty()) return data.GetFlyingGoblinData(base::Random().Pick(selected)->type);
    // The power-up roll has passed but there is no card to draw from: pollen takes its place,
    // except in random mode, which offers nothing.
    return isRandomMode ? std::nullopt : std::optional(data.GetFlyingGoblinPollenData());
}

void AdsFlyingGoblinView::Fly() {
    Node* firefly = _btnClickAds->GetNode();
    firefly->SetActive(true);
    firefly->SetScale(kFlightScale);
    firefly->SetAnchoredPosition(kOffScreen);
    _skeletonGraphic->Play(ClipCarrying(_reward.goblinSign), true, 0);

    const std::vector<Vec2> thereAndBack{-kOffScreen, kOffScreen};
    // Time follows distance, so the speed is the same on long and short legs. With speedAnimation
    // at 8, a unit takes 0.002 seconds, a full crossing of 4000 takes 8, and a leg of 1000 takes
    // 2.
    const float secondsPerUnit = static_cast<float>(_adsFlyingGoblinData->speedAnimation) / kCrossingLength;
    const engine::Sequence flight(this);
    Vec2 from = kOffScreen;
    for (const Vec2 to : _listPosition1.empty() ? thereAndBack : _listPosition1) {
        // Queued before its move, so the firefly turns as each leg begins and not all at once
        // while the sequence is built.
        flight.AppendCallback([this, isLeftwards = to.x < from.x] { _skeletonGraphic->flipX = isLeftwards; });
        flight.Append(engine::TweenAnchoredMove(firefly, to, glm::distance(from, to) * secondsPerUnit)
                          .SetEase(engine::Ease::Linear));
        from = to;
    }
    _sequence = flight.OnComplete(this, [this, isThereAndBack = _listPosition1.empty()] {
        Park();
        // Nobody tapped: the offer lapses and the next try may roll again.
        _isPlayAnimation = false;
        if (isThereAndBack) base::LogProgressAtErrorLevel("3 Done Ads flying goblin move sequece !!!");
    });
}

// Switched off, for a wide window would show it wherever it waited.
void AdsFlyingGoblinView::Park() {
    // Stops the flight first, so that its remaining legs do not go on moving a firefly that has
    // been tapped.
    _sequence.Kill();
    _btnClickAds->GetNode()->SetActive(false);
}

// ---- The ad ----

void AdsFlyingGoblinView::OnClickAdsButton() {
    base::LogProgressAtErrorLevel("Click Ads Button ");
    PlayButtonSound();
    Park();
    _overPlay->SetActive(true);
    // Freezes the battle behind the ad. _isPlayAnimation stays set from the flight, so no new
    // offer can replace _reward before the answer.
    engine::SetTimeScale(0);
    Battle().isShowAds = true;
    _rewardTextValue->SetText(fmt::format("x{}", _reward.rewardAmount));
    BrekAdsManager::Instance()->ShowRewardedAds(base::Owned(this, [this](bool watched) { OnAdEnded(watched); }),
                                                BrekAdsManager::Placement::FIREFLY_IN_GAMEPLAY,
                                                fmt::format("X{}", _reward.rewardAmount), _reward.rewardAmount);
}

void AdsFlyingGoblinView::OnAdEnded(bool watched) {
    // The first answer counts; a second one for the same offer would open the view or the popup
    // again.
    if (std::exchange(_isComplete, true)) return;
    BrekAdsManager::Instance()->ReportAnswer(watched);
    _isPlayAnimation = false;
    if (watched) {
        PlayPopupSound();
        // The overlay stays up behind the reward view; both close in OnClickTapToClose.
        return _rewardView->SetActive(true);
    }
    _overPlay->SetActive(false);
    ResumeAfterAd();
    BrekPopupManager::Instance()->ShowPauseGame();
}

// ---- The gift ----

void AdsFlyingGoblinView::OnClickTapToClose() {
    PlayButtonSound();
    // A copy flies because the original sits in the reward view, which is switched off just below.
    // It takes the original's position explicitly, as its new parent may stand elsewhere.
    Node* gift = engine::Clone(*_rewardImage->GetNode(), _positionClone.Get());
    gift->SetPosition(_rewardImage->GetNode()->Position());
    _overPlay->SetActive(false);
    _rewardView->SetActive(false);
    HapticFeedbackController::Instance()->PlayLightVibration();
    BrekAudioManager::Instance()->PlaySfx(AudioName::Reward);

    engine::TweenScale(gift, kGiftEndScale, kGiftSeconds).SetEase(engine::Ease::Linear);
    // The gift is credited on landing, half a second after the tap. The reward is captured by
    // value, so a new offer written to _reward during the flight cannot change what is granted,
    // and the callback is tied to the gift, not to this view.
    engine::TweenMove(gift, PlaceInBar(_reward.goblinSign), kGiftSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete(gift, [gift, reward = _reward] {
            Grant(reward.goblinSign, reward.rewardAmount);
            gift->Destroy();
        });
    ResumeAfterAd();
}

}  // namespace game
