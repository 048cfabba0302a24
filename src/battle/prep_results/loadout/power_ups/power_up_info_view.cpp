/*
 * Fills the pane about one power-up and leads to its two purchases. SetupData keeps the config and
 * draws everything once; later redraws touch only the figures that come from the player's record,
 * such as uses left, cost and skill tree level. Both buttons open a popup whose callback ends in
 * OnChanged, which redraws those figures and then signals the change to the loadout.
 */
#include "battle/prep_results/loadout/power_ups/power_up_info_view.h"

#include "base/log.h"
#include "battle/prep_results/loadout/loadout_level.h"
#include "core/audio/audio_manager.h"
#include "core/audio/haptic_feedback_controller.h"
#include "core/player/data_manager.h"
#include "core/player/power_up_data.h"
#include "core/text/texts.h"
#include "core/tutorials/battle/tutorial_v2_manager.h"
#include "engine/scene/register.h"
#include "engine/scene/signals.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "progression/purchase_popups.h"
#include "telemetry/analytics_manager.h"
#include "ui/loadout_signals.h"
#include "ui/popups/popup_manager.h"
#include "ui/units/power_up_display.h"

namespace game {
namespace {

constexpr int kSkillTreeLessonLevel = 7;
constexpr int kLastSkillTreeStep = 8;  // beyond it the tree is finished

void ReportPurchase(Analytic purchase, const std::string& powerUpCode) {
    BrekAnalyticsManager::Instance()->AnalyticWithTwoParam(purchase, AnalyticParam::POWERUP_CODE, powerUpCode,
                                                           AnalyticParam::LOCATION, LoadoutSignal::kLocation);
}

}  // namespace

REGISTER_COMPONENT(PowerUpInfoView);

void PowerUpInfoView::OnCreate() {
    _btnBuyUsage->onClick.Subscribe(this, &PowerUpInfoView::OnClickedBuyUsage);
    btnSkillTree->onClick.Subscribe(this, &PowerUpInfoView::OnClickedSkillTree);
    // This can be raised before a power-up has been shown, so UpdateView returns early while there
    // is no config.
    BrekDataManager::Instance()->OnUpdateNotiItemFlowerChange.Subscribe(this, &PowerUpInfoView::UpdateView);
}

void PowerUpInfoView::SetupData(std::shared_ptr<BrekPowerUp> config) {
    _config = std::move(config);
    GetNode()->SetActive(true);
    // With no record this passes null and the pane shows zeros, whereas UpdateView keeps the old
    // figures and logs a warning.
    ShowRecord(PowerUpRecord(*_config).get());
    _imgIcon->picture = _config->avatar;
    _txtName->SetKey(_config->powerUpCode + "_NAME");
    const std::string key = _config->powerUpCode + "_DESC";
    // The text table wins; the config's own description stands in when the table has no entry for
    // this code.
    _txtDesc->SetText(fmt::format("<color=#FFFFFF>{}: </color>{}", Tr("ABILITY_LABEL"),
                                  HasText(key) ? Tr(key) : _config->Description));
    // 1 is the top, so a new power-up doesn't open at the place where the last text was left.
    _scroll->SetVerticalPosition(1);
}

void PowerUpInfoView::UpdateView() {
    if (!_config) return;
    if (const auto info = PowerUpRecord(*_config)) return ShowRecord(info.get());
    base::LogWarning("PowerUpInfoView: PowerUp info not found for code {}", _config->powerUpCode);
}

void PowerUpInfoView::OnClickedBuyUsage() {
    BrekAudioManager::Instance()->PlaySfx(AudioName::Button);
    const auto info = PowerUpRecord(*_config);
    if (!info) return;
    // The code is copied, so the report names the power-up that was bought even if the pane shows
    // another one by then.
    const auto onBought = [this, code = info->powerUpCode](int) {
        HapticFeedbackController::Instance()->PlayLightVibration();
        BrekAudioManager::Instance()->PlaySfx(AudioName::Reward);
        OnChanged();
        ReportPurchase(Analytic::POWER_UP_BUY_USAGE, code);
    };
    BrekPopupManager::Instance()->ShowPopup(
        BrekConstant::Popup::PopupBuyPowerUpUsage,
        BuyPowerUpUsageParam{info->powerUpCode, Tr(info->powerUpCode + "_NAME"), _config->avatar, info->quantity,
                             info->itemPrice.nectar, base::Owned(this, onBought)});
}

void PowerUpInfoView::OnClickedSkillTree() {
    engine::Popup* popup = BrekPopupManager::Instance()->ShowPopup(
        BrekConstant::Popup::PopupPowerUpSkillTree,
        PowerUpSkillTreeParam{PowerUpRecord(*_config), _config, base::Owned(this, [this] { OnChanged(); }),
                              [code = _config->powerUpCode] { ReportPurchase(Analytic::POWER_UP_SKILL_TREE, code); }});
    // The tutorial manager gets the popup before the lesson's event is published below.
    if (auto* tutorials = TutorialV2Manager::Instance()) tutorials->SetPopupPowerUpSkillTree(popup);
    if (LevelBeingPlayed() == kSkillTreeLessonLevel && IsTutorialPending(kSkillTreeLessonLevel)) {
        TutorialEventBus::Publish(TutorialEventType::SkillTreeOpened);
    }
}

void PowerUpInfoView::ShowRecord(const PowerUpInfo* info) {
    _txtBuyUsageCost->SetNumber(info ? info->itemPrice.nectar : 0);
    _txtUsage->SetKey("POWER_UP_USES_LEFT", {std::to_string(info ? info->quantity : 0)});
    _txtSkillTreeLevel->SetText(SkillTreeLevelText(info));
    // A total of 8 still hides the mark and 9 shows it; without a record it stays hidden.
    _btnSkillTreeMax->SetActive(info && info->totalSkillTree > kLastSkillTreeStep);
    _icNoti->SetActive(CanAffordSkillPoint(info));
}

// Redraws this pane before the signal goes out, so listeners run with its figures already up to
// date.
void PowerUpInfoView::OnChanged() {
    UpdateView();
    engine::SendSignal(LoadoutSignal::kCategory, LoadoutSignal::kPowerUpChanged);
}

}  // namespace game
