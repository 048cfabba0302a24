// The steps on the main menu: the tree growing on the first launch, a button of the menu that opens a screen, a text
// over the menu, and the level started straight from the menu.
#include <algorithm>
#include <optional>

#include "base/log.h"
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/player/game_cache.h"
#include "core/player/mission_data.h"
#include "engine/rig/rig.h"
#include "engine/scene/scenes.h"
#include "engine/scene/signals.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/popup.h"
#include "menus/main_menu/main_menu_view.h"
#include "menus/menu_common.h"
#include "menus/world_map/select_level_view.h"
#include "tutorials/menu/menu_step_common.h"
#include "ui/popups/popup_manager.h"
#include "ui/scenes/scene_manager.h"

namespace game {
namespace {

using BrekConstant::Popup;
using BrekConstant::UIView;
using MenuSteps::RaiseShopCanvas;
using MenuSteps::VisibleMainMenu;

NAMED_ENUM(OpenViewType, None, MiniGame, Alchemist, StoryMode, Missions);
NAMED_ENUM(SelectTowerViewType, None, StoryMode);

constexpr float kTreeIdleMix = 0.2f;
constexpr float kSeedGrowSeconds = 0.75f;
constexpr float kFlashFadeSeconds = 0.75f;

// Does nothing unless the popup is up or on its way, since ShownPopup returns null otherwise.
void HideLevelDetail() {
    if (engine::Popup* detail = MenuSteps::ShownPopup(Popup::PopupLevelDetail)) detail->InstantHide();
}

// A button of the main menu that opens a screen: the missions, the mini-games, the alchemist or the world map.
class FTMenuOpenViewInMenu : public BrekTutorialMenuData {
public:
    // An exclusive bound, used just where the kept missions are answered: level 14 can still pass
    // the gate, level 15 cannot.
    static constexpr int MissionTutorialMaxLevel = 15;

    FIELDS_WITH_BASE(BrekTutorialMenuData, viewType, DoMovePointer);
    MENU_TUTORIAL_STEP_READ();

    OpenViewType viewType = OpenViewType::None;
    // Chooses between ShowPointer and ShowPointerAtPoint; both are handed the same callback, so
    // the tap is bound either way.
    bool DoMovePointer = true;

    bool CanTriggerWhenReplayingOldLevel() const override { return viewType == OpenViewType::Missions; }

    // The gate and the two screen checks come before any change. After that the step closes the
    // level selection and the level detail, finds the menu anew, and points at the button that
    // viewType names. The tap itself is bound later, by the callback given to the pointer.
    bool Trigger(TutorialMenu& tutorial, int level) override {
        if (!PassesLevelGate(level)) return false;
        if (!MenuSteps::IsMainMenuSceneActive() || !VisibleMainMenu()) return false;
        const int generation = CaptureGeneration();
        tutorial.SetUpCanvasForView();
        engine::SendMessage(SelectLevelView::kCloseMessage);
        HideLevelDetail();
        // Looked up again because the close message and the hidden popup came in between; the rest
        // of the method uses this pointer, not the one from the first check.
        MainMenuView* view = VisibleMainMenu();
        if (!view) return false;
        _view = Ref(view);
        tutorial.RaiseBlocker(true);
        tutorial.SetActiveData(this);
        engine::Button* target = TargetOf(*view);
        const bool isFirstLaunchStart =
            RequiredLevel == TutorialMenu::FirstLaunchLevel && viewType == OpenViewType::StoryMode;
        // Run by the pointer, not here, so the button is held through a Ref and tested again
        // before use. With blockRaycast off no tap is bound.
        Action arm = [this, &tutorial, generation, target = Ref(target)] {
            if (blockRaycast && target) BindTap(tutorial, target.Get(), generation);
        };
        // On the first launch the overlay set up below covers this same button, and its press
        // starts the level. An empty callback keeps the pointer from also binding the tap that
        // would open the screen.
        if (isFirstLaunchStart) arm = {};
        tutorial.HideDesc();
        tutorial.ShowDesc(Desc, UseSifu);
        if (DoMovePointer) {
            tutorial.ShowPointer(target->GetNode(), arm);
        } else {
            tutorial.ShowPointerAtPoint(target->GetNode(), arm);
        }
        if (UseHighlight) {
            tutorial.ShowHighlight(target->GetNode());
            // Goes with the highlight; the tap handler in BindTap lowers the canvas again once the
            // button has been clicked.
            RaiseShopCanvas(view, true);
        }
        if (isFirstLaunchStart) {
            MenuSteps::ShowFirstTutorialStartButtonOverlay(*this, tutorial, view, TutorialMenu::FirstLaunchLevel);
        }
        return true;
    }

    // Skipping counts as having had the missions lesson: the mark makes PassesKeptMissionsGate
    // refuse from then on. The other screens leave no mark here.
    void OnSkip(TutorialMenu& /*tutorial*/) override {
        if (viewType == OpenViewType::Missions) MarkMissionTutorialDone();
    }

private:
    static void MarkMissionTutorialDone() {
        if (BrekDataManager* data = BrekDataManager::Instance()) data->GetGameCache().MarkMissionMenuTutorialDone();
    }

    // Where the device keeps the missions (it answers with them at once), the lesson waits for a daily mission to
    // claim and is over once any has been collected; otherwise it follows the tutorial's progress.
    bool PassesLevelGate(int level) const {
        if (viewType != OpenViewType::Missions) return level == RequiredLevel;
        BrekDataManager* data = BrekDataManager::Instance();
        if (!data) return false;
        // Stays empty unless the callback runs within the call below, which is how the two rules
        // are told apart. The callback captures locals by reference, so it must not run after this
        // method returns.
        std::optional<bool> kept;
        Economy().KeptMissions(
            {.done = [&](const BrekMissionData& missions) { kept = PassesKeptMissionsGate(level, *data, missions); }});
        if (kept) return *kept;
        // For example, with RequiredLevel 8 and a saved index of 5, level 9 passes; once the index
        // is 8 the lesson is over, whatever the level.
        return level >= RequiredLevel &&
               data->GetGameCache().GetTutorialIndex(TutorialProgressType::MAIN_MENU) < RequiredLevel;
    }

    // This test also writes: finding a collected mission marks the lesson done, so later calls
    // stop at the first line without going through the lists.
    static bool PassesKeptMissionsGate(int level, BrekDataManager& data, const BrekMissionData& missions) {
        if (level >= MissionTutorialMaxLevel || data.GetGameCache().IsMissionMenuTutorialDone()) return false;
        const auto collected = [](const MissionGroup& group) {
            return std::ranges::any_of(group.missions, [](const MissionData& mission) {
                // The status is kept as text, so it is compared with the enum value's name;
                // renaming COLLECTED would break the match with statuses already stored.
                return mission.status == base::EnumName(MissionDailyAchievementStatus::COLLECTED);
            });
        };
        if (collected(missions.daily) || collected(missions.achievement)) {
            MarkMissionTutorialDone();
            return false;
        }
        // Just the daily group counts here. An achievement ready to claim does not start the
        // lesson, though a collected one ends it above.
        return missions.daily.claimable;
    }

    // MiniGame and None both fall to the default, so a step that sets no viewType points at the
    // mini-game button.
    engine::Button* TargetOf(const MainMenuView& view) const {
        switch (viewType) {
            case OpenViewType::Alchemist: return view.ButtonAlchemist();
            case OpenViewType::StoryMode: return view.ButtonStoryMode();
            case OpenViewType::Missions: return view.ButtonMission();
            default: return view.ButtonMiniGame();
        }
    }

    // Presses the real button on the player's behalf and then ends the step. The button's own
    // Click opens the screen; this method adds the clean-up around it and decides when to confirm.
    void BindTap(TutorialMenu& tutorial, engine::Button* target, int generation) {
        BindExactTap(tutorial, target->GetNode(), generation, false,
                     [this, &tutorial, generation, target = Ref(target)] {
                         // A tap the button would not take is dropped before anything changes, so
                         // the step stays up and the next tap can try again.
                         if (!target || !MenuSteps::CanPress(target.Get())) return;
                         tutorial.HideButtonPassthrough();
                         target->Click();
                         RaiseShopCanvas(_view.Get(), false);
                         // With a step to follow, confirming waits until the missions screen is
                         // up, because a step such as FTMenuClickInMissionView refuses to trigger
                         // while that screen is not shown. With none to follow, the step confirms
                         // at once.
                         if (viewType == OpenViewType::Missions && NextTutorial) {
                             WaitCorou(
                                 tutorial, [] { return MenuSteps::IsViewOnScreen(UIView::Mission); },
                                 [this, &tutorial, generation] {
                                     After(tutorial, generation, 0, [this, &tutorial] { OnConfirm(tutorial); });
                                 });
                             return;
                         }
                         OnConfirm(tutorial);
                     });
    }

    Ref<MainMenuView> _view;
};
REGISTER_MENU_TUTORIAL_STEP(FTMenuOpenViewInMenu);

// The story-mode button, which starts a chosen level at once.
class FTMenuOpenSelectTower : public BrekTutorialMenuData {
public:
    FIELDS_WITH_BASE(BrekTutorialMenuData, LevelToBeSelected, viewType);
    MENU_TUTORIAL_STEP_READ();

    int LevelToBeSelected = 0;
    // StoryMode is the one value that gives a button; None leaves the step with its text alone.
    SelectTowerViewType viewType = SelectTowerViewType::None;

    bool Trigger(TutorialMenu& tutorial, int level) override {
        if (level != RequiredLevel) return false;
        MainMenuView* view = VisibleMainMenu();
        if (!view) return false;
        const int generation = CaptureGeneration();
        tutorial.SetUpCanvasForView();
        tutorial.SetActiveData(this);
        tutorial.RaiseBlocker(true);
        engine::Button* target = viewType == SelectTowerViewType::StoryMode ? view->ButtonStoryMode() : nullptr;
        tutorial.HideDesc();
        tutorial.ShowDesc(Desc, UseSifu);
        if (!target) return true;  // nothing to point at: it waits for Skip
        const bool isFirstLaunch = RequiredLevel == TutorialMenu::FirstLaunchLevel;
        tutorial.ShowPointer(
            target->GetNode(), [this, &tutorial, generation, view = Ref(view), target = Ref(target), isFirstLaunch] {
                // Checked when the pointer calls back, not when the step triggers. On the first
                // launch the overlay below takes the press instead, so no tap is bound.
                if (!blockRaycast || isFirstLaunch || !target) return;
                BindExactTap(tutorial, target->GetNode(), generation, true, [this, view] { StartLevel(view.Get()); });
            });
        // Starts LevelToBeSelected, while the progress saved by the overlay's press is still
        // RequiredLevel; the two may differ.
        if (isFirstLaunch) MenuSteps::ShowFirstTutorialStartButtonOverlay(*this, tutorial, view, LevelToBeSelected);
        if (UseHighlight) {
            tutorial.ShowHighlight(target->GetNode());
            RaiseShopCanvas(view, true);
        }
        return true;
    }

private:
    // The scene change ends the step.
    void StartLevel(MainMenuView* view) const {
        BrekPopupManager::Instance()->ShowLoading();
        RaiseShopCanvas(view, false);
        // Set before the scene is loaded, so that the choice of level is already in place when
        // gameplay comes up.
        Menus::Player()->UpdateCurrentPlayLevel(LevelToBeSelected);
        BrekSceneManager::Instance()->LoadSceneSingle(BrekConstant::SCENE_GAME_PLAY, true);
    }
};
REGISTER_MENU_TUTORIAL_STEP(FTMenuOpenSelectTower);

// The mini-game button, lit; any tap opens the hub.
class FTMenuOpenMiniGameInMenu : public BrekTutorialMenuData {
public:
    MENU_TUTORIAL_STEP_READ();

    bool Trigger(TutorialMenu& tutorial, int level) override {
        if (level != RequiredLevel) return false;
        // Asks just that the menu exists, not that it is the view on screen, unlike the steps that
        // go through VisibleMainMenu.
        MainMenuView* view = MainMenuView::Find();
        if (!view) return false;
        const int generation = CaptureGeneration();
        tutorial.SetUpCanvasForView();
        tutorial.SetActiveData(this);
        engine::Button* target = view->ButtonMiniGame();
        // With blockRaycast off this step binds no tap of its own and shows just the text, the
        // finger and the highlight.
        if (blockRaycast) PressOnAnyTap(tutorial, generation, target);
        tutorial.ShowDesc(Desc, UseSifu);
        tutorial.ShowPointer(target->GetNode());
        tutorial.ShowHighlight(target->GetNode());
        return true;
    }
};
REGISTER_MENU_TUTORIAL_STEP(FTMenuOpenMiniGameInMenu);

// A text over the main menu, the finger on one of its buttons; any tap goes on.
class FTMenuShowDesc : public BrekTutorialMenuData {
public:
    // Each button has its own bit, and MENU_IN_MAIN is their sum: 1 + 4 + 8 + 16 + 32 + 64 = 125.
    // The step points at one button at a time, so a sum of bits matches no case in Target.
    NESTED_ENUM(Menu, NONE = 0, GIFT = 1, SHOP = 4, MISSION = 8, GALLERY = 16, STORY_MODE = 32, SEED = 64,
                MENU_IN_MAIN = 125);

    FIELDS_WITH_BASE(BrekTutorialMenuData, turnOffDescAfterDone, UseCanvasPopup, showMenu, delay);
    MENU_TUTORIAL_STEP_READ();

    bool turnOffDescAfterDone = false;
    bool UseCanvasPopup = false;
    Menu showMenu = Menu::NONE;
    float delay = 0;  // real seconds

    // Works in two stages: the screen is cleared and blocked at once, then Show brings the text
    // after the delay. The blocker is raised with its listeners cleared, so a tap during the delay
    // does not confirm the step.
    bool Trigger(TutorialMenu& tutorial, int level) override {
        if (level != RequiredLevel) return false;
        const int generation = CaptureGeneration();
        UseCanvasPopup ? tutorial.SetUpCanvasForPopup() : tutorial.SetUpCanvasForView();
        tutorial.SetActiveData(this);
        tutorial.HideHighlight();
        tutorial.HideDesc();
        tutorial.RaiseBlocker(true);
        tutorial.ClearBlockerListeners();
        _view = Ref(VisibleMainMenu());
        After(tutorial, generation, delay, [this, &tutorial, generation] { Show(tutorial, generation); });
        return true;
    }

private:
    // The same 125 as MENU_IN_MAIN. A value sharing no bit with it, such as 2, names no button.
    static constexpr int kButtonFlags = 1 | 4 | 8 | 16 | 32 | 64;

    void Show(TutorialMenu& tutorial, int generation) {
        tutorial.ShowDesc(Desc, UseSifu);
        tutorial.FlipDescPanel(FlipPanelDesc);
        // Kept as an action so that the tap can be armed at different moments: straight away when
        // there is no finger to wait for, or from the pointer's callback when there is one.
        Action listen = [this, &tutorial, generation] {
            tutorial.AddBlockerListener([this, &tutorial, generation] {
                if (IsStale(generation)) return;
                // Lowered before OnConfirm, so that a following step which raises the canvas again
                // is not undone by this one.
                RaiseShopCanvas(_view.Get(), false);
                OnConfirm(tutorial);
            });
        };
        Node* target = Target(tutorial);
        if (!target) {
            // With no button to point at, the pointer's callback would never come; listening has
            // to start here or no tap could end the step.
            listen();
        } else if (showMenu == Menu::SEED) {
            // The seed is a picture and gets no finger, but it is still a target, so the highlight
            // below can light it.
            tutorial.HidePointer();
            listen();
        } else {
            tutorial.ShowPointer(target, listen);
        }
        if (target && UseHighlight) {
            tutorial.ShowHighlight(target);
            RaiseShopCanvas(_view.Get(), true);
        }
        if (RequiredLevel == TutorialMenu::FirstLaunchLevel) {
            MenuSteps::ShowFirstTutorialStartButtonOverlay(*this, tutorial, _view.Get(), RequiredLevel);
        }
    }

    // Null hides the finger, except for a value that names no button at all, which leaves it as it was.
    Node* Target(TutorialMenu& tutorial) {
        const int flags = static_cast<int>(showMenu);
        if (showMenu == Menu::NONE) {
            tutorial.HidePointer();
            return nullptr;
        }
        // Here 2 & 125 is 0, so the value 2 leaves the finger alone. MENU_IN_MAIN gives 125 and
        // passes, matches no case in the switch, and ends with the finger hidden.
        if ((flags & kButtonFlags) == 0) return nullptr;
        // The menu may not have been on screen when the step triggered, so a missing view is
        // looked for once more after the delay.
        if (!_view) _view = Ref(VisibleMainMenu());
        const MainMenuView* view = _view.Get();
        Node* target = nullptr;
        if (view) {
            switch (showMenu) {
                case Menu::GIFT: target = view->ButtonGift()->GetNode(); break;
                case Menu::SHOP: target = view->ButtonShop()->GetNode(); break;
                case Menu::MISSION: target = view->ButtonMission()->GetNode(); break;
                case Menu::GALLERY: target = view->ButtonGallery()->GetNode(); break;
                case Menu::STORY_MODE: target = view->ButtonStoryMode()->GetNode(); break;
                case Menu::SEED: target = view->ImageSeed ? view->ImageSeed->GetNode() : nullptr; break;
                default: break;
            }
        }
        if (!target) tutorial.HidePointer();
        return target;
    }

    Ref<MainMenuView> _view;
};
REGISTER_MENU_TUTORIAL_STEP(FTMenuShowDesc);

// The first launch: the tree grows from its seed while the finger waits on Play, which starts level 1 at once.
class FTMenuTreeGrow : public BrekTutorialMenuData {
public:
    MENU_TUTORIAL_STEP_READ();

    // Sets the opening picture, plays GROW, and leaves the rest to OnGrown when that track
    // completes. Meanwhile the overlay on the story-mode button can start the level at any point,
    // which cuts the remaining animation short.
    bool Trigger(TutorialMenu& tutorial, int level) override {
        if (level != RequiredLevel) return false;
        MainMenuView* view = MainMenuView::Find();
        if (!view) return false;
        // The step object keeps its fields between triggers; a true left from an earlier run would
        // make IsCut stop this one at once.
        _directStartRequested = false;
        _skipGeneration = CaptureGeneration();
        tutorial.SetUpCanvasForView();
        tutorial.SetActiveData(this);
        tutorial.HideHighlight();
        tutorial.HideDesc();
        tutorial.RaiseBlocker(true);
        tutorial.ClearBlockerListeners();
        _view = Ref(view);
        // Shrunk to nothing so that the sequence in OnGrown can grow it to full size; the flash
        // likewise starts opaque so that it can fade.
        if (view->ImageSeed) view->ImageSeed->GetNode()->SetScale(0);
        if (view->ImageSeedFlash) {
            view->ImageSeedFlash->color = Color{1, 1, 1, 1};
            view->ImageSeedFlash->GetNode()->SetActive(true);
        }
        if (view->TreeAnimation) {
            _growTrack = &view->TreeAnimation->Play("GROW", false);
            _growTrack->onComplete.Subscribe(&tutorial,
                                             [this, &tutorial](const engine::TrackEntry&) { OnGrown(tutorial); });
        }
        MenuSteps::ShowFirstTutorialStartButtonOverlay(*this, tutorial, view, RequiredLevel, [this] {
            // Runs just when the level has really started; a refused press leaves the animation
            // and its confirmation going.
            _directStartRequested = true;
            // Drops the completion still to come while the tree grows. If the tree has already
            // grown, the track is null and the flag set above stops the sequence's callback
            // instead.
            if (_growTrack) _growTrack->onComplete.Clear();
            if (_view) _view->ResolvePendingCheckinReward(PendingCheckinTrigger::TreeAnimationStartPressed);
        });
        if (!view->TreeAnimation) OnGrown(tutorial);
        return true;
    }

private:
    // True after a skip, after a press that started the level, or when the menu is gone. It is
    // asked again at each later stage, since any of these can happen between them.
    bool IsCut() const { return IsStale(_skipGeneration) || _directStartRequested || !_view; }

    void OnGrown(TutorialMenu& tutorial) {
        if (IsCut()) return;
        // Forgotten before IDLE takes over, so that a press from now on does not touch a finished
        // track.
        _growTrack = nullptr;
        _view->TreeAnimation->Play("IDLE", true, kTreeIdleMix);
        Node* seed = _view->ImageSeed ? _view->ImageSeed->GetNode() : nullptr;
        if (seed) seed->SetActive(true);
        // The seed grows first and the flash fades after it: 0.75 + 0.75 = 1.5 seconds of real
        // time, whatever the game's time scale.
        engine::Sequence(&tutorial)
            .Append(engine::TweenScale(Ref(seed), 1, kSeedGrowSeconds))
            .Append(engine::TweenColor(_view->ImageSeedFlash, Color{1, 1, 1, 0}, kFlashFadeSeconds))
            .AppendCallback([this, &tutorial] {
                // A press or a skip can come during those 1.5 seconds. Without this second test
                // the step would confirm again after a direct start, and the check-in reward would
                // be resolved for both triggers.
                if (IsCut()) return;
                _view->ImageSeedFlash->GetNode()->SetActive(false);
                OnConfirm(tutorial);
                _view->ResolvePendingCheckinReward(PendingCheckinTrigger::TreeAnimationCompleted);
            })
            .OnRealTime();
    }

    // Not owned, and set just while GROW is playing; OnGrown clears it.
    engine::TrackEntry* _growTrack = nullptr;
    bool _directStartRequested = false;
    int _skipGeneration = TutorialSkipGeneration::NeverCaptured;
    Ref<MainMenuView> _view;
};
REGISTER_MENU_TUTORIAL_STEP(FTMenuTreeGrow);

}  // namespace
}  // namespace game
