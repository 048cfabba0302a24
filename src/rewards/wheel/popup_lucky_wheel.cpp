/*
 * Runs the popup from loading the wheel to paying out a spin. A press goes through OnSpinPressed
 * to RequestSpin, and the answer comes back to OnSpinAnswered, which turns the wheel and leads to
 * ShowReward. The granted answer is held in _unrevealed from before the wheel turns, and
 * RevealReward empties it, so closing at any point still brings the reward into the shown balances
 * once. _isClicked and the wheel's own spinning flag together keep a second spin out, and
 * ShowReward lowers both.
 */
#include "rewards/wheel/popup_lucky_wheel.h"

#include "base/log.h"
#include "base/wait_clock.h"
#include "core/config/system_config.h"
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/player/economy_applier.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "offline/logic/free_spin_source.h"
#include "rewards/missions/noti_controller.h"
#include "rewards/reward_screens.h"
#include "rewards/wheel/lucky_wheel_motion.h"
#include "rewards/wheel/picker_wheel.h"
#include "store/user/free_spin_ticket_store.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/system_popup.h"
#include "ui/review/in_app_review.h"

namespace game {
namespace {

constexpr auto kPopupId = BrekConstant::Popup::PopupLuckyWheel;
constexpr float kRewardDelaySeconds = 0.1f;

// Gives a copy, or an empty response when there is no data. A change to it does not reach the
// player's state, so HandleAdsBtnStatus goes to the held wheel itself.
LuckyWheelInfoResponse WheelInfo() {
    const auto info = BrekDataManager::Instance()->GetUserData()->GetLuckWheelData();
    return info ? *info : LuckyWheelInfoResponse();
}

std::int64_t AdCooldownMs() {
    return SystemConfig().LuckySpinAdsCooldownSeconds * 1000LL;
}

// When the next ad spin is, seen now: a wait that the clock's going back made longer than a cooldown starts again
// from now.
std::int64_t NextAdSpinSeenNow(std::int64_t nextMs) {
    return base::WaitEndSeenAt(nextMs, AdCooldownMs(), base::WaitNowMs());
}

// Above 0 while the ad spin waits; 0 or less counts as ready wherever this is used.
std::int64_t MsToNextAdSpin() {
    return NextAdSpinSeenNow(WheelInfo().nextTimeSpinByAds) - base::WaitNowMs();
}

// Asks for the node's own flag, not its parents'. OnDisable needs that, as the popup around the
// button is going inactive by then.
bool IsShown(const Ref<engine::Button>& button) {
    return button->GetNode()->IsActiveSelf();
}

void OfferNectar() {
    BrekPopupManager::Instance()->ShowPopUpOfferBuyResource(BrekConstant::CurrencyType::NECTAR);
}

}  // namespace

REGISTER_COMPONENT(BrekPopupLuckyWheel);

void BrekPopupLuckyWheel::OnCreate() {
    _btnSpin->onClick.Subscribe(this, [this] { OnSpinPressed(SpinKind::Free); });
    _btnSpinByCurrency->onClick.Subscribe(this, [this] { OnSpinPressed(SpinKind::Nectar); });
    _btnSpinByAds->onClick.Subscribe(this, [this] { OnSpinPressed(SpinKind::Ads); });
    _btnClose->onClick.Subscribe(this, &BrekPopupLuckyWheel::OnClose);
    _btnRewardClose->onClick.Subscribe(this, &BrekPopupLuckyWheel::OnRewardClosed);
}

void BrekPopupLuckyWheel::OnEnable() {
    // The intro itself waits for the wheel's data, so the board takes its first pose here, before
    // the loading.
    _motion->ApplyBoardIntroStartPose();
}

void BrekPopupLuckyWheel::Start() {
    BrekPopupManager::Instance()->ShowLoading();
    _pickerWheel->InitLuckyWheel([this](bool isReady) { OnWheelLoaded(isReady); });
}

void BrekPopupLuckyWheel::OnDisable() {
    // The popup may go while the wheel turns or the reward panel is open. With nothing held this
    // does nothing.
    RevealReward();
    // Until the wheel has loaded, the button's state says nothing about free spins, and the notice
    // is left as it was.
    if (_isLoaded) BrekNotiController::ActiveNotiFreeSpin(IsShown(_btnSpin));
}

void BrekPopupLuckyWheel::OnWheelLoaded(bool isReady) {
    if (!isReady) {
        BrekPopupManager::Instance()->HidePopup(kPopupId);
        return RewardScreens::ReportNoResponse();
    }
    _isLoaded = true;
    BrekPopupManager::Instance()->HideLoading();
    PlayPopupSound();
    RefreshFreeSpinButton();
    _txtCost->SetNumber(WheelInfo().spinCost.amount);
    _btnSpinByAds->GetNode()->SetActive(true);
    HandleAdsBtnStatus();
    // The buttons are settled before this, because the idle animation that follows the intro picks
    // its button by what is shown and ready. A spin may have begun meanwhile, which the restart
    // checks for.
    _motion->PlayIntroAnimation([this] { RestartIdleAnimationIfReady(); });
}

// A count of 2 shows the free button with "x2" and hides the nectar one; a count of 0 swaps them.
void BrekPopupLuckyWheel::RefreshFreeSpinButton() {
    const int count = FreeSpinSourceResolver::AvailableCount(WheelInfo().freeSpin, FreeSpinTicketStore::ReadCount());
    _btnSpin->GetNode()->SetActive(count > 0);
    _btnSpinByCurrency->GetNode()->SetActive(count == 0);
    _txtFreeSpinCount->SetText(fmt::format("x{}", count));
}

// Shows the ad button as it is now, and again every second for as long as it waits.
void BrekPopupLuckyWheel::HandleAdsBtnStatus() {
    // A wait that starts again is kept by the held wheel, and by the store that judges the next spin where the device
    // keeps it. The back end judges by its own clock, and its reply is seen as the held wheel was.
    const auto held = BrekDataManager::Instance()->GetUserData()->GetLuckWheelData();
    const std::int64_t seen = held ? NextAdSpinSeenNow(held->nextTimeSpinByAds) : 0;
    // The exchange writes the corrected time and tells whether it differed, so the economy is
    // asked again only after a real change. The reply is corrected in the same way before it is
    // applied, which lets the call from there find no difference and not ask once more.
    if (held && std::exchange(held->nextTimeSpinByAds, seen) != seen) {
        Economy().LuckyWheel({.done = base::Owned(this, [this](LuckyWheelInfoResponse wheel) {
                                  wheel.nextTimeSpinByAds = NextAdSpinSeenNow(wheel.nextTimeSpinByAds);
                                  EconomyApplier::Apply(wheel);
                                  HandleAdsBtnStatus();
                              })});
    }
    const std::int64_t leftMs = MsToNextAdSpin();
    auto& caption = *_btnSpinByAds->Get<engine::Label>();
    _btnSpinByAds->Get<engine::Image>()->picture = leftMs > 0 ? _adWaitingPicture : _adReadyPicture;
    if (leftMs > 0) {
        caption.SetText(base::CountDownText(leftMs));
        // Each tick comes back to this method, so the test keeps a second timer from being started
        // on top of the first.
        if (!_adCountDown) _adCountDown = Repeat(1, 1, [this] { HandleAdsBtnStatus(); });
        return;
    }
    caption.SetKey("WHEEL_WATCH_ADS_TO_SPIN");
    // Past this point a wait has just ended. The main button may now be the ad's instead of the
    // nectar one, so the idle animation starts again; a button that was ready all along leaves it
    // alone.
    if (!_adCountDown) return;
    _adCountDown.Stop();
    RestartIdleAnimationIfReady();
}

// The idle must not play over a turning wheel or an open reward panel, nor start in a closed
// popup. Callers need not check, and may call this after any change.
void BrekPopupLuckyWheel::RestartIdleAnimationIfReady() {
    if (IsActiveAndEnabled() && !_pickerWheel->IsSpinning() && !_currentReward->IsActiveSelf())
        _motion->PlayIdleAnimation(PrimaryButton());
}

// A free spin comes first, then an ad that is ready, and nectar last.
Node* BrekPopupLuckyWheel::PrimaryButton() const {
    if (IsShown(_btnSpin)) return _btnSpin->GetNode();
    return (MsToNextAdSpin() > 0 ? _btnSpinByCurrency : _btnSpinByAds)->GetNode();
}

void BrekPopupLuckyWheel::OnSpinPressed(SpinKind kind) {
    PlayButtonSound();
    if (kind == SpinKind::Ads && MsToNextAdSpin() > 0) return Reject(*_btnSpinByAds);
    if (_isClicked || _pickerWheel->IsSpinning()) return;
    // Tested against the balance at hand, which saves a request. The economy may still refuse for
    // want of nectar, and OnSpinAnswered then makes the same offer.
    if (kind == SpinKind::Nectar &&
        BrekDataManager::Instance()->GetUserData()->Nectar() < WheelInfo().spinCost.amount) {
        Reject(*_btnSpinByCurrency);
        return OfferNectar();
    }
    // Set before the request, because the answer may come before RequestSpin returns, and a failed
    // one clears the flag again.
    _isClicked = true;
    // Holds a reference and not the bare pointer, since an ad or a slow reply can outlast the
    // popup. When it is gone, inactive or on its way out, there is no wheel to turn, and the
    // reward goes straight to the balances.
    RequestSpin(kind, [self = Ref(this)](const SpinAnswer& answer) {
        const bool isOpen = self && self->IsActiveAndEnabled() && !self->Get<engine::Popup>()->IsHiding();
        isOpen ? self->OnSpinAnswered(answer) : answer.Reveal();
    });
}

void BrekPopupLuckyWheel::Reject(const engine::Button& button) {
    _motion->PlayButtonRejectAnimation(button.GetNode(), [this] { RestartIdleAnimationIfReady(); });
}

void BrekPopupLuckyWheel::OnSpinAnswered(const SpinAnswer& answer) {
    RefreshFreeSpinButton();
    HandleAdsBtnStatus();
    // Slots count from 1 and pieces from 0: with 8 pieces slots 1 to 8 pass, and slot 8 becomes
    // index 7.
    const bool isOnWheel = answer.slot >= 1 && answer.slot <= std::ssize(_pickerWheel->Pieces());
    if (!answer.isGranted || !isOnWheel) {
        if (answer.isGranted) base::LogError("[BrekPopupLuckyWheel] the wheel has no slot {}", answer.slot);
        if (answer.lacksNectar) OfferNectar();
        // A granted spin whose slot is not on the wheel is still paid, just without a turn. For a
        // refusal this does nothing.
        answer.Reveal();
        _isClicked = false;
        return RestartIdleAnimationIfReady();
    }
    _unrevealed = answer;
    _motion->PlaySpinStartAnimation();
    _pickerWheel->Spin(answer.slot - 1, [this](const WheelPiece& piece) {
        base::Log("{} {} {}", piece.Index, piece.Icon.Name(), piece.Amount);
        _motion->PlayMaskRevealAnimation();
        // The wheel still counts as spinning during this delay, so a press on close goes to
        // ForceSpinEnd. The piece is captured by value for the later call.
        _rewardDelay = After(kRewardDelaySeconds, [this, piece] { ShowReward(piece); });
    });
}

void BrekPopupLuckyWheel::ShowReward(const WheelPiece& piece) {
    RewardScreens::Celebrate();
    _txtRewardValue->SetNumber(piece.Amount);
    RewardScreens::ShowCurrencyName(*_txtRewardName, piece.Label);
    _imgCurrentReward->picture = piece.Icon;
    _currentReward->SetActive(true);
    _motion->PlayRewardAnimation();
    if (_unrevealed.balances) RevealReward();  // a reward from the store waits until its panel is closed
    // The panel is active before the spinning flag drops, so there is no moment between them at
    // which the idle animation could start.
    _pickerWheel->SetSpinEnd();
    _isClicked = false;
    if (piece.Label == "FLOWER") BrekInAppReview::Instance()->ShowInAppReview(true);
}

void BrekPopupLuckyWheel::RevealReward() {
    // The held answer is emptied before its reveal, so whichever of the callers comes second finds
    // nothing to pay.
    std::exchange(_unrevealed, {}).Reveal();
}

void BrekPopupLuckyWheel::OnRewardClosed() {
    RevealReward();
    // Hidden first, since the restart below refuses while the panel is active.
    _currentReward->SetActive(false);
    RestartIdleAnimationIfReady();
}

void BrekPopupLuckyWheel::OnClose() {
    // With no spin running this closes the popup. During a spin the first press only cuts the turn
    // short and shows the reward, and a later press closes.
    if (!_pickerWheel->IsSpinning()) {
        PlayButtonSound();
        return BrekPopupManager::Instance()->HidePopup(kPopupId);
    }
    // The wheel may have stopped already with its reward on the way; left running, this job would
    // show the same reward a second time.
    _rewardDelay.Stop();
    _pickerWheel->ForceSpinEnd([this](const WheelPiece& piece) {
        _motion->PlayMaskRevealAnimation();
        ShowReward(piece);
    });
}

}  // namespace game
