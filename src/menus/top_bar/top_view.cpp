/*
 * Keeps the bar's texts and pictures in step with the player's data. OnEnable subscribes to the
 * signals and draws the current state, then each signal redraws only its own part. The
 * subscriptions belong to _listening, which OnDisable destroys, while the click handlers are wired
 * in Start. Balances, labels, shop tabs and analytics events are matched by position alone, so
 * their orders must agree.
 */
#include "menus/top_bar/top_view.h"

#include "core/config/config_manager.h"
#include "core/config/menu_tables.h"
#include "core/player/cool_down_manager.h"
#include "core/player/data_manager.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "menus/menu_common.h"
#include "telemetry/analytics_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/system_popup.h"
#include "ui/sprites/sprite_manager.h"

namespace game {
namespace {

using BrekConstant::Popup;

// One row per shop tab: the getter that is called on the player, what is written after the number,
// and the event sent when the shop is opened from that chip.
struct Balance {
    int (BrekUserData::*amount)() const;
    const char* suffix;
    Analytic event;
};
// The row number is the tab number. Tab 3 is energy: a balance of 7 is shown as "7/10", and its
// chip reports ENERGY.
constexpr Balance kBalances[] = {
    {&BrekUserData::Flower, "", Analytic::FLOWER}, {&BrekUserData::Nectar, "", Analytic::NECTAR},
    {&BrekUserData::Genes, "", Analytic::GENES},   {&BrekUserData::Energy, "/10", Analytic::ENERGY},
    {&BrekUserData::Amber, "", Analytic::AMBER},
};

// By TopViewParent. The referral screen reports nothing.
constexpr std::array<std::string_view, 8> kLocations = {"MAIN_MENU", "WORLD_MAP",  "TOWER_SELECTION", "MISSION",
                                                        "ALCHEMIST", "COLLECTION", "REWARD_PORTAL",   ""};

}  // namespace

REGISTER_COMPONENT(TopView);

void TopView::OnEnable() {
    // A new owner for each enabling; emplace also destroys one left from before, so no handler is
    // subscribed twice.
    const Owner owner = &_listening.emplace();
    MenuSignals::AvatarId.Stream().Subscribe(owner,
                                             [this](const engine::Signal& signal) { ShowAvatar(signal.As<int>()); });
    MenuSignals::NickName.Stream().Subscribe(
        owner, [this](const engine::Signal& signal) { ShowNewNickName(signal.As<std::string>()); });
    MenuSignals::Rated.Stream().Subscribe(owner, [this] { ShowRateUs(); });
    Signals::BalancesChanged.Stream().Subscribe(owner, [this] { ShowBalances(); });
    // The cooldown part is left out if there is no manager, and ShowEnergyCoolDown relies on that,
    // as it uses the manager without a test.
    if (auto* coolDown = BrekCoolDownManager::Instance()) {
        coolDown->OnNextEnergyTimeChanged.Subscribe(owner, [this] { ShowEnergyCoolDown(); });
        ShowEnergyCoolDown();
    }
    ShowBalances();
    ShowProfile();
}

void TopView::Start() {
    ShowRateUs();
    if (_rateUsBtn)
        _rateUsBtn->onClick.Subscribe(this, [] { BrekPopupManager::Instance()->ShowPopup(Popup::PopupRateUs); });
    if (playerInfoBtn)
        playerInfoBtn->onClick.Subscribe(this, [] { BrekPopupManager::Instance()->ShowPopup(Popup::PopupPlayerInfo); });
    for (int tab = 0; tab < std::ssize(_chips); ++tab)
        _chips[tab]->onClick.Subscribe(this, [this, tab] { OpenShop(tab); });
    // Drawn again, because the calls in OnEnable do nothing while there is no BrekDataManager.
    ShowProfile();
    ShowBalances();
}

void TopView::EnableTopUIButton(bool isOn) {
    for (const auto& chip : _chips) chip->SetInteractable(isOn);
}

void TopView::PlaySfxButton() {
    PlayButtonSound();
}

void TopView::OpenShop(int tab) {
    Menus::OpenShop(tab);
    // The enum value is the index, so kLocations needs an entry for each TopViewParent; at throws
    // for a value beyond the last. An empty entry opens the shop without a report.
    const std::string_view location = kLocations.at(static_cast<size_t>(_topViewParent));
    if (location.empty()) return;
    BrekAnalyticsManager::Instance()->AnalyticWithOneParam(kBalances[tab].event, AnalyticParam::LOCATION, location);
}

void TopView::ShowBalances() {
    if (!BrekDataManager::Instance()) return;
    const auto player = Menus::Player();
    for (size_t tab = 0; tab < _amounts.size(); ++tab) {
        _amounts[tab]->SetText(std::to_string(std::invoke(kBalances[tab].amount, *player)) + kBalances[tab].suffix);
    }
}

void TopView::ShowProfile() {
    if (!BrekDataManager::Instance()) return;
    if (_txtNickName) _txtNickName->SetPlainText(Menus::Player()->NickName());
    if (imgAvatar)
        imgAvatar->picture = SpriteManager::Instance()->GetUISprite(Menus::Player()->GetUserInfo().avatarName);
}

void TopView::ShowAvatar(int id) {
    const ConfigAvatarRecord* avatar = ConfigManager::Instance()->ConfigAvatar().GetConfigById(id);
    // An id that is not in the table leaves the present picture in place.
    if (imgAvatar && avatar) imgAvatar->picture = SpriteManager::Instance()->GetUISprite(avatar->imgName);
}

void TopView::ShowNewNickName(const std::string& nickName) {
    if (_txtNickName) _txtNickName->SetPlainText(nickName);
    // Only a signalled change is reported; ShowProfile fills the same label without an event.
    BrekAnalyticsManager::Instance()->AnalyticWithCustomKey(Analytic::EDIT_NICKNAME);
}

void TopView::ShowRateUs() {
    // Shown only on the main menu, and only until the player has rated. The Rated signal leads
    // back here to hide it.
    if (_rateUsBtn)
        _rateUsBtn->GetNode()->SetActive(_topViewParent == TopViewParent::None && !Menus::Player()->RatedApp());
}

void TopView::ShowEnergyCoolDown() {
    const BrekCoolDownManager* coolDown = BrekCoolDownManager::Instance();
    const bool isRefilling = coolDown->NextTimeEnergy() > 0;
    imgEnergyCoolDown->SetActive(isRefilling);
    txtEnergyCoolDown->SetText(coolDown->CountDownText());
    // The end of the wait may mean that energy was added, so the numbers are drawn again.
    if (!isRefilling) ShowBalances();
}

}  // namespace game
