/*
 * Shows a level before it is played and leads into the battle scene. OnSetProperties looks the
 * level up, fills the mission rows and keeps the energy cost, which OnClickedPlay later compares
 * with the player's energy. Play either offers energy or records the level, hides the popup and
 * loads the scene.
 */
#include "battle/prep_results/level_detail/popup_level_detail.h"

#include "base/log.h"
#include "base/progress_log.h"
#include "battle/prep_results/level_detail/level_lookup.h"
#include "battle/prep_results/level_detail/level_mission_details.h"
#include "core/audio/audio_manager.h"
#include "core/player/data_manager.h"
#include "core/text/texts.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "telemetry/analytics_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/scenes/scene_manager.h"

namespace game {
namespace {

void PlaySfxButton() {
    BrekAudioManager::Instance()->PlaySfx(AudioName::Button);
}

}  // namespace

REGISTER_COMPONENT(BrekPopupLevelDetail);

void BrekPopupLevelDetail::OnCreate() {
    BtnClose->onClick.Subscribe(this, &BrekPopupLevelDetail::OnClickedClose);
    BtnPlay->onClick.Subscribe(this, &BrekPopupLevelDetail::OnClickedPlay);
}

void BrekPopupLevelDetail::OnEnable() {
    BrekAudioManager::Instance()->PlaySfx(AudioName::Popup);
}

void BrekPopupLevelDetail::OnSetProperties() {
    const int level = _properties.Level;
    const auto detail = FindLevelDetail(level);
    // Nothing below can be filled without a detail, so an unknown level is logged and the popup
    // hides itself.
    if (!detail) {
        base::LogError("There is no level {} to show", level);
        return Popup()->Hide();
    }
    // The play button and its inactive twin swap places, so a locked level offers nothing to
    // press.
    BtnPlay->GetNode()->SetActive(!_properties.IsLevelLocked);
    _btnPlayInActive->SetActive(_properties.IsLevelLocked);
    _txtTitle->SetText(fmt::format("{} {}", Tr("LEVEL_IN_GAME"), level));
    base::LogProgressAtErrorLevel("LEVEL COMPLETE REWARDS");
    _energyForLevel = detail->gamePlayCostByEnergy;
    TxtEnergyCost->SetNumber(_energyForLevel);
    // The rows are fixed in number and the missions are not: with three rows and two missions the
    // third row is hidden, while missions beyond the last row are not shown.
    for (std::size_t index = 0; index < _missionRows.size(); ++index) {
        const bool exists = index < detail->missions.size();
        _missionRows[index]->GetNode()->SetActive(exists);
        if (exists) _missionRows[index]->SetupData(detail->missions[index], level);
    }
    GoOverlay->SetAlpha(0);
    BtnTutorial->GetNode()->SetActive(false);

    // The popup gives way to the minigame unlock if that is showing, by the same path as a tap on
    // close, sound included.
    if (BrekPopupManager::Instance()->IsShowPopup(BrekConstant::Popup::PopupUnlockMinigame)) OnClickedClose();
}

void BrekPopupLevelDetail::OnClickedPlay() {
    const auto user = BrekDataManager::Instance()->GetUserData();
    // Only a comparison, with nothing deducted here. Energy equal to the cost is enough: 5 against
    // a cost of 5 goes on.
    if (user->Energy() < _energyForLevel) {
        base::LogProgressAtErrorLevel("Not enough energy");
        BrekPopupManager::Instance()->ShowPopUpOfferBuyResource(BrekConstant::CurrencyType::ENERGY);
    } else {
        BrekPopupManager::Instance()->ShowLoading();
        // The level is recorded before the scene load is asked for.
        user->UpdateCurrentPlayLevel(_properties.Level);
        BrekAnalyticsManager::Instance()->AnalyticWithOneParam(Analytic::WORLD_MAP_PLAY_LEVEL,
                                                               AnalyticParam::LEVEL_NUMBER, _properties.Level);
        Popup()->Hide();
        BrekSceneManager::Instance()->LoadSceneSingle(BrekConstant::SCENE_GAME_PLAY);
    }
    PlaySfxButton();
}

void BrekPopupLevelDetail::OnClickedClose() {
    PlaySfxButton();
    Popup()->Hide();
}

void BrekPopupLevelDetail::OnClickedBackToMainMenu() {
    PlaySfxButton();
    BrekSceneManager::Instance()->BackToMainMenu();
}

}  // namespace game
