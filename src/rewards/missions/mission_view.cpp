/*
 * Shows the daily missions or the achievements as a list of recycled cells, and passes the
 * player's claims and shortcuts on. SelectTab asks the controller for a tab's missions unless they
 * were already loaded in this showing; RebuildList then copies them from the player's state into
 * _missions, sorts them and reloads the list. Cells, claims and shortcuts all work from _missions,
 * so it has to match the tab in _kind. A successful claim shows the summary, rebuilds the list
 * and, for the daily quick claim, lets the tutorial go on.
 */
#include "rewards/missions/mission_view.h"

#include <algorithm>

#include "base/progress_log.h"
#include "core/player/data_manager.h"
#include "core/screen_shape.h"
#include "engine/scene/register.h"
#include "engine/scene/signals.h"
#include "engine/tween/tweens.h"
#include "rewards/missions/mission_cell.h"
#include "rewards/missions/mission_controller.h"
#include "rewards/missions/mission_reward_summary.h"
#include "rewards/reward_screens.h"
#include "telemetry/analytics_manager.h"
#include "ui/messages.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/system_popup.h"
#include "ui/scenes/scene_manager.h"

namespace game {
namespace {

using Status = MissionDailyAchievementStatus;
using enum MissionType;

constexpr float kCellExtent = 246;
// The selected tab stands 62 units further left than the resting one.
constexpr float kSelectedTabX = -288;
constexpr float kRestingTabX = -226;
constexpr float kTabSlideSeconds = 0.3f;
constexpr Vec2 kQuickClaimOnPhone{-390, 166};
constexpr Vec2 kQuickClaimOnTablet{-390, 266};
constexpr float kQuickClaimTabletScale = 1.2f;
constexpr float kGalleryOpeningSeconds = 0.5f;

// The sort key of the list: what can be claimed comes first, what is still to be done next, and
// what was collected last. The missions to do, completed, collected, completed are thus listed as
// second, fourth, first, third.
int PlaceInList(const MissionData& mission) {
    return mission.statusEnum == Status::COMPLETED ? 0 : mission.statusEnum == Status::COLLECTED ? 2 : 1;
}

// The signal sent is the enumerator's own name, so renaming a portal changes what the main menu
// receives.
void OpenPortal(BrekConstant::Signal portal) {
    engine::SendSignal("MainMenu", base::EnumName(portal));
}

}  // namespace

REGISTER_COMPONENT(MissionView);

void MissionView::OnCreate() {
    _list->SetSource(this);
    _btnBack->onClick.Subscribe(this, &RewardScreens::ReturnToMenu);
    for (const MissionType kind : {DAILY, ACHIEVEMENT}) {
        TabOf(kind).quickClaim->onClick.Subscribe(this, [this, kind] { QuickClaim(kind); });
        TabOf(kind).button->onClick.Subscribe(this, [this, kind] {
            PlayButtonSound();
            SelectTab(kind);
        });
    }
}

// Spans from the top left corner of the daily quick claim to the left edge of the list's panel and
// the lower foot of the two tabs, less the gap. With the button's top at 200 and the tabs' feet at
// 500 and 420, the room runs from 200 to 408 in height. Nothing clamps the result, so a layout
// without such room gives an inverted rectangle.
base::Rect MissionView::RoomAboveQuickClaimDaily() const {
    constexpr float kGap = 12;  // from the tab and the list's frame
    const base::Rect claim = _daily.quickClaim->GetNode()->WorldRect();
    const Node* panel = _list->GetNode()->Parent() ? _list->GetNode()->Parent() : _list->GetNode();
    const float tabsFoot =
        std::min(_daily.button->GetNode()->WorldRect().min.y, _achievement.button->GetNode()->WorldRect().min.y);
    return {{claim.min.x, claim.max.y}, {panel->WorldRect().min.x - kGap, tabsFoot - kGap}};
}

void MissionView::OnEnable() {
    PlayPopupSound();
    const bool isTablet = BrekUtils::GetDeviceType() == DeviceType::Tablet;
    for (MissionTab* tab : {&_daily, &_achievement}) {
        tab->quickClaim->GetNode()->SetScale(isTablet ? kQuickClaimTabletScale : 1);
        tab->quickClaim->GetNode()->SetAnchoredPosition(isTablet ? kQuickClaimOnTablet : kQuickClaimOnPhone);
        // Forgetting the earlier load makes each showing ask for fresh missions.
        tab->isLoaded = false;
    }
    _summary->GetNode()->SetActive(false);
    const auto missions = BrekDataManager::Instance()->GetMissionData();
    // The achievements open first only when they have something to claim and the daily missions
    // have not; in the other cases the daily tab does.
    SelectTab(!missions->daily.claimable && missions->achievement.claimable ? ACHIEVEMENT : DAILY);
    RewardScreens::SetMenuDecorations(false);
}

// A tutorial callback does not outlive the showing it was set in. The menu's badge is checked
// again only while both the controller and the player's data exist.
void MissionView::OnDisable() {
    _tutorialQuickClaimDailyCallback = {};
    BrekMissionController* controller = BrekMissionController::Existing();
    if (controller && BrekDataManager::Instance()) controller->CheckNotiForMenuMission();
    RewardScreens::SetMenuDecorations(true);
}

// ---- The list ----

void MissionView::SelectTab(MissionType kind) {
    // Set before anything else, because RebuildList and the claims take the tab from here.
    _kind = kind;
    for (MissionTab* tab : {&_daily, &_achievement}) {
        const bool isSelected = tab == &TabOf(kind);
        tab->button->Get<engine::Image>()->picture = isSelected ? _tabLitPicture : _tabPicture;
        // A slide still running from an earlier tap would pull the tab towards its old place.
        engine::KillTweens(tab->button->GetNode());
        engine::TweenAnchoredMoveX(tab->button->GetNode(), isSelected ? kSelectedTabX : kRestingTabX, kTabSlideSeconds);
        tab->quickClaim->GetNode()->SetActive(isSelected);
    }
    // A tab already loaded in this showing is listed again from the player's state, without a
    // request.
    if (TabOf(kind).isLoaded) return RebuildList();
    // Until the answer comes, the list is empty rather than showing the other tab's missions, and
    // a claim finds nothing to send.
    _missions.clear();
    _list->Reload();
    ShowQuickClaims();
    BrekMissionController::Instance()->SendAPIGetDataTypeMission(kind, base::Owned(this, [this, kind] {
                                                                     // The flag goes to the tab that was asked for, and
                                                                     // before RebuildList, whose call to ShowQuickClaims
                                                                     // lights nothing on a tab that is not loaded.
                                                                     TabOf(kind).isLoaded = true;
                                                                     RebuildList();
                                                                 }));
}

void MissionView::RebuildList() {
    const auto missions = BrekDataManager::Instance()->GetMissionData();
    // This is a copy, so sorting it leaves the order in the player's state alone. The sort is
    // stable: missions of equal rank keep the order they came in.
    _missions = missions->GroupOf(_kind)->missions;
    std::ranges::stable_sort(_missions, {}, PlaceInList);
    _list->Reload();
    _daily.dot->SetActive(missions->daily.claimable);
    _achievement.dot->SetActive(missions->achievement.claimable);
    ShowQuickClaims();
}

// "Claim all" is lit only while its tab has a mission done and not yet claimed, or the lesson asks for a tap on it.
void MissionView::ShowQuickClaims() {
    const auto missions = BrekDataManager::Instance()->GetMissionData();
    for (const MissionType kind : {DAILY, ACHIEVEMENT}) {
        const MissionGroup* group = missions->GroupOf(kind);
        const bool anyDone =
            TabOf(kind).isLoaded && group && std::ranges::any_of(group->missions, [](const MissionData& mission) {
                return mission.statusEnum == Status::COMPLETED;
            });
        // The tutorial can light the daily button even with nothing to claim; QuickClaim then
        // confirms the lesson without a request.
        TabOf(kind).quickClaim->SetInteractable(anyDone || (kind == DAILY && _tutorialQuickClaimDailyCallback));
    }
}

float MissionView::GetCellViewSize(int) {
    return kCellExtent;
}

Node* MissionView::GetCellView(engine::RecyclingList& list, int index) {
    MissionCell& cell = *list.TakeCell<MissionCell>(_cellTemplate);
    // The list hands out used cells again. Subscribing a second time would send one tap as two
    // claims.
    if (!cell.onClaim.HasSubscribers()) {
        cell.onClaim.Subscribe(this, &MissionView::ClaimOne);
        cell.onGo.Subscribe(this, &MissionView::Go);
        cell.onGot.Subscribe(this, [this] {
            if (_kind == ACHIEVEMENT) PlayButtonSound();
        });
    }
    cell.Show(_missions.at(index));
    return cell.GetNode();
}

// ---- Claims ----

void MissionView::ClaimOne(int missionId) {
    PlayButtonSound();
    Claim({missionId}, _kind == DAILY ? "DAILY_MISSION_CLAIM" : "ACHIEVEMENTS_MISSION_CLAIM");
}

void MissionView::QuickClaim(MissionType kind) {
    PlayButtonSound();
    std::vector<int> ids;
    for (const MissionData& mission : _missions) {
        // _missions holds the shown tab alone, so a call for the other kind collects no ids. The
        // tutorial can make such a call for the daily missions while the achievements are shown;
        // it then goes straight to the confirmation.
        if (kind == _kind && mission.statusEnum == Status::COMPLETED) ids.push_back(mission.missionId);
    }
    if (kind == ACHIEVEMENT) {
        if (!ids.empty()) Claim(ids, "ACHIEVEMENTS_MISSION_QUICK_CLAIM");
    } else if (ids.empty()) {
        ConfirmTutorialQuickClaimDaily();
    } else {
        Claim(ids, "DAILY_MISSION_QUICK_CLAIM", [this] { ConfirmTutorialQuickClaimDaily(); });
    }
}

// Sends the ids and, once the claim has succeeded, reports the event, shows the rewards and
// rebuilds the list. onClaimed runs last, when the summary is already up.
void MissionView::Claim(const std::vector<int>& ids, std::string eventName, Action onClaimed) {
    // The claimed missions are set aside now, since a change of tab can clear or replace _missions
    // before the answer comes. With 1, 2 and 3 listed and the ids 1 and 3, the summary gets 1 and
    // 3.
    std::vector<MissionData> claimed = _missions;
    std::erase_if(claimed, [&](const MissionData& mission) { return std::ranges::count(ids, mission.missionId) == 0; });
    // The captures are by value because the callback may run after this method has returned and
    // its arguments are gone.
    const auto finish = [=, this] {
        BrekAnalyticsManager::Instance()->AnalyticWithCustomKey(eventName);
        _summary->Show(claimed);
        RebuildList();
        if (onClaimed) onClaimed();
    };
    BrekMissionController::Instance()->SendApiClaimReward(ids, _kind, base::Owned(this, finish));
}

void MissionView::ConfirmTutorialQuickClaimDaily() {
    // The callback is emptied before it runs, so it runs once at most, and one that it sets in
    // turn is kept. Lighting the buttons afterwards takes the outcome into account.
    if (const Action confirm = std::exchange(_tutorialQuickClaimDailyCallback, {})) confirm();
    ShowQuickClaims();
}

// ---- Shortcuts ----

void MissionView::Go(int missionId) {
    using enum MissionDailyAchievementAction;
    using BrekConstant::Signal;
    PlayButtonSound();
    const auto mission = std::ranges::find(_missions, missionId, &MissionData::missionId);
    // An id that is no longer in the list counts as NONE and does nothing.
    switch (mission == _missions.end() ? NONE : mission->actionEnum) {
        case GO_UI_GALLERY_TOWER: return OpenPortal(Signal::PortalGallery);
        case GO_UI_GALLERY_POWERUP:
            OpenPortal(Signal::PortalGallery);
            // The tab signal waits half a second, so that the gallery has had time to open and
            // listen for it.
            After(kGalleryOpeningSeconds, [] {
                Signals::GalleryPowerUpTab.Send();
                BrekPopupManager::Instance()->HideLoading();
            });
            return;
        case GO_UI_ALCHEMY: return OpenPortal(Signal::PortalAlchemist);
        case GO_UI_SHOP_TOWER: return RewardScreens::OpenShop(BrekConstant::CurrencyType::FLOWER);
        case GO_UI_MINI_GAME: return OpenPortal(Signal::PortalMiniGame);
        case GO_UI_LEVEL_MAPS:
            return BrekSceneManager::Instance()->BackToSelectLevel(
                [] { base::LogProgressAtErrorLevel("Back to World Map"); });
        case NONE: return;
    }
}

}  // namespace game
