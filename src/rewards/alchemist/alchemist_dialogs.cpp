/*
 * Switches between three panels, two questions and a notice of rewards, and routes their buttons.
 * Both questions store their action in _onYes, so a new question replaces the action of the last.
 * Answer closes the panel and runs the action on yes, while closing the notice raises
 * onNoticeClosed.
 */
#include "rewards/alchemist/alchemist_dialogs.h"

#include "core/reward_icons.h"
#include "core/text/texts.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"
#include "rewards/reward_screens.h"
#include "ui/popups/system_popup.h"

namespace game {
namespace {

std::string NameKeyOf(RewardList kind) {
    if (kind == RewardList::CURRENCY_GENES) return "GENES";
    if (kind == RewardList::TOWER_BOOSTER) return "ALCHEMY_REWARD_BOOSTER";
    if (kind == RewardList::POWERUP_ELECTRICAL_SWARM) return "ALCHEMY_REWARD_ELECTRICAL";
    // Other kinds are looked up by enum name plus "_NAME", and one without such a text gets the
    // general item name.
    const std::string powerUp = fmt::format("{}_NAME", base::EnumName(kind));
    return HasText(powerUp) ? powerUp : "ALCHEMY_REWARD_ITEMS";
}

}  // namespace

REGISTER_COMPONENT(AlchemistDialogs);

void AlchemistDialogs::OnCreate() {
    for (const auto& yes : {_btnYes, _btnStop}) yes->onClick.Subscribe(this, [this] { Answer(true); });
    for (const auto& no : _cancelButtons) no->onClick.Subscribe(this, [this] { Answer(false); });
    for (const auto& done : {_btnConfirm, _btnOverlay}) done->onClick.Subscribe(this, &AlchemistDialogs::CloseNotice);
}

bool AlchemistDialogs::IsOpen() const {
    return _confirm->IsActiveSelf() || _stop->IsActiveSelf() || _receive->IsActiveSelf();
}

// Null switches all three panels off, which is how Close works.
void AlchemistDialogs::Open(const Ref<Node>& dialog) {
    for (const Ref<Node>& each : {_confirm, _stop, _receive}) each->SetActive(each == dialog);
}

void AlchemistDialogs::AskUnlock(int flower, Action onYes) {
    _onYes = std::move(onYes);
    _txtCost->SetNumber(flower);
    Open(_confirm);
}

void AlchemistDialogs::AskStop(Action onYes) {
    _onYes = std::move(onYes);
    Open(_stop);
}

void AlchemistDialogs::Answer(bool yes) {
    PlayButtonSound();
    Close();
    // The action is taken out on a no as well, so it cannot run later. It runs after Close with
    // _onYes already empty, so it may ask a further question without that being closed or
    // overwritten.
    if (const Action onYes = std::exchange(_onYes, {}); yes && onYes) onYes();
}

void AlchemistDialogs::OpenNotice(bool isBatch) {
    RewardScreens::Celebrate();
    // Items of an earlier batch are removed even for a single reward, so they cannot show up
    // again.
    _rewardItemsRow->DestroyChildren();
    _rewardItemsRow->SetActive(isBatch);
    _singleReward->GetNode()->SetActive(!isBatch);
    Open(_receive);
}

void AlchemistDialogs::ShowReward(RewardList kind, int amount) {
    OpenNotice(false);
    _singleReward->Set(BrekUtils::GetIconFromRewardList(kind), amount);
    _txtRewardName->SetKey(NameKeyOf(kind));
}

// Each entry gets its own item, so equal rewards are not added together, and an empty list opens
// the notice with an empty row.
void AlchemistDialogs::ShowRewards(const std::vector<ClaimedReward>& rewards) {
    OpenNotice(true);
    for (const ClaimedReward& reward : rewards) {
        engine::Instantiate<RewardRevealItem>(_rewardItemTemplate, _rewardItemsRow.Get())
            ->Set(BrekUtils::GetIconFromRewardList(static_cast<RewardList>(reward.RewardKey)), reward.Amount);
    }
}

void AlchemistDialogs::CloseNotice() {
    PlayButtonSound();
    // Closed before the event is raised, so a listener finds IsOpen false and can open the next
    // dialog.
    Close();
    onNoticeClosed.Raise();
}

}  // namespace game
