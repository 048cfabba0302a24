// The steps of a feature's unlock: its popup, the tap that reads it, and the new game's card in the hub.
#include "base/log.h"
#include "core/text/texts.h"
#include "core/tutorials/logic/tutorial_track_ledger.h"
#include "engine/scene/signals.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/popup.h"
#include "menus/popups/popup_unlock_minigame.h"
#include "menus/world_map/select_level_view.h"
#include "tutorials/menu/menu_step_common.h"
#include "ui/messages.h"
#include "ui/popups/popup_manager.h"
#include "ui/scenes/scene_manager.h"

namespace game {
namespace {

using BrekConstant::Popup;
using BrekConstant::UIView;

constexpr float kTapArmSeconds = 1;                  // real time
constexpr char kCardPlayPath[] = "TimePlayed/Play";  // a hub card's Play

BrekPopupUnlockMinigame* UnlockPopup() {
    engine::Popup* popup = MenuSteps::ShownPopup(Popup::PopupUnlockMinigame);
    return popup ? popup->Get<BrekPopupUnlockMinigame>() : nullptr;
}

bool IsLoadingShown() {
    return MenuSteps::ShownPopup(Popup::PopupLoading) != nullptr;
}

void HideLevelDetail() {
    if (engine::Popup* detail = MenuSteps::ShownPopup(Popup::PopupLevelDetail)) detail->InstantHide();
}

// Readies a screen for an unlock and shows nothing; it stays until the chain is skipped.
class FTMenuSetUpForUnlockMiniGame : public BrekTutorialMenuData {
public:
    FIELDS_WITH_BASE(BrekTutorialMenuData, unlockType);
    MENU_TUTORIAL_STEP_READ();

    UnlockType unlockType{};

    bool Trigger(TutorialMenu& tutorial, int level) override {
        if (level != RequiredLevel) return false;
        tutorial.SetActiveData(this);
        return true;
    }
};
REGISTER_MENU_TUTORIAL_STEP(FTMenuSetUpForUnlockMiniGame);

// Shows the unlock popup and moves straight on, so that the next step points into it. The alchemist's is the head of
// a chain that each account sees once.
class FTMenuShowPopupUnlockMinigame : public BrekTutorialMenuData {
public:
    FIELDS_WITH_BASE(BrekTutorialMenuData, textAction, textActionGo, moveToTargetButton, timeBlockClicked, unlockType);
    MENU_TUTORIAL_STEP_READ();

    std::string textAction = "TUTORIAL_MENU_UNLOCK_ACTION";  // text keys
    std::string textActionGo = "TUTORIAL_MENU_UNLOCK_GO";
    bool moveToTargetButton = false;
    float timeBlockClicked = 1.5f;  // real seconds
    UnlockType unlockType{};

    std::string TrackCode() const override {
        return unlockType == UnlockType::ALCHEMIST ? TutorialTrackKeys::MenuL19AlchemistIntro : std::string();
    }

    bool Trigger(TutorialMenu& tutorial, int level) override {
        if (level != RequiredLevel) return false;
        tutorial.SetUpCanvasForPopup();
        tutorial.HideDesc();
        tutorial.HideHighlight();
        tutorial.HidePointer();
        BrekPopupManager::Instance()->ShowPopup(Popup::PopupUnlockMinigame,
                                                UnlockMinigameParam{.unlockType = unlockType,
                                                                    .textAction = Tr(textAction),
                                                                    .textButtonAction = Tr(textActionGo),
                                                                    .isMoveToTarget = moveToTargetButton,
                                                                    .timeBlockClicked = timeBlockClicked});
        tutorial.SetActiveData(this);
        OnConfirm(tutorial);
        return true;
    }
};
REGISTER_MENU_TUTORIAL_STEP(FTMenuShowPopupUnlockMinigame);

// The finger on the unlock popup's Go. The popup ignores Close for a moment after it shows, so a tap in that time is
// not taken, and the chain waits for the popup really to close.
class FTMenuConfirmReadUnlockMinigame : public BrekTutorialMenuData {
public:
    FIELDS_WITH_BASE(BrekTutorialMenuData, usePointer, navigateBackToMainMenu, isShowInSelectLevel,
                     isAutoConfirmTutorial, timeAutoConfirmTutorial);
    MENU_TUTORIAL_STEP_READ();

    bool usePointer = true;
    bool navigateBackToMainMenu = true;
    bool isShowInSelectLevel = true;
    bool isAutoConfirmTutorial = false;
    float timeAutoConfirmTutorial = 0;  // real seconds after the tap is armed

    bool Trigger(TutorialMenu& tutorial, int level) override {
        if (level != RequiredLevel) return false;
        BrekPopupUnlockMinigame* popup = UnlockPopup();  // before anything changes, as it may refuse
        if (!popup) return false;
        const int generation = CaptureGeneration();
        _isClicked = false;
        tutorial.SetUpCanvasForPopup();
        tutorial.HideDesc();
        tutorial.HideHighlight();
        tutorial.HidePointer();
        tutorial.RaiseBlocker(true);
        if (isShowInSelectLevel && BrekSceneManager::Instance()->IsSceneActive(BrekConstant::SCENE_MAP)) {
            _detailWait = WaitCorou(
                tutorial, [] { return MenuSteps::ShownPopup(Popup::PopupLevelDetail) != nullptr; },
                [this, generation] {
                    if (!IsStale(generation)) HideLevelDetail();
                });
        }
        tutorial.SetActiveData(this);
        _popup = Ref(popup);
        tutorial.ShowDesc(Desc, UseSifu);
        if (blockRaycast) {
            After(tutorial, generation, kTapArmSeconds, [this, &tutorial, generation] {
                tutorial.AddBlockerListener([this, &tutorial, generation] { OnTap(tutorial, generation); });
                if (isAutoConfirmTutorial) AutoConfirm(tutorial, generation, timeAutoConfirmTutorial);
            });
        }
        if (usePointer && popup->ButtonGo) tutorial.ShowPointer(popup->ButtonGo->GetNode());
        return true;
    }

private:
    // Not before the popup takes Close.
    void AutoConfirm(TutorialMenu& tutorial, int generation, float seconds) {
        After(tutorial, generation, seconds, [this, &tutorial, generation] {
            if (_popup && _popup->IsBlockingClicks())
                return AutoConfirm(tutorial, generation, _popup->BlockedSecondsLeft());
            OnTap(tutorial, generation);
        });
    }

    void OnTap(TutorialMenu& tutorial, int generation) {
        if (IsStale(generation) || IsLoadingShown() || _isClicked) return;
        if (_popup && _popup->IsBlockingClicks()) return;
        _isClicked = true;
        if (_popup) _popup->OnClickedClose();
        if (navigateBackToMainMenu) {
            HideLevelDetail();
            BrekSceneManager::Instance()->BackToMainMenu([] { MenuMessage::SendSoon(SelectLevelView::kCloseMessage); });
        }
        OnConfirm(tutorial);
        _detailWait.Stop();
    }

    bool _isClicked = false;
    Ref<BrekPopupUnlockMinigame> _popup;
    engine::Job _detailWait;
};
REGISTER_MENU_TUTORIAL_STEP(FTMenuConfirmReadUnlockMinigame);

// The new game's card in the hub, lit; a press on it ends the chain.
class FTMenuUnlockMiniGame : public BrekTutorialMenuData {
public:
    FIELDS_WITH_BASE(BrekTutorialMenuData, gameType, waitBeforeTrigger, DescOverCard);
    MENU_TUTORIAL_STEP_READ();

    BrekMiniGame gameType = BrekMiniGame::NONE;
    float waitBeforeTrigger = 0.5f;
    // The words stand on the card's own picture, as wide as its name, so that their tail points down at its Play
    // whatever the screen's shape; otherwise at the step's anchored place.
    bool DescOverCard = false;

    bool Trigger(TutorialMenu& tutorial, int level) override {
        if (level != RequiredLevel) return false;
        // It refuses before it changes anything, so that a refusal leaves no blocker with no step to skip.
        if (!MenuSteps::IsViewOnScreen(UIView::MiniGame)) return false;
        const int generation = CaptureGeneration();
        tutorial.SetUpCanvasForView();
        tutorial.SeatSkipLow();  // the cards reach up to the balances, and their badges with them
        tutorial.HideDesc();
        tutorial.HideHighlight();
        tutorial.RaiseBlocker(true);
        tutorial.SetActiveData(this);
        const std::string key = TutorialMenu::MiniGameCardKey(gameType);
        WaitCorou(
            tutorial,
            [key] {
                const Node* card = TutorialMenu::FindTarget(key);
                return MenuSteps::IsViewOnScreen(UIView::MiniGame) && card && card->IsActive();
            },
            [this, &tutorial, generation, key] {
                if (IsStale(generation)) return;
                Node* card = TutorialMenu::FindTarget(key);
                if (!card) {
                    base::LogError("Could not resolve {} for {}", "MiniGameViewComponent", base::EnumName(gameType));
                    return;
                }
                // The hub lays its cards out later in the frame: point at where the card will stand.
                if (Node* holder = card->Parent()) engine::RebuildLayout(*holder);
                tutorial.ShowDesc(Desc, UseSifu);
                const Node* plays = card->Find("TimePlayed/Plays");
                const Node* name = card->Find("Name");
                if (DescOverCard && plays && name) {
                    const base::Rect across = name->WorldRect();
                    const float foot = plays->WorldRect().max.y + TutorialMenu::DescTailRoom;
                    tutorial.SeatDescCorner({across.min.x, foot}, across.Size().x);
                }
                // The finger shows the card's Play, and a tap there ends the chain and starts the game as it says.
                auto* play = card->Find(kCardPlayPath) ? card->Find(kCardPlayPath)->Get<engine::Button>() : nullptr;
                Ref<Node> target(play ? play->GetNode() : card);
                Ref<engine::Button> press(play);
                tutorial.ShowPointer(target.Get(), [this, &tutorial, generation, target, press] {
                    if (!blockRaycast || !target) return;
                    BindExactTap(tutorial, target.Get(), generation, true, [this, &tutorial, press] {
                        OnConfirm(tutorial);
                        if (press && MenuSteps::CanPress(press.Get())) press->Click();
                    });
                });
                if (UseHighlight) tutorial.ShowHighlight(card);
            });
        return true;
    }
};
REGISTER_MENU_TUTORIAL_STEP(FTMenuUnlockMiniGame);

}  // namespace
}  // namespace game
