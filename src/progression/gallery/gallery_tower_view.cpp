/*
 * Shows one tower at a time and runs the purchases made for it. The list's ClickedComponent leads
 * to Show, which keeps the tower in _tower and redraws facts, buttons, price and badges from it
 * and from the player's record. A level-up locks the button through _isLevelling until the answer
 * comes, then counts the stats up and ends in Refresh; the boost and skill tree popups end in
 * Refresh too. The purchase callbacks carry the tower or code they began with, since _tower may
 * have changed meanwhile. ShowFacts, ShowButtons, UpdateUIGenes and Refresh need _tower to be set.
 */
#include "progression/gallery/gallery_tower_view.h"

#include <algorithm>

#include "core/config/system_config.h"
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/player/tower_data.h"
#include "core/text/texts.h"
#include "core/units/skill_tree.h"
#include "core/units/tower.h"
#include "core/units/unit_config_manager.h"
#include "engine/render/particle_system.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "progression/gallery/gallery_page.h"
#include "progression/gallery/gallery_tower_list.h"
#include "progression/logic/stat_text.h"
#include "progression/purchase_popups.h"
#include "progression/tower_spending.h"
#include "progression/widgets/checkout.h"
#include "progression/widgets/tower_stat_rows.h"
#include "ui/popups/popup_manager.h"
#include "ui/units/tower_display.h"
#include "ui/units/unit_figure.h"

namespace game {
namespace {

constexpr int kRentalSkillsEndAt = 16;  // tower levels
constexpr int kTrapAndResourceSkillsEndAt = 13;
constexpr float kGainsShownSeconds = 0.3f;
constexpr float kCountUpSeconds = 0.2f;
constexpr float kBobSeconds = 0.5f;
constexpr float kBobHeight = 5;
constexpr Vec2 kRoomOfButtons{0, 110};

bool HasJustOpenedSkills(const BrekTower& tower) {
    const bool isRental = BrekUnitConfigManager::Instance()->GetRentTowerByCode(tower.towerCode) != nullptr;
    const bool hasShortTree =
        tower.attackType == TowerAttackType::Trap || tower.attackType == TowerAttackType::Resource;
    // Levels at or past the end open nothing more: a rental tower at 16 or a trap at 13 gives
    // false before the remainder is looked at. A rental trap meets both limits, so the lower one,
    // 13, decides.
    if (isRental && tower.level >= kRentalSkillsEndAt) return false;
    if (hasShortTree && tower.level >= kTrapAndResourceSkillsEndAt) return false;
    return tower.level % kTowerLevelsPerSkillLevel == 0;
}

void Report(Analytic purchase, const std::string& towerCode) {
    ReportGalleryPurchase(purchase, AnalyticParam::TOWER_CODE, towerCode);
}

}  // namespace

REGISTER_COMPONENT(GalleryTowerView);

void GalleryTowerView::OnCreate() {
    // The resting place and the size are read once, before they are changed here, so later shows
    // start from the same values instead of adding to the last ones.
    _tooltipRest = _tooltip->AnchoredPosition();
    _descriptionSize = _description->SizeDelta();
    _list->ClickedComponent.Subscribe(this, &GalleryTowerView::Show);
    _btnUpgrade->onClick.Subscribe(this, &GalleryTowerView::OnClickedLevelUp);
    _btnBoost->onClick.Subscribe(this, &GalleryTowerView::OnClickedBoost);
    _btnSkillTree->onClick.Subscribe(this, &GalleryTowerView::OnClickedSkillTree);
    _buttonFullScreen->onClick.Subscribe(this, &GalleryTowerView::HideTooltip);
    BrekDataManager::Instance()->OnUpdateNotiItemFlowerChange.Subscribe(this, &GalleryTowerView::HandleIconNoti);
    BrekDataManager::Instance()->OnUpdateNotiItemGenesChange.Subscribe(this, &GalleryTowerView::HandleIconNoti);
}

std::shared_ptr<TowerData> GalleryTowerView::Record() const {
    return _tower ? BrekDataManager::Instance()->GetTowerData()->GetTowerDataByCode(_tower->towerCode) : nullptr;
}

int GalleryTowerView::BoostPrice() const {
    const auto record = Record();
    // A price in the player's record goes before the general one from the system config.
    return record && record->priceBoosterTower ? record->priceBoosterTower->amount
                                               : SystemConfig().TowerBoosterPriceAmount;
}

void GalleryTowerView::Show(std::shared_ptr<BrekTower> tower) {
    // Compared before the move below empties the argument. The same tower shown again, as Refresh
    // does, leaves its figure alone.
    if (tower != _tower) _figure->Show(tower->skeletonDataAsset);
    _tower = std::move(tower);
    // Must come before ShowFacts, which reads the level and stats that are brought up to date
    // here.
    if (const auto record = Record(); record && _tower->SyncSkillTreeUnlockState(record->skillTreeInfo)) {
        _tower->UpdateLevel(record->currentTowerlevel);
        _tower->RecomputeDisplayStats();
    }
    ShowFacts();
    ShowButtons();
    CheckForUpgradePrice(base::Owned(this, [this] { UpdateUIGenes(); }));
    HandleIconNoti();
}

void GalleryTowerView::ShowFacts() {
    _page->Describe("NAME_" + _tower->towerCode, TowerDescription(_tower->towerCode));
    _page->ShowTraits(_tower->attributes, base::EnumName(_tower->attackType), AttackTypeText(*_tower));
    _ground->picture = fmt::format("bg_square_tire{}", TowerTier(*_tower));
    _frame->picture = fmt::format("img_square_tire{}_frame", TowerTier(*_tower));
    _level->SetKey("TOWER_LEVEL_SHORT", {std::to_string(std::max(_tower->level, 1))});
    _stats->Show(*_tower);
    _pollen->SetNumber(_tower->cost);
    _interval->SetText(ShortDecimal(_tower->attackInterval, 2));
    _recharge->SetText(ShortDecimal(_tower->rechargeTime, 1));
}

void GalleryTowerView::ShowButtons() {
    const bool isExcluded = std::ranges::count(_excludedFromBoosting, _tower->towerCode) > 0;
    // The predator plant keeps its skill tree button but has no level button; an excluded tower
    // has neither, and its description takes the 110 units of height that they leave.
    _btnUpgrade->GetNode()->SetActive(!isExcluded && !IsPredatorPlant(*_tower));
    _btnSkillTree->GetNode()->SetActive(!isExcluded);
    _description->SetSizeDelta(isExcluded ? _descriptionSize + kRoomOfButtons : _descriptionSize);

    const auto record = Record();
    const auto skills = record ? record->skillTreeInfo : std::nullopt;
    const bool knowsAll = skills && skills->IsMaxSkillTreeLevel();
    _skillTreeLevel->SetText(knowsAll ? Tr("MAX") : std::to_string(skills ? skills->TotalSkillTreeLevel() : 0));

    const int boosters = BrekDataManager::Instance()->GetUserData()->TowerBooster();
    // With boosters in stock the label counts them, 3 for three; with none it gives the price of
    // one.
    _boostCurrency->picture = boosters > 0 ? "ic_BOOST_Result" : "ic_Daily_Nectar";
    _boostCost->SetNumber(boosters > 0 ? boosters : BoostPrice());
}

void GalleryTowerView::UpdateUIGenes() {
    const int cost = NextLevelPrice(_tower->towerCode);
    _upgradeCost->SetText(cost > 0 ? std::to_string(cost) : "MAX");
    _genesIcon->SetActive(cost > 0);
    // A price of 0 stands for the top level: it reads MAX, hides the icon and locks the button.
    // The flag locks it too while an answer is awaited.
    _btnUpgrade->SetInteractable(cost > 0 && !_isLevelling);
}

void GalleryTowerView::HandleIconNoti() {
    const auto record = Record();
    if (!record) return;
    _icNotiGenes->SetActive(record->IsEnoughtResourceToUpgradeTowerLevel());
    _icNotiFlower->SetActive(IsPredatorPlant(*_tower) ? CanAffordPredatorSkill()
                                                      : record->IsEnoughtResourceToUpgradeTowerSkillTree());
}

void GalleryTowerView::Refresh(const std::string& changedTower) {
    if (_tower->towerCode == changedTower) Show(_tower);
    _list->ResetView();
}

void GalleryTowerView::OnClickedLevelUp() {
    const int cost = NextLevelPrice(_tower->towerCode);
    // The test for 0 comes first, so the shop is not offered at the top level.
    if (cost == 0 || !CanPayOrOfferShop(BrekConstant::CurrencyType::GENES, cost)) return;
    _isLevelling = true;
    UpdateUIGenes();

    // A request takes a while, so the show starts at once; an answer at once may still be a refusal.
    const bool isLocal = Economy().Rules().answersAtOnce;
    if (!isLocal) PlayLevelUp(*_tower);
    // The copy is taken before the request, because LevelUpTower is given the tower itself and the
    // gains are shown against the old stats.
    const auto onAnswer = [this, isLocal, tower = _tower, before = _tower->Copy()](bool rose) {
        if (rose && isLocal) PlayLevelUp(*before);
        OnLevelUpAnswer(tower, rose);
    };
    LevelUpTower(_tower, base::Owned(this, onAnswer), "GalleryTowerView");
}

void GalleryTowerView::PlayLevelUp(const BrekTower& before) {
    _stats->ShowLevelGains(before);
    _stats->FlyGains(kGainsShownSeconds);
    CelebratePurchase();
    _upgradeEffect->Play();
}

// The player may have moved on to another tower by now.
void GalleryTowerView::OnLevelUpAnswer(const std::shared_ptr<BrekTower>& tower, bool rose) {
    // Cleared before UpdateUIGenes, which would otherwise leave the button locked.
    _isLevelling = false;
    UpdateUIGenes();
    if (!rose) return Refresh(tower->towerCode);
    // With another tower on the page its rows must not count, so completion comes at once;
    // otherwise it is handed to CountUp as the callback.
    if (tower->towerCode != _tower->towerCode) return CompleteLevelUp(*tower);
    _stats->CountUp(*tower, kCountUpSeconds, [this, tower] { CompleteLevelUp(*tower); });
}

void GalleryTowerView::CompleteLevelUp(const BrekTower& tower) {
    Refresh(tower.towerCode);
    Report(Analytic::TOWER_LEVEL_UP, tower.towerCode);
    // The tooltip is for the tower on show only: the page may have been closed or moved on during
    // the request or the count.
    if (IsActiveAndEnabled() && tower.towerCode == _tower->towerCode && HasJustOpenedSkills(tower)) ShowTooltip();
}

void GalleryTowerView::OnClickedBoost() {
    const auto record = Record();
    if (!record) return;
    auto& popups = *BrekPopupManager::Instance();
    const std::string& code = _tower->towerCode;
    if (record->IsBoosted()) return popups.ShowMessage(Tr("NOTIFICATION"), Tr("BOOSTED_MESSAGE", Tr("NAME_" + code)));
    const auto onBoosted = [this, code] {
        Report(Analytic::TOWER_BOOST, code);
        Refresh(code);
    };
    popups.ShowPopup(BrekConstant::Popup::PopupBoostTower,
                     BoostTowerParam{_tower, BoostPrice(), base::Owned(this, onBoosted)});
}

void GalleryTowerView::OnClickedSkillTree() {
    const auto onLearnt = [this, code = _tower->towerCode] {
        Refresh(code);
        Report(Analytic::TOWER_SKILL_TREE, code);
    };
    BrekPopupManager::Instance()->ShowPopup(BrekConstant::Popup::PopupTowerSkillTree,
                                            TowerSkillTreeParam{_tower, Record(), base::Owned(this, onLearnt)});
}

void GalleryTowerView::ShowTooltip() {
    // Hiding first ends a bob still running and puts the tooltip back at rest, so two never run at
    // once and the new one starts from _tooltipRest.
    HideTooltip();
    _tooltip->SetActive(true);
    _buttonFullScreen->GetNode()->SetActive(true);
    // Rises by 5 in half a second and comes back in the next, until HideTooltip kills it.
    engine::TweenAnchoredMoveY(_tooltip, _tooltipRest.y + kBobHeight, kBobSeconds)
        .SetLoops(engine::kForever, engine::LoopType::Yoyo);
}

void GalleryTowerView::HideTooltip() {
    // The tween goes first, or it would move the tooltip away from the resting place again.
    engine::KillTweens(_tooltip);
    _tooltip->SetAnchoredPosition(_tooltipRest);
    _tooltip->SetActive(false);
    _buttonFullScreen->GetNode()->SetActive(false);
}

}  // namespace game
