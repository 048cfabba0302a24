// The first view of the battle scene. It holds the loadout in the form that suits the device, and the way back.
#include "base/progress_log.h"
#include "battle/hud/ads/panel_reward_ads_begin_game.h"
#include "battle/prep_results/loadout/loadout_level.h"
#include "battle/prep_results/loadout/loadout_play.h"
#include "core/audio/audio_manager.h"
#include "core/menu_destination.h"
#include "core/screen_shape.h"
#include "core/text/texts.h"
#include "core/tutorials/battle/tutorial_v2_manager.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "ui/scenes/scene_manager.h"
#include "ui/widgets/canvas_scaler.h"

namespace game {
namespace {

constexpr float kPhoneMatch = 0;
constexpr float kTabletMatch = 0.8f;
// A phone wider than 16:9 keeps the whole height: matched by its width, its canvas would be too low for the cards, the
// tower's description and the battle's messages, which then run into one another.
constexpr float kWidePhoneMatch = 1;
constexpr float kWidestMatchedByWidth = 16.0f / 9.0f + 0.01f;

float CanvasMatch() {
    if (BrekUtils::GetDeviceType() == DeviceType::Tablet) return kTabletMatch;
    return BrekUtils::GetWidthToHeightRatio() > kWidestMatchedByWidth ? kWidePhoneMatch : kPhoneMatch;
}

void BackToMap() {
    if (auto* tutorials = TutorialV2Manager::Instance()) tutorials->ResetContentTutorial();
    engine::SetTimeScale(1);
    BrekAudioManager::Instance()->PlaySfx(AudioName::Button);
    BrekUtils::SetShowLevelMap(true, false);
    BrekSceneManager::Instance()->BackToSelectLevel([] { base::LogProgressAtErrorLevel("Back to World Map"); });
}

class SelectTowerPowerUpUIView : public engine::Component {
public:
    FIELDS(_tsPhone, _tsTablet, _content, _objRewardBegin, _txtLevel, _backBtn);

    void OnCreate() override {
        const bool isTablet = BrekUtils::GetDeviceType() == DeviceType::Tablet;
        if (auto* scaler = GetNode()->Root()->Get<CanvasScaler>()) scaler->match = CanvasMatch();

        Node* loadout = engine::Instantiate(isTablet ? _tsTablet : _tsPhone, _content.Get());
        loadout->SetAsFirstSibling();
        loadout->Get<LoadoutPlay>()->SetPanels(_content.Get(), _objRewardBegin.Get());
        _backBtn->onClick.Subscribe(this, &BackToMap);
    }

    void OnEnable() override { _txtLevel->SetText(fmt::format("{} {}", Tr("LEVEL_IN_GAME"), LevelBeingPlayed())); }

private:
    std::string _tsPhone;  // templates
    std::string _tsTablet;
    Ref<Node> _content;
    Ref<PanelRewardAdsBeginGame> _objRewardBegin;
    Ref<engine::Label> _txtLevel;
    Ref<engine::Button> _backBtn;
};

}  // namespace

REGISTER_COMPONENT(SelectTowerPowerUpUIView);

}  // namespace game
