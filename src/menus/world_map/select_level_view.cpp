/*
 * Lays out the stones of the world map from the position table, marks the level to play and
 * scrolls to it. Start applies the level map data, builds the stones, fits the map and then picks
 * the focus level, because each step uses what an earlier one left behind. Built stones are cached
 * by level id, and the focus choice and the look-up by index read that cache. The marker and the
 * heavy decor appear through routines that first wait for the frame time to settle, and both start
 * over whenever the view is enabled.
 */
#include "menus/world_map/select_level_view.h"

#include "base/log.h"
#include "core/audio/audio_manager.h"
#include "core/config/config_manager.h"
#include "core/player/data_manager.h"
#include "core/player/economy_applier.h"
#include "core/player/leaderboard_data.h"
#include "core/tutorials/menu/tutorial_menu.h"
#include "core/util/lists.h"
#include "engine/input/input.h"
#include "engine/scene/register.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text_field.h"
#include "menus/main_menu/main_menu_view.h"
#include "menus/menu_common.h"
#include "menus/world_map/level_comp.h"
#include "menus/world_map/map_scroller.h"
#include "rewards/leaderboard/leaderboard_service.h"
#include "rewards/leaderboard/popup_leaderboard.h"
#include "telemetry/analytics_manager.h"
#include "ui/popups/back_end_needed.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/system_popup.h"
#include "ui/scenes/scene_manager.h"
#include "ui/views/ui_view_loader_manager.h"

namespace game {
namespace {

constexpr float kTutorialDelaySeconds = 1;  // real time

void HideLoading() {
    BrekPopupManager::Instance()->HideLoading();
}

// The level map info has to be loaded before this runs, since it is dereferenced here.
void ApplyLevelMap() {
    EconomyApplier::Apply(*BrekDataManager::Instance()->GetBrekLevelMapInfo());
    BrekDataManager::SetIsShowLoading(false);
}

// The tutorial menu is looked up when the delay has run out, so one that is missing by then just
// means no tutorial.
void StartDueTutorial() {
    if (BrekDataManager::IsReplayOldLevel() || !TutorialMenu::Instance()) return;
    TutorialMenu::Instance()->CheckAvailableTutorial(Menus::Player()->CurrentLevel(), false, false);
}

// Hands out the stones that are already in the layout, and then new ones.
struct StoneSupply {
    // Both references point into the view, so a supply must not outlive it.
    const std::string& templateName;
    const std::vector<Ref<LevelComp>>& placed;
    size_t taken = 0;

    // With three placed stones and five requests, the first three calls move and switch on the
    // placed ones and the last two instantiate the template. Placed stones that are not asked for
    // stay as the layout left them.
    LevelComp& Take(Node* stage) {
        if (taken == placed.size()) return *engine::Instantiate<LevelComp>(templateName, stage);
        LevelComp& stone = *placed[taken++];
        stone.GetNode()->SetParent(stage, false);
        stone.GetNode()->SetActive(true);
        return stone;
    }
};

}  // namespace

REGISTER_COMPONENT(SelectLevelView);

void SelectLevelView::OnEnable() {
    if (MainMenuView* menu = MainMenuView::Find()) menu->OffAllDecorMenu();
    engine::MessageStream(kCloseMessage).Subscribe(this, &SelectLevelView::OnClickBackToMainMenu);
    Run(ShowHeavyObjects());
    // Before Start has chosen a level this only hides both markers; on a later enabling it puts
    // the marker back on the level chosen earlier.
    RestartMarker();
    LeaderboardService::OnSelectLevelViewEnter();
}

void SelectLevelView::Start() {
    ApplyLevelMap();
    Menus::ShowRequestedLevelDetail();
    After(kTutorialDelaySeconds, StartDueTutorial);
    BrekAnalyticsManager::Instance()->AnalyticWithCustomKey(Analytic::MM_START);
    BrekAudioManager::Instance()->PlayMusicWithCrossFade(AudioName::SellectMapAndTower);
    PlayPopupSound();
    WireButtons();
    // This must come before ActiveCurrentLevel, which finds its level in the cache filled here.
    // The fit comes between them so that the jump works on the fitted map.
    BuildLevels();
    _scroller->FitToScreen();
    ActiveCurrentLevel();
    _slots.Load();
    After(0, HideLoading);
    goSnow->SetActive(Menus::IsChristmas());
}

void SelectLevelView::Update() {
    // The text field check keeps a typed N from moving the map.
    if (engine::Input::KeyPressed(engine::Key::N) && !engine::TextField::IsAnyFocused()) ActiveCurrentLevel();
}

void SelectLevelView::OnDisable() {
    engine::MessageStream(kCloseMessage).Unsubscribe(this);
    if (MainMenuView* menu = MainMenuView::Find()) menu->OnAllDecorMenu();
    LeaderboardService::OnSelectLevelViewExit();
}

void SelectLevelView::OnApplicationPause(bool paused) {
    if (!paused && IsActiveAndEnabled()) LeaderboardService::OnApplicationResumeWhileViewActive();
}

// Ids start at 1, so index 0 looks up level 1. A negative index goes straight to end(), and both
// kinds of miss leave through the same null.
LevelComp* SelectLevelView::GetLevelCompByIndex(int index) const {
    const auto found = index >= 0 ? _cachedLevelById.find(index + 1) : _cachedLevelById.end();
    return found == _cachedLevelById.end() ? nullptr : found->second.Get();
}

void SelectLevelView::OnClickGoToCurrentLevel() {
    PlayButtonSound();
    // The focus is worked out anew because the player's level may have changed. If that gives
    // nothing, the last activated stone serves, and without either only the click is heard.
    LevelComp* level = FocusLevel() ? FocusLevel() : _activeLevel.Get();
    if (level) _scroller->GlideTo(*level->GetNode());
}

void SelectLevelView::OnClickBackToMainMenu() {
    // With the main menu loaded, this view only has to be hidden. Otherwise the menu scene is
    // loaded, and the callback captures nothing, so it does not need this view to be alive.
    if (engine::IsSceneLoaded(BrekConstant::SCENE_MAIN_MENU)) {
        return BrekUIViewLoaderManager::Instance()->HideView(BrekConstant::UIView::SelectLevel, true);
    }
    BrekPopupManager::Instance()->ShowLoading();
    BrekSceneManager::Instance()->LoadSceneSingle(BrekConstant::SCENE_MAIN_MENU, true, {}, [](const std::string&) {
        BrekDataManager::SetIsBackFromSelectLevel(true);
        HideLoading();
    });
}

void SelectLevelView::OnClickedLeaderboard() {
    if (!BackEnd::TellIfMissing("RANKING_NEEDS_SERVER")) BrekPopupLeaderboard::TryShow();
}

void SelectLevelView::OnAdditionalLogicOnClose() {
    BrekAudioManager::Instance()->PlayMusicWithCrossFade(AudioName::MainMenu);
    PlayButtonSound();
    engine::SendMessage(MenuMessage::kCheckReward);
}

void SelectLevelView::WireButtons() {
    Get<engine::View>()->onHide.Subscribe(this, &SelectLevelView::OnAdditionalLogicOnClose);
    _btnGoToCurrentLevel->onClick.Subscribe(this, &SelectLevelView::OnClickGoToCurrentLevel);
    _backBtn->onClick.Subscribe(this, &SelectLevelView::OnClickBackToMainMenu);
    const bool isGuided = TutorialMenu::Instance() && TutorialMenu::Instance()->IsTutorialActive();
    // Hidden only at level 1 during an active tutorial, so a guided newcomer cannot leave; at
    // level 2 it shows even while guided.
    _backBtn->GetNode()->SetActive(Menus::Player()->CurrentLevel() != 1 || !isGuided);

    _leaderboardBtn->onClick.Subscribe(this, &SelectLevelView::OnClickedLeaderboard);
    _leaderboardBtn->GetNode()->SetActive(false);
    const auto showBadge = [this] {
        goNotiLeaderboard->SetActive(BrekDataManager::Instance()->GetBrekLeaderboardData()->IsRewardAvailable());
    };
    // Called once by hand for the present state, since the subscription below only reports later
    // changes.
    showBadge();
    BrekDataManager::Instance()->GetBrekLeaderboardData()->OnRewardChanged.Subscribe(this, showBadge);
}

// Pairs stages with content nodes by order: the first record fills the first node, and so on. A
// fifth record with four nodes is logged and ends the loop.
void SelectLevelView::BuildLevels() {
    std::map<int, std::shared_ptr<LevelDetail>> details;
    for (const auto& detail : BrekDataManager::Instance()->GetBrekLevelMapInfo()->levelInfo) {
        if (detail) details[detail->levelId] = detail;
    }
    StoneSupply normals{levelNormal, levelNormals};
    StoneSupply bosses{levelBoss, levelBosses};
    const ConfigLevelPos& table = ConfigManager::Instance()->ConfigLevelPos();
    size_t stageIndex = 0;
    for (const ConfigLevelPosRecord& record : table.GetAllData()) {
        if (stageIndex == tsContentLevel.size()) {
            base::LogError("The map has no room for the levels of {} and of the stages after it", record.stage);
            break;
        }
        Node* stage = tsContentLevel[stageIndex++].Get();
        for (const PosComp& place : table.GetListLevelPosByStage(record.stage)) {
            StoneSupply& supply = place.LevelType == LevelType::Boss ? bosses : normals;
            LevelComp& stone = supply.Take(stage);
            stone.GetNode()->SetName(fmt::format("{}_{}", supply.templateName, place.Level));
            stone.GetNode()->SetLocalPosition({place.X, place.Y});
            // At player level 7, level 7 is open and level 8 locked. A level without a detail gets
            // null from the map's operator[]. The local map dies with this function, so the raw
            // pointer then lasts only as long as the level map info holds the detail.
            stone.SetupData(place, Menus::Player()->CurrentLevel() < place.Level, details[place.Level].get());
            _cachedLevelById[place.Level] = &stone;
        }
    }
}

LevelComp* SelectLevelView::FocusLevel() const {
    const bool hasAny = !_cachedLevelById.empty();
    // The map is sorted by id, so rbegin is the highest level built. The answer is still checked
    // against the cache, as the table may have gaps.
    const auto id = MapFocusLevelResolver::TryResolveFocusLevelId(
        Menus::Player()->CurrentLevel(), hasAny ? _cachedLevelById.rbegin()->first : 0, hasAny);
    return id && _cachedLevelById.contains(*id) ? _cachedLevelById.at(*id).Get() : nullptr;
}

void SelectLevelView::ActiveCurrentLevel() {
    if (_cachedLevelById.empty()) {
        base::LogError("ActiveCurrentLevel - _cachedListLevel is null - hide loading");
        return HideLoading();
    }
    const bool succeeded = base::Guarded("SelectLevelView/ActiveCurrentLevel", [this] {
        LevelComp* level = FocusLevel();
        if (!level) return;
        // Set before RestartMarker, which reads it to choose the marker and its place.
        _activeLevel = level;
        level->ActiveLevel();
        RestartMarker();
        _scroller->JumpTo(*level->GetNode());
    });
    if (!succeeded) HideLoading();
}

void SelectLevelView::RestartMarker() {
    // The earlier routine is stopped first, or it could wake after the hiding below and show its
    // marker at the wrong time.
    _marker.Stop();
    goVFXNormalLevel->SetActive(false);
    goVFXBossLevel->SetActive(false);
    if (_activeLevel) _marker = Run(ShowMarker());
}

engine::Routine SelectLevelView::ShowMarker() {
    const Ref<Node> marker = _activeLevel->IsBoss() ? goVFXBossLevel : goVFXNormalLevel;
    // The marker joins the stone's own parent, so the stone's local position can be copied as it
    // is.
    marker->SetParent(_activeLevel->GetNode()->Parent(), false);
    marker->SetAsFirstSibling();
    marker->SetLocalPosition(_activeLevel->GetNode()->LocalPosition());
    co_await SettledFrame();
    marker->SetActive(true);
}

// Hides the decor at once, then brings it back one object per frame to spread the cost. Null
// entries are skipped without using up a frame.
engine::Routine SelectLevelView::ShowHeavyObjects() {
    for (const Ref<Node>& decor : heavyObjects) {
        if (decor) decor->SetActive(false);
    }
    co_await SettledFrame();
    for (const Ref<Node>& decor : heavyObjects) {
        if (!decor) continue;
        decor->SetActive(true);
        co_await engine::NextFrame();
    }
}

// Waits one frame, then more while frames are slow, up to the maximum. With a threshold of 28, a
// frame of 0.040 s counts as 40 ms and waits on, while one of 20 ms ends the wait. A threshold of
// 0 or less switches the check off.
engine::Routine SelectLevelView::SettledFrame() {
    const auto isSlow = [this] {
        return heavyObjectStableFrameThresholdMs > 0 &&
               engine::RealDeltaTime() * 1000 > heavyObjectStableFrameThresholdMs;
    };
    co_await engine::NextFrame();
    for (int waited = 0; waited < heavyObjectMaxStableFrameWait && isSlow(); ++waited) co_await engine::NextFrame();
}

}  // namespace game
