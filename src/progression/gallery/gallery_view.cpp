/*
 * Runs the shell of the gallery: the layout for the device, the tabs, their badges and the menu
 * underneath. Showing it closes the tabs, puts up the loading panel and waits in OpenOnceLoaded
 * for the tower data, after which the tower tab is clicked. A tap reaches OpenTab through
 * OnClickedAction, and OpenTab leaves one panel active at most. The badges follow two events of
 * the data manager, subscribed while the view is enabled. The menu's animations are switched off a
 * second after showing and on again at leaving.
 */
#include "progression/gallery/gallery_view.h"

#include "base/log.h"
#include "base/progress_log.h"
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/player/power_up_skill_tree_data.h"
#include "core/player/tower_data.h"
#include "core/screen_shape.h"
#include "engine/input/input.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"
#include "engine/widgets/button.h"
#include "engine/widgets/view.h"
#include "progression/tower_spending.h"
#include "rewards/missions/noti_controller.h"
#include "telemetry/analytics_manager.h"
#include "ui/messages.h"
#include "ui/popups/system_popup.h"
#include "ui/views/ui_view_loader_manager.h"
#include "ui/widgets/gallery_toggle.h"

namespace game {
namespace {

constexpr int kTowerTab = 0;
constexpr int kPowerUpTab = 1;
constexpr float kMenuCoveredSeconds = 1;

void AnimateMenu(bool on) {
    Signals::MenuDecor.Send(on);
}

// Gives the gallery's view the layout that suits the device.
class GalleryResolution : public engine::Component {
public:
    FIELDS(_pnlPhone, _pnlTablet);

    void Start() override {
        engine::Instantiate(BrekUtils::GetDeviceType() == DeviceType::Tablet ? _pnlTablet : _pnlPhone, GetNode());
        Get<engine::View>()->onHidden.Subscribe(this, [] {
            if (auto* badges = BrekNotiController::Instance()) badges->GetUserData();
        });
    }

private:
    std::string _pnlPhone;  // templates
    std::string _pnlTablet;
};

}  // namespace

REGISTER_COMPONENT(GalleryResolution);
REGISTER_COMPONENT(GalleryView);

GalleryView* GalleryView::Find() {
    const auto* views = BrekUIViewLoaderManager::Instance();
    const engine::View* view = views ? views->GetView(BrekConstant::UIView::Gallery) : nullptr;
    return view ? view->GetNode()->GetInChildren<GalleryView>() : nullptr;
}

void GalleryView::ForceOpenPowerUpTab() {
    base::LogProgressAtErrorLevel("Force Open PowerUp Tab");
    _toggles[kPowerUpTab]->OnClicked(false);
}

void GalleryView::OnCreate() {
    for (const auto& toggle : _toggles) {
        toggle->OnClickedAction = [this](GalleryToggle& tab) {
            if (!tab.isActive) OpenTab(&tab);
        };
    }
    _btnBack->onClick.Subscribe(this, &GalleryView::OnClickedBack);
    Signals::GalleryPowerUpTab.Stream().Subscribe(this, [this] { ForceOpenPowerUpTab(); });
}

void GalleryView::OnEnable() {
    BrekAnalyticsManager::Instance()->AnalyticWithCustomKey("MM_COLLECTION");
    PlayPopupSound();
    // Null matches no toggle, so no panel shows while the data loads.
    OpenTab(nullptr);
    BrekDataManager::Instance()->OnUpdateNotiItemGenesChange.Subscribe(this, &GalleryView::ShowBadges);
    BrekDataManager::Instance()->OnUpdateNotiItemFlowerChange.Subscribe(this, &GalleryView::ShowBadges);
    ShowBadges();
    Run(OpenOnceLoaded());
    if (!_stillMenu) _stillMenu = After(kMenuCoveredSeconds, [] { AnimateMenu(false); }, engine::Clock::Game);
}

void GalleryView::Update() {
    if (engine::Input::KeyPressed(engine::Key::Space)) ForceOpenPowerUpTab();
}

void GalleryView::OnDisable() {
    // Unlike OnEnable, this allows for a data manager that is gone already, and then there is
    // nothing to unsubscribe from.
    if (auto* player = BrekDataManager::Instance()) {
        player->OnUpdateNotiItemGenesChange.Unsubscribe(this);
        player->OnUpdateNotiItemFlowerChange.Unsubscribe(this);
    }
    // A view closed within the first second must not still the menu after it has been set moving
    // again.
    if (_stillMenu) _stillMenu->Stop();
    AnimateMenu(true);
}

engine::Routine GalleryView::OpenOnceLoaded() {
    _pnlLoading->SetActive(true);
    // Waits one frame even if the data is there, so the tab never opens from within OnEnable.
    do {
        co_await engine::NextFrame();
    } while (!BrekDataManager::Instance()->GetTowerData()->IsAvailable());
    _pnlLoading->SetActive(false);
    BrekDataManager::Instance()->RefreshUpgradeNoti();
    _toggles[kTowerTab]->OnClicked(false);
}

void GalleryView::OpenTab(const GalleryToggle* tab) {
    for (std::size_t i = 0; i < _toggles.size(); ++i) {
        const bool isChosen = _toggles[i].Get() == tab;
        _toggles[i]->Toggle(isChosen);
        // Toggles and panels are paired by index; at() throws if there are fewer panels than
        // toggles.
        _panels.at(i)->SetActive(isChosen);
    }
}

void GalleryView::ShowBadges() {
    const auto towers = BrekDataManager::Instance()->GetTowerData();
    // The values are brought up to date before they are asked for, here and for the power-ups
    // below.
    towers->UpdateValueUpgradeTowerLevel();
    towers->UpdateValueUpgradeTowerSkillTree();
    // Under the rule predatorSkillsBadged an affordable predator skill lights the badge by itself,
    // even when no tower can be upgraded.
    _iconNotiTower->SetActive(towers->IsEnoughtAnyResouceToUpgradeOneTower() ||
                              (Economy().Rules().predatorSkillsBadged && CanAffordPredatorSkill()));

    const auto trees = BrekDataManager::Instance()->GetPowerUpSkillTreeData();
    trees->UpdateValueUpgradePowerUpSkillTree();
    _iconNotiPowerUp->SetActive(trees->IsEnoughtResourceToUpgradeSkillTreeOfOnePowerUp());
}

// The button's own signal leaves the screen.
void GalleryView::OnClickedBack() {
    if (_stillMenu) _stillMenu->Stop();
    _stillMenu.reset();
    AnimateMenu(true);
    MenuMessage::SendSoon(MenuMessage::kCheckReward);
}

}  // namespace game
