/*
 * Each time the board is enabled it is laid out afresh from the player's data, with one cell for a
 * rung of the ladder, and then plays its intro. A reward that is still pending opens the preview
 * over its cell, and _pendingClaimItem remembers that cell until the preview is dismissed. Both
 * buttons tick the cell in their own way and end in CheckIn, which clears the pending detail, so
 * the next opening just ticks that day. The tweens start from poses kept in _rest, and OnDisable
 * puts these back.
 */
#include "rewards/daily/daily_reward_view.h"

#include "base/log.h"
#include "base/strings.h"
#include "core/audio/audio_manager.h"
#include "core/config/config_manager.h"
#include "core/config/menu_tables.h"
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/player/economy_applier.h"
#include "core/player/held_rewards.h"
#include "engine/scene/register.h"
#include "engine/scene/signals.h"
#include "engine/tween/tweens.h"
#include "rewards/reward_screens.h"
#include "telemetry/analytics_manager.h"
#include "ui/messages.h"
#include "ui/popups/system_popup.h"
#include "ui/sprites/sprite_manager.h"

namespace game {
namespace {

using engine::Ease;

constexpr Color kDimmed = base::kBlack.WithAlpha(0.6f);

// Names are matched in upper case, which Ladder sees to. Any other name, NECTAR included, gets the
// nectar picture.
const char* IconOf(std::string_view currency) {
    if (currency == "FLOWER") return "img_flowers_buy_x5";
    if (currency == "GENES") return "img_gene_buy_x2";
    if (currency == "ENERGY") return "img_energy_buy_x2";
    if (currency == "AMBER") return "img_amber_buy_1";
    return "img_nectar_x2";
}

// The back end's, or else the game's own.
std::vector<DailyRung> Ladder(const BrekUserData& user) {
    std::vector<DailyRung> ladder;
    for (const auto& [day, reward] : user.DailyRewardConfig()) {
        base::Log("{} {} {}", day, reward.currencyType, reward.amount);
        const std::string currency = base::ToUpper(reward.currencyType);
        ladder.push_back({day, reward.amount, IconOf(currency), currency});
    }
    // A single rung from the back end is enough to leave the game's table out: the two are never
    // mixed.
    if (!ladder.empty()) return ladder;
    for (const ConfigDailyRewardRecord& row : ConfigManager::Instance()->ConfigDailyReward().GetAllData()) {
        base::Log("Index reward {}", ladder.size());
        // The currency stays empty here, and the preview then shows the day's text in place of a
        // currency's name.
        ladder.push_back({row.id, row.bonusValue, SpriteManager::Instance()->GetUISprite(row.imgItem)});
    }
    return ladder;
}

}  // namespace

REGISTER_COMPONENT(DailyRewardView);

void DailyRewardView::OnCreate() {
    _btnBackMenu->onClick.Subscribe(this, &DailyRewardView::OnClickClose);
    _btnClosePreview->onClick.Subscribe(this, &DailyRewardView::OnClickHideOverlay);
}

void DailyRewardView::OnEnable() {
    PlayPopupSound();
    _btnClosePreview->GetNode()->SetActive(false);
    SetupData();
    PlayIntro();
}

void DailyRewardView::OnDisable() {
    _pendingClaimItem = nullptr;
    _intro.Kill();
    _reveal.Kill();
    // The tweens are killed first, so that none writes over a pose once it is restored.
    _rest.RestoreAll();
    // The next intro fades the overlay from clear, so it must not keep the dimming of this one.
    _imgOverlay->color = kDimmed.WithAlpha(0);
}

// Cells beyond the ladder are hidden, and rungs beyond the cells are not shown.
void DailyRewardView::SetupData() {
    const auto user = BrekDataManager::Instance()->GetUserData();
    const std::vector<DailyRung> ladder = Ladder(*user);
    // Reward detail that CheckIn has not cleared yet means the player has still to see the reward.
    const bool isPending = !user->DailyReward().detailReward.empty();
    _day = user->DailyReward().rewardOfDay;
    // Days count from 1 and cells from 0, and a rung is found by its place in the ladder, not by
    // its day field. With _day at 3 and a reward pending, cells 1 and 2 are ticked, cell 3 opens
    // the preview, and the later ones stay plain.
    for (int day = 1; day <= std::ssize(_itemDailyReward); ++day) {
        ItemDailyReward& cell = *_itemDailyReward[day - 1];
        cell.GetNode()->SetActive(day <= std::ssize(ladder));
        if (day > std::ssize(ladder)) continue;
        cell.SetupData(ladder[day - 1]);
        if (day == _day && isPending) {
            OnShowConfirmReward(cell);
        } else if (day <= _day) {
            cell.ClaimReward();
        }
    }
}

void DailyRewardView::PlayIntro() {
    _intro = engine::Sequence(this)
                 .Insert(0, engine::TweenColor(_imgOverlay, kDimmed, 0.35f))
                 .Insert(0, _rest.ScaleFrom(_content, 0.7f, 0.32f));
    // The cells pop in one after another, at 0.08 s, 0.13 s, 0.18 s and so on. Hidden cells take
    // their turn too, which does no harm as they come last.
    float at = 0.08f;
    for (const Ref<ItemDailyReward>& cell : _itemDailyReward) {
        _intro.Insert(at, _rest.ScaleFrom(cell->GetNode(), 0.5f, 0.28f));
        at += 0.05f;
    }
    _intro.OnRealTime();
}

void DailyRewardView::OnShowConfirmReward(ItemDailyReward& item) {
    const DailyRung& rung = item.Rung();
    _pendingClaimItem = &item;
    _btnClosePreview->GetNode()->SetActive(true);
    _imgItem->picture = rung.icon;
    _txtRewardValue->SetText(fmt::format("x{}", rung.amount));
    _txtRewardName->upperCase = !rung.currency.empty();
    rung.currency.empty() ? _txtRewardName->SetText(item.DayText())
                          : RewardScreens::ShowCurrencyName(*_txtRewardName, rung.currency);
    BrekAudioManager::Instance()->PlaySfx(AudioName::Reward);

    Node* icon = _imgItem->GetNode();
    // The resting scale is taken before the icon is shrunk to 0, as both scale tweens below are
    // measured from it.
    const Vec2 iconScale = _rest.Of(icon).scale;
    icon->SetScale(0);
    // The icon grows from 0.08 s to 0.29 s up to 115% of its size and settles by 0.39 s. The name
    // and the amount fade in meanwhile, the last ending at 0.46 s.
    _reveal = engine::Sequence(this)
                  .Insert(0, _rest.ScaleFrom(_preview, 0.7f, 0.245f))
                  .Insert(0.08f, engine::TweenScale(icon, iconScale * 1.15f, 0.21f).SetEase(Ease::OutBack))
                  .Insert(0.29f, engine::TweenScale(icon, iconScale, 0.1f).SetEase(Ease::InOutSine))
                  .Insert(0.18f, _rest.FadeIn(_txtRewardName->GetNode(), 0.2f))
                  .Insert(0.26f, _rest.FadeIn(_txtRewardValue->GetNode(), 0.2f));
    _reveal.OnRealTime();
}

void DailyRewardView::OnClickHideOverlay() {
    // This comes before CheckIn, which forgets the pending cell. The tick sets off from where the
    // preview shows the icon.
    if (_pendingClaimItem) _pendingClaimItem->PlayCollectAnimation(_imgItem->GetNode()->Position());
    CheckIn();
}

void DailyRewardView::OnClickClose() {
    // The board is being left, so the tick pops in at once instead of flying. CheckIn follows even
    // when no reward was pending.
    if (_pendingClaimItem) _pendingClaimItem->ClaimReward();
    CheckIn();
    engine::SendSignal("MainMenu", "MainMenu");
}

// However the player dismisses it, today's reward reaches the top bar and is not shown again. The back button must
// reveal it too: it is paid already and held out of the top bar for this board, and where the device keeps the books
// no later answer would bring it.
void DailyRewardView::CheckIn() {
    PlayButtonSound();
    _pendingClaimItem = nullptr;
    _btnClosePreview->GetNode()->SetActive(false);
    Economy().RevealReward(HeldRewards::Kind::Daily, {.done = EconomyApplier::ApplyRevealed});
    BrekDataManager::Instance()->GetUserData()->DailyReward().detailReward.clear();
    BrekAnalyticsManager::Instance()->LogDailyCheckin(_day);
    MenuMessage::SendSoon(MenuMessage::kCheckTutorial, BrekConstant::UIView::MainMenu);  // once the popup has gone
}

}  // namespace game
