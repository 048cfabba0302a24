/*
 * Fills the pane for one tower and carries out its level-up, boost and skill tree purchases.
 * SetUpData stores the tower and has to come before any drawing or tap, as those paths read it
 * unchecked. Drawing looks the player's record up afresh, so a redraw is enough to show a changed
 * one. A level-up or boost raises its busy flag and sends a request; the answer lowers the flag,
 * and a success is celebrated, reported and signalled to the loadout.
 */
#include "battle/prep_results/loadout/towers/tower_info_view.h"

#include "battle/prep_results/loadout/loadout_level.h"
#include "battle/prep_results/loadout/towers/info_frame.h"
#include "core/audio/audio_manager.h"
#include "core/audio/haptic_feedback_controller.h"
#include "core/player/data_manager.h"
#include "core/player/tower_data.h"
#include "core/player/upgrade_tower_data.h"
#include "core/text/texts.h"
#include "core/tutorials/battle/tutorial_v2_manager.h"
#include "core/units/tower.h"
#include "engine/render/particle_system.h"
#include "engine/scene/register.h"
#include "engine/scene/signals.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "progression/purchase_popups.h"
#include "progression/tower_spending.h"
#include "telemetry/analytics_manager.h"
#include "ui/loadout_signals.h"
#include "ui/popups/popup_manager.h"
#include "ui/units/tower_display.h"

namespace game {
namespace {

// Bounds CanUpgradeLevel alone; the upgrade button goes by the price of the next level instead.
constexpr int kMaxLevel = 18;
constexpr float kShownBoost = 0.25f;  // on every stat, whichever the boost covers

BrekUserData& User() {
    return *BrekDataManager::Instance()->GetUserData();
}

// Besides the analytics event this sends the tower-changed signal, so a purchase that bypasses it
// would go unannounced.
void ReportPurchase(Analytic purchase, const std::string& towerCode) {
    BrekAnalyticsManager::Instance()->AnalyticWithTwoParam(purchase, AnalyticParam::TOWER_CODE, towerCode,
                                                           AnalyticParam::LOCATION, LoadoutSignal::kLocation);
    engine::SendSignal(LoadoutSignal::kCategory, LoadoutSignal::kTowerChanged);
}

}  // namespace

REGISTER_COMPONENT(TowerInfoView);

void TowerInfoView::OnCreate() {
    btnUpgrade->onClick.Subscribe(this, &TowerInfoView::OnClickedUpgradeTower);
    btnBoost->onClick.Subscribe(this, &TowerInfoView::OnClickedBoost);
    btnSkillTree->onClick.Subscribe(this, &TowerInfoView::OnClickedSkillTree);
    // Either event may arrive before a tower is set: ShowBadges then finds no record and hides
    // both badges.
    BrekDataManager::Instance()->OnUpdateNotiItemFlowerChange.Subscribe(this, &TowerInfoView::ShowBadges);
    BrekDataManager::Instance()->OnUpdateNotiItemGenesChange.Subscribe(this, &TowerInfoView::ShowBadges);
    _frame->onExpanded.Subscribe(this, [this] {
        BrekAnalyticsManager::Instance()->LogEventWithParameter(
            Analytic::TOWER_INFO_VIEW, {{"TOWER_CODE", _config->towerCode}, {"LEVEL_NUMBER", LevelBeingPlayed()}});
    });
}

// The targets are registered again at each enabling, and skipped when there is no tutorial
// manager.
void TowerInfoView::OnEnable() {
    if (auto* tutorials = TutorialV2Manager::Instance()) {
        tutorials->RegisterTarget("L2_UPGRADE_BUTTON", btnUpgrade->GetNode());
        tutorials->RegisterTarget("L3_BOOST_BUTTON", btnBoost->GetNode());
    }
}

void TowerInfoView::SetUpData(std::shared_ptr<BrekTower> config) {
    _config = std::move(config);
    GetNode()->SetActive(true);
    // Clears the badge left from the previous tower, so a caller that wants it shown must ask
    // after this call.
    ShowSkillTreeUnlockBadge(false);
    UpdateView();
}

void TowerInfoView::UpdateView() {
    // A tower that consumes obstacles does not grow: its description stays open, its growth parts
    // are hidden, and the method ends before stats and prices.
    const bool grows = !IsObstacleConsumer(*_config);
    _portrait->Show(*_config);
    _txtTowerName->SetKey("NAME_" + _config->towerCode);
    _txtTowerDesc->SetText(TowerDescription(_config->towerCode));
    _frame->SetAlwaysOpen(!grows);
    _frame->ScrollToTop();
    _icBoost->SetActive(IsBoosted());
    for (const Ref<Node>& part : _growthParts) part->SetActive(grows);
    if (!grows) return;
    ShowStats();
    // The prices are drawn from the callback. ShowPrices reads the current tower at that moment,
    // so a late answer still draws the prices of the tower then in the pane.
    CheckForUpgradePrice(base::Owned(this, [this] { ShowPrices(); }));
}

void TowerInfoView::DoExpandAnimation(bool isExpanded) {
    _frame->SetExpanded(isExpanded);
}

bool TowerInfoView::IsBoosted() const {
    const auto record = Record();
    return record && record->IsBoosted();
}

bool TowerInfoView::CanUpgradeLevel() const {
    const auto record = Record();
    // A tower at level 17 can still rise; at 18, or without a record, the answer is no.
    return record && record->currentTowerlevel < kMaxLevel;
}

bool TowerInfoView::IsMaxUpgradeSkillTreeAttack() const {
    const auto record = Record();
    return record && record->skillTreeInfo && record->skillTreeInfo->IsMaxUpgradeSkillTreeAttack();
}

void TowerInfoView::OnClickedUpgradeTower() {
    DoExpandAnimation(false);
    const int price = NextLevelPrice();
    // A price below 1 stands for both the last level and a missing record, and neither sends a
    // request.
    if (price < 1 || _isLevelling) return;
    if (User().Genes() < price) {
        return BrekPopupManager::Instance()->ShowPopUpOfferBuyResource(BrekConstant::CurrencyType::GENES);
    }
    // The flag is needed beside the disabled button, because a redraw during the request runs
    // ShowPrices, which sets the button anew.
    _isLevelling = true;
    btnUpgrade->SetInteractable(false);
    PlayEffect(_effectUpgradeTower);
    // The code is copied because the pane may show another tower by the time the answer comes.
    const auto onAnswer = [this, code = _config->towerCode](bool rose) {
        // Lowered before the redraw, or ShowPrices would keep the button disabled. The redraw also
        // follows a refusal, to give the button back.
        _isLevelling = false;
        UpdateView();
        if (rose) Celebrate(Analytic::TOWER_LEVEL_UP, code, TutorialEventType::TowerUpgraded);
    };
    LevelUpTower(_config, base::Owned(this, onAnswer));
}

void TowerInfoView::OnClickedBoost() {
    if (_isBoosting) return;
    DoExpandAnimation(false);
    BrekAudioManager::Instance()->PlaySfx(AudioName::Button);
    const auto record = Record();
    if (!record) return;
    auto& popups = *BrekPopupManager::Instance();
    if (record->IsBoosted()) return popups.ShowMessage(Tr("NOTIFICATION"), Tr("BOOSTED_MESSAGE", _config->towerNameUI));
    // Nectar matters only when no booster is left. With no boosters and a price of 50, a player
    // holding 49 gets the offer to buy more, and one holding 50 goes on to the boost.
    if (User().TowerBooster() < 1 && record->priceBoosterTower && User().Nectar() < record->priceBoosterTower->amount) {
        return popups.ShowPopUpOfferBuyResource(BrekConstant::CurrencyType::NECTAR);
    }
    _isBoosting = true;
    PlayEffect(_effectBoostTower);
    const auto onAnswer = [this, code = _config->towerCode](bool boosted) {
        _isBoosting = false;
        // A refused boost needs no redraw, since the tap changed nothing in the pane but the flag,
        // unlike a level-up.
        if (!boosted) return;
        UpdateView();
        Celebrate(Analytic::TOWER_BOOST, code, TutorialEventType::TowerBoosted);
    };
    BoostTower(_config->towerCode, base::Owned(this, onAnswer));
}

void TowerInfoView::OnClickedSkillTree() {
    DoExpandAnimation(false);
    // Handed to the popup, which gets the tower and its record as they are at the tap; the code is
    // kept for the report.
    const auto onTrained = [this, code = _config->towerCode] {
        UpdateView();
        ReportPurchase(Analytic::TOWER_SKILL_TREE, code);
    };
    engine::Popup* popup = BrekPopupManager::Instance()->ShowPopup(
        BrekConstant::Popup::PopupTowerSkillTree, TowerSkillTreeParam{_config, Record(), base::Owned(this, onTrained)});
    if (auto* tutorials = TutorialV2Manager::Instance()) tutorials->SetPopupTowerSkillTree(popup);
}

std::shared_ptr<TowerData> TowerInfoView::Record() const {
    return _config ? BrekDataManager::Instance()->GetTowerData()->GetTowerDataByCode(_config->towerCode) : nullptr;
}

int TowerInfoView::NextLevelPrice() const {
    const auto record = Record();
    const auto prices = BrekDataManager::Instance()->GetUpgradeTowerData();
    // Without a record the price is 0, which the callers treat like the last level.
    return record ? prices->GetCostOfLevelAfter(record->currentTowerlevel) : 0;
}

void TowerInfoView::ShowStats() {
    const auto record = Record();
    const bool boosted = IsBoosted();
    const auto show = [boosted](engine::Label& label, float value) {
        // Value and bonus are rounded up separately: 101 gives 25.25 and so reads 101 +26. The
        // bonus is appended only for a boosted tower.
        const std::string bonus = fmt::format("<color=#81FE57> +{}", base::CeilToInt(value * kShownBoost));
        label.SetText(std::to_string(base::CeilToInt(value)) + (boosted ? bonus : ""));
    };
    show(*_hpText, _config->hp);
    show(*_atkText, _config->damagePoint);
    show(*_defText, _config->defensePoint);
    _txtTowerLevel->SetKey("TOWER_LEVEL_SHORT", {std::to_string(record ? record->currentTowerlevel : 0)});

    // A missing record, a missing skill tree and a fully trained one all read as MAX.
    const bool canLearn = record && record->skillTreeInfo && !record->skillTreeInfo->IsMaxSkillTreeLevel();
    _txtSkillTree->SetText(canLearn ? std::to_string(record->skillTreeInfo->TotalSkillTreeLevel()) : Tr("MAX"));
    btnBoost->GetNode()->SetActive(!boosted);
    _btnBoosted->SetActive(boosted);
}

void TowerInfoView::ShowPrices() {
    const int price = NextLevelPrice();
    _txtGeneProgress->SetText(price < 1 ? Tr("MAX") : std::to_string(price));
    _iconGenes->SetActive(price > 0);
    btnUpgrade->SetInteractable(price > 0 && !_isLevelling);
    ShowBadges();

    const auto record = Record();
    const int boosters = User().TowerBooster();
    _iconNectar->SetActive(boosters < 1);
    _boostFreeObj->SetActive(boosters > 0);
    // Boosters in hand replace the price: with 2 of them the label reads 2 and the nectar icon is
    // hidden. With none it shows the price in nectar, or stays blank if there is no price.
    if (boosters > 0) return _txtBoostPrices->SetNumber(boosters);
    _txtBoostPrices->SetText(record && record->priceBoosterTower ? std::to_string(record->priceBoosterTower->amount)
                                                                 : "");
}

void TowerInfoView::ShowBadges() {
    const auto record = Record();
    _iconNotiFlower->SetActive(record && record->IsEnoughtResourceToUpgradeTowerSkillTree());
    _iconNotiGenes->SetActive(record && record->IsEnoughtResourceToUpgradeTowerLevel());
}

void TowerInfoView::PlayEffect(const std::string& effect) {
    engine::ParticleSystem::Spawn(effect, _portrait->Avatar().GetNode()->WorldRect().Center(), GetNode());
}

void TowerInfoView::Celebrate(Analytic purchase, const std::string& towerCode, TutorialEventType tutorialEvent) {
    HapticFeedbackController::Instance()->PlayLightVibration();
    BrekAudioManager::Instance()->PlaySfx(AudioName::Reward);
    ReportPurchase(purchase, towerCode);
    // Published last, after the tower-changed signal has gone out, and only while a tutorial is
    // pending.
    if (IsTutorialPending()) TutorialEventBus::Publish(tutorialEvent);
}

}  // namespace game
