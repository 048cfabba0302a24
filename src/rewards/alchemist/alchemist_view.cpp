/*
 * Carries a tap on a pot to the economy and its answer back to the screen. An action goes out
 * through Send, returns to OnActionDone, and UpdatePotChild then stores the pot in _data and shows
 * it in its cell. Cells and _data.pots share their indexes, so both change together there. A brew
 * that runs out is flipped in its cell at once, while SettleBrews asks the economy to follow, so
 * for a short time a cell can be ahead of _data. The pots are loaded on the first visit, and later
 * visits reuse the cells.
 */
#include "rewards/alchemist/alchemist_view.h"

#include "base/log.h"
#include "base/wait_clock.h"
#include "core/constants.h"
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/player/economy_applier.h"
#include "core/saved_values.h"
#include "engine/scene/register.h"
#include "engine/widgets/view.h"
#include "offline/currency/currency_service.h"
#include "rewards/reward_screens.h"
#include "telemetry/analytics_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/system_popup.h"

namespace game {

using enum AlchemistStatusPot;
using BrekConstant::CurrencyType;

namespace {

// What the player is told of an action that the device's service refused, by its answer.
struct RefusalWords {
    std::string_view answer;
    std::string_view textKey;
};
constexpr RefusalWords kRefusalWords[] = {
    {"NOT_READY", "ALCHEMY_REFUSED_NOT_READY"},        {"INVALID_STATE", "ALCHEMY_REFUSED_CHANGED"},
    {"POT_NOT_FOUND", "ALCHEMY_REFUSED_CHANGED"},      {"NO_REWARD", "ALCHEMY_REFUSED_NO_REWARD"},
    {"INSUFFICIENT_FLOWER", "ALCHEMY_REFUSED_FLOWER"}, {"INSUFFICIENT_AMBER", "ALCHEMY_REFUSED_AMBER"},
};
// A store that failed is told by the disk's notice, or reported as a failure.
void SayWhyRefused(std::string_view answer) {
    const auto words = std::ranges::find(kRefusalWords, answer, &RefusalWords::answer);
    if (words != std::end(kRefusalWords)) RewardScreens::ShowMessage("ALCHEMY_TITLE", words->textKey);
}

}  // namespace

REGISTER_COMPONENT(AlchemistView);

void AlchemistView::OnCreate() {
    _guideRunner = AlchemistGuideRunner::Create(*this, _guideSteps);
    _dialogs->onNoticeClosed.Subscribe(this, [this] { RewardNoticeClosed.Raise(); });
    _btnClaimAll->onClick.Subscribe(this, &AlchemistView::OnClickClaimAll);
    _btnStartAll->onClick.Subscribe(this, &AlchemistView::OnClickStartAll);
    _btnBack->onClick.Subscribe(this, [this] {
        OnOffPots(0);
        RewardScreens::ReturnToMenu();
    });
}

void AlchemistView::OnEnable() {
    PlayPopupSound();
    OnOffPots(1);
    RewardScreens::SetMenuDecorations(false);
    // Without cells there is nothing to refresh yet. BuildCells takes the same three steps itself
    // once the answer is in, and a visit that ends without one leaves the flag down, so the next
    // asks again.
    if (!_isDoneIsInit) return Load();
    RefreshBatchButtonsState();
    _row->RequestLayout();
    if (_guideRunner) _guideRunner->RequestResolve();
}

void AlchemistView::OnDisable() {
    if (_guideRunner) _guideRunner->Stop();
    // The screen can close while the guide still holds the scroll view. With no lock held this
    // does nothing.
    _row->RestoreRollRectAfterTutorial();
    RewardScreens::SetMenuDecorations(true);
}

void AlchemistView::OnDestroy() {
    if (_guideRunner) _guideRunner->Dispose();
}

void AlchemistView::OnOffPots(float opacity) {
    for (const auto& cell : ListPotChild()) cell->SetJarOpacity(opacity);
}

// ---- Loading, once ----

void AlchemistView::Load() {
    // A request takes a while, and the veil shows until it is answered.
    const bool veiled = !Economy().Rules().answersAtOnce;
    if (veiled) BrekPopupManager::Instance()->ShowLoading();
    Economy().AlchemistPots({.done = base::Owned(this,
                                                 [this, veiled](const BrekAlchemistPotData& pots) {
                                                     if (veiled) BrekPopupManager::Instance()->HideLoading();
                                                     EconomyApplier::Apply(pots);
                                                     // Closing and reopening the screen before the first
                                                     // answer sends a second request. Its answer still
                                                     // updates the player's state, but must not add the
                                                     // cells twice.
                                                     if (!_isDoneIsInit) BuildCells(pots);
                                                 }),
                             .refused = base::Owned(this, [this](const EconomyRefusal&) {
                                 GetNode()->GetInParents<engine::View>()->Hide();  // the next visit asks again
                                 RewardScreens::ReportNotLoaded();
                             })});
}

void AlchemistView::BuildCells(BrekAlchemistPotData data) {
    _data = std::move(data);
    std::ranges::for_each(_data.pots, ParsePot);
    // The smaller count wins: a _numberPot of 12 with 9 pots in the data makes 9 cells. With more
    // pots than cells, the rest stay in _data unseen.
    for (int index = 0; index < std::min<int>(_numberPot, std::ssize(_data.pots)); ++index) {
        AlchemistPotChild& cell = _row->AddCell();
        // Init has to come before Show, which works out the time left from the duration and may
        // call back to the view.
        cell.Init(*this, index, _data);
        cell.Show(_data.pots[index]);
    }
    ShowNewlyWonPots();
    _isDoneIsInit = true;
    RefreshBatchButtonsState();
    _row->RequestLayout();
    if (_guideRunner) _guideRunner->RequestResolve();
}

// The result screen leaves the number of pots that a win has unlocked.
void AlchemistView::ShowNewlyWonPots() {
    const int won = BrekUtils::GetIntValue(BrekConstant::KEY_SAVE_ALCHEMIST_SLOT_REWARD_TO_PLAY_ANIM);
    if (won <= 0) return;
    BrekUtils::SetIntValue(BrekConstant::KEY_SAVE_ALCHEMIST_SLOT_REWARD_TO_PLAY_ANIM, 0);
    std::vector<int> empty = IndexesOf(UNBLOCKED);
    // Pots are taken from the back: with 2, 3 and 5 empty and two won, 5 lights up, then 3, and
    // the row ends at 3. If more were won than are empty, the loop stops when the list runs out.
    for (int shown = 0; shown < won && !empty.empty(); ++shown, empty.pop_back()) {
        ListPotChild()[empty.back()]->PlayAnimNewSlotUnlock();
        _row->ScrollTo(empty.back());
    }
}

// ---- One pot ----

void AlchemistView::BeginTap() {
    PlayButtonSound();
    for (const int index : IndexesOf(ALCHEMIZING))
        ListPotChild()[index]->UpdateImaJar(BrekConstant::AlchemistAnimation::Jar_Skip, 1);
}

// Offers the shop when the player cannot.
bool AlchemistView::CanPay(CurrencyType currency, int cost) {
    if (CurrencyService::GetCurrent(currency) >= cost) return true;
    BrekPopupManager::Instance()->ShowPopUpOfferBuyResource(currency);
    return false;
}

void AlchemistView::OnClickUnlock(int index) {
    BeginTap();
    _dialogs->AskUnlock(_data.unblockCostByFlower, [this, index] {
        // The balance is checked on confirming, not when the question opens, so what counts is the
        // flower held at that moment.
        if (CanPay(CurrencyType::FLOWER, _data.unblockCostByFlower)) Send(index, PotAction::UNBLOCK);
    });
}

void AlchemistView::OnClickAlchemize(int index) {
    BeginTap();
    if (!CanPay(CurrencyType::AMBER, StartAlchemizingCostByAmber())) return PotActionRefused.Raise(index);
    Send(index, PotAction::START_ALCHEMIZING);
}

void AlchemistView::OnClickSkip(int index) {
    BeginTap();
    if (!CanPay(CurrencyType::FLOWER, SkipAlchemizingCostByFlower())) return PotActionRefused.Raise(index);
    Send(index, PotAction::SKIP_ALCHEMIZING_BY_RESOURCE);
}

void AlchemistView::OnClickDeletePot(int index) {
    PlayButtonSound();
    _dialogs->AskStop([this, index] { Send(index, PotAction::STOP_ALCHEMIZING); });
}

// The notice does not wait for the answer, but a collect refused at once shows none.
void AlchemistView::OnClickCollect(int index) {
    BeginTap();
    if (!Send(index, PotAction::COLLECT_REWARD)) return;
    // The answer replaces the pot on a later frame at the earliest, so _data still holds the
    // reward being collected.
    _dialogs->ShowReward(_data.pots.at(index).rewardEnum, _data.pots.at(index).rewardAmount);
}

// False when it was refused at once, and the player told why.
bool AlchemistView::Send(int index, PotAction action) {
    const auto onDone = [=, this](Pot pot) { OnActionDone(index, action, std::move(pot)); };
    // An empty result means only that no refusal came before the call returned, not that the
    // action went through.
    const std::optional<std::string> refusal = RequestPotAction(this, action, _data.pots.at(index), onDone);
    if (!refusal) return true;
    PotActionRefused.Raise(index);
    SayWhyRefused(*refusal);
    SettleBrews();
    After(0, [this, index] {
        const auto stored = BrekDataManager::Instance()->GetAlchemistPotData();
        // The cell may show a status that the player's state does not share, such as a brew
        // flipped here but refused as not ready, so it is drawn again from that state.
        if (index < std::ssize(stored->pots)) UpdatePotChild(index, stored->pots[index]);
    });
    return false;
}

void AlchemistView::OnActionDone(int index, PotAction action, Pot pot) {
    // This comes first because it ends in InitPotChild, which hides the unlock effect and sets the
    // jar back to speed 1. An animation started before it would be undone.
    UpdatePotChild(index, std::move(pot));
    AlchemistPotChild& cell = *ListPotChild().at(index);
    if (action == PotAction::COLLECT_REWARD) {
        PotCollected.Raise(index);
    } else if (action == PotAction::SKIP_ALCHEMIZING_BY_RESOURCE) {
        PotSpedUp.Raise(index);
        cell.PlayAnimSkipAlchemist();
    } else if (action == PotAction::UNBLOCK) {
        BrekAnalyticsManager::Instance()->LogPurchaseEvent(PurchaseStatus::START, "unlockAlchemistSlot");
        cell.PlayAnimNewSlotUnlock();
    }
}

void AlchemistView::UpdatePotChild(int index, Pot pot) {
    ParsePot(pot);
    _data.pots.at(index) = pot;
    AlchemistPotChild& cell = *ListPotChild().at(index);
    // Read before Show overwrites it. A pot that goes from ALCHEMIZED to UNBLOCKED is announced
    // with both values, and one whose status stays the same raises no event.
    const AlchemistStatusPot previous = cell.Status();
    cell.Show(pot);
    AnnounceStatus(index, previous);
}

void AlchemistView::ChangePotToCollect(int index) {
    // The cell is flipped before the announcement, or the refresh in AnnounceStatus would find the
    // pot still brewing and announce it a second time. _data keeps the old status text, so an
    // answer that says ALCHEMIZED differs from it and updates it, without another event.
    ListPotChild().at(index)->InitPotChild(ALCHEMIZED);
    SettleBrews();
    AnnounceStatus(index, ALCHEMIZING);
}

// Once a frame, however many asked: a brew has ended, a cell has seen the clock go back, or an action was refused. The
// pots the answer brings are shown where they differ: a brew's new start, or a pot that changed in the save.
void AlchemistView::SettleBrews() {
    if (std::exchange(_settling, true)) return;
    After(0, [this] {
        // Cleared before the request, so that a brew found over while the answer is being shown
        // can ask again for a later frame.
        _settling = false;
        Economy().SettleBrews({.done = base::Owned(this, [this](const BrekAlchemistPotData& pots) {
                                   EconomyApplier::Apply(pots);
                                   const int shown = std::min<int>(std::ssize(ListPotChild()), std::ssize(_data.pots));
                                   for (int index = 0; index < shown; ++index) {
                                       const Pot& held = _data.pots[index];
                                       // Matched by id, so the answer may list the pots in another
                                       // order or leave some out; those keep what they show.
                                       const auto pot = std::ranges::find(pots.pots, held.id, &Pot::id);
                                       if (pot == pots.pots.end()) continue;
                                       // Pots that match are left alone, since showing one again
                                       // would cut off an unlock effect still playing on it.
                                       if (pot->startAlchemizingTime != held.startAlchemizingTime ||
                                           pot->status != held.status)
                                           UpdatePotChild(index, *pot);
                                   }
                               })});
    });
}

void AlchemistView::AnnounceStatus(int index, AlchemistStatusPot previous) {
    const AlchemistStatusPot current = ListPotChild()[index]->Status();
    // This may flip further pots, each of which comes back through here. That ends because a
    // flipped pot no longer counts as ALCHEMIZING. The two batch buttons are up to date before
    // listeners hear of the change.
    RefreshBatchButtonsState();
    if (current != previous) PotStatusChanged.Raise(index, previous, current);
}

// ---- All pots ----

std::vector<int> AlchemistView::IndexesOf(AlchemistStatusPot status) const {
    std::vector<int> indexes;
    for (const auto& cell : ListPotChild()) {
        if (cell->Status() == status) indexes.push_back(cell->Index());
    }
    return indexes;
}

// All are flipped before any is announced, so a listener that calls this again finds nothing left to do.
void AlchemistView::FlipElapsedPots() {
    std::vector<int> done = IndexesOf(ALCHEMIZING);
    // One reading of the clock judges all the pots, so brews with the same end flip together.
    std::erase_if(done, [&, now = base::WaitNowMs()](int index) { return !ListPotChild()[index]->IsBrewDone(now); });
    if (!done.empty()) SettleBrews();
    for (const int index : done) ListPotChild()[index]->InitPotChild(ALCHEMIZED);
    for (const int index : done) AnnounceStatus(index, ALCHEMIZING);
}

void AlchemistView::RefreshBatchButtonsState() {
    FlipElapsedPots();
    _btnClaimAll->SetInteractable(!IndexesOf(ALCHEMIZED).empty());
    _btnStartAll->SetInteractable(!IndexesOf(UNBLOCKED).empty());
}

void AlchemistView::OnClickClaimAll() {
    BeginTap();
    // Brews that ran out since the last refresh are flipped first and so join this claim.
    RefreshBatchButtonsState();
    std::vector<ClaimedReward> rewards;
    for (const int index : IndexesOf(ALCHEMIZED)) {
        // Copied before Send and kept only if it was not refused at once: of three ready pots with
        // one refused, the notice shows two rewards.
        const ClaimedReward reward{static_cast<int>(_data.pots[index].rewardEnum), _data.pots[index].rewardAmount};
        if (Send(index, PotAction::COLLECT_REWARD)) rewards.push_back(reward);
    }
    if (!rewards.empty()) _dialogs->ShowRewards(AlchemyBatchPlanner::BuildClaimedRewards(rewards, true));
}

void AlchemistView::OnClickStartAll() {
    BeginTap();
    const std::vector<int> empty = IndexesOf(UNBLOCKED);
    if (empty.empty() || !CanPay(CurrencyType::AMBER, StartAlchemizingCostByAmber())) return;
    // The count is fixed before the first Send, as starting a pot may change the amber held. If it
    // is 2 for four empty pots, the first two start and, as 2 < 4, the offer to buy more follows.
    const int affordable =
        AlchemyBatchPlanner::AffordableCount(static_cast<int>(empty.size()), StartAlchemizingCostByAmber(),
                                             CurrencyService::GetCurrent(CurrencyType::AMBER));
    for (int i = 0; i < affordable; ++i) Send(empty[i], PotAction::START_ALCHEMIZING);
    if (affordable < std::ssize(empty)) BrekPopupManager::Instance()->ShowPopUpAmberRanOutBuyMore();
}

}  // namespace game
