// The steps on the world map and the level's detail: the level to play next, what its detail shows, and Play.
#include "base/log.h"
#include "battle/prep_results/level_detail/popup_level_detail.h"
#include "engine/scene/scenes.h"
#include "engine/scene/signals.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/popup.h"
#include "menus/world_map/level_comp.h"
#include "menus/world_map/select_level_view.h"
#include "tutorials/menu/menu_step_common.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_message.h"

namespace game {
namespace {

using BrekConstant::Popup;

// Grace period before the Play step takes Skip away; a detail found sooner means the button is not
// hidden at all.
constexpr float kHideSkipSeconds = 0.1f;
// Name of the node, looked for under the mission list's parent, whose centre gives the mission
// fingers their shared x.
constexpr char kTutorialAnchor[] = "TutorialAnchor";

// Null when the popup is not shown or carries no BrekPopupLevelDetail. The result may still be
// invisible, so a caller that needs it on screen uses VisibleLevelDetail instead.
BrekPopupLevelDetail* LevelDetail() {
    engine::Popup* popup = MenuSteps::ShownPopup(Popup::PopupLevelDetail);
    return popup ? popup->Get<BrekPopupLevelDetail>() : nullptr;
}

BrekPopupLevelDetail* VisibleLevelDetail() {
    BrekPopupLevelDetail* detail = LevelDetail();
    return detail && detail->Popup()->IsVisible() ? detail : nullptr;
}

// The finger on the stone of the level to play; its tap opens the level's detail.
class FTMenuSelectLevelInWorldMap : public BrekTutorialMenuData {
public:
    FIELDS_WITH_BASE(BrekTutorialMenuData, LevelToBeSelected);
    MENU_TUTORIAL_STEP_READ();

    // Counted from one, while the map's entries are looked up from zero: level 5 asks for index 4.
    int LevelToBeSelected = 0;

    bool Trigger(TutorialMenu& tutorial, int level) override {
        if (level != RequiredLevel) return false;
        auto* view = engine::FindComponent<SelectLevelView>();
        if (!view) {
            base::LogError("Could not find Component: SelectLevelView");
            // With no map there is nothing to point at, so the blocker is lowered rather than left
            // to swallow taps.
            tutorial.RaiseBlocker(false);
            return false;
        }
        // Taken before anything is scheduled, so that the later callbacks can tell through IsStale
        // whether the run they belong to is over.
        const int generation = CaptureGeneration();
        tutorial.SetUpCanvasForView();
        tutorial.SetActiveData(this);
        tutorial.RaiseBlocker(true);
        tutorial.HideDesc();
        tutorial.ShowDesc(Desc, true);
        // The stone may be missing or inactive when the step starts, so the finger waits for it.
        // The view is held as a Ref and tested each time, because it can go away during the wait;
        // the condition is then simply false.
        WaitCorou(
            tutorial,
            [view = Ref(view), index = LevelToBeSelected - 1] {
                LevelComp* entry = view ? view->GetLevelCompByIndex(index) : nullptr;
                return entry && entry->GetNode()->IsActive();
            },
            [this, &tutorial, generation, view = Ref(view)] {
                if (IsStale(generation) || !view) return;
                LevelComp* entry = view->GetLevelCompByIndex(LevelToBeSelected - 1);
                Ref<LevelComp> stone(entry);
                // The tap is bound from the pointer's own callback, not before it, and only with
                // blockRaycast. The stone is captured as a Ref since it may be gone by the time
                // the callback or the tap arrives.
                tutorial.ShowPointer(entry->GetNode(), [this, &tutorial, generation, stone] {
                    if (!blockRaycast || !stone) return;
                    BindExactTap(tutorial, stone->GetNode(), generation, true, [this, &tutorial, stone] {
                        // The step is confirmed before the stone acts, so the detail opens with
                        // this step already closed. The stone is tested again because confirming
                        // runs other code first.
                        OnConfirm(tutorial);
                        if (stone) stone->OnClickedLevel();
                    });
                });
                if (UseHighlight) tutorial.ShowHighlight(entry->GetNode());
            });
        return true;
    }
};
REGISTER_MENU_TUTORIAL_STEP(FTMenuSelectLevelInWorldMap);

// A button of the level's detail: Play, or the tutorial's own way out.
class FTMenuPlayInLevelDetail : public BrekTutorialMenuData {
public:
    // Close and BackToMainMenu point at the same button and differ only in the handler the tap
    // calls. None has no target, so the step shows its words without a finger or a bound tap.
    NESTED_ENUM(ClickAction, None, Play, Close, BackToMainMenu);

    FIELDS_WITH_BASE(BrekTutorialMenuData, clickAction, delayTime);
    MENU_TUTORIAL_STEP_READ();

    ClickAction clickAction = ClickAction::None;
    float delayTime = 0;

    bool Trigger(TutorialMenu& tutorial, int level) override {
        if (level != RequiredLevel) return false;
        const int generation = CaptureGeneration();
        tutorial.SetUpCanvasForPopup();
        tutorial.SetActiveData(this);
        // Skip waits for the detail; a detail that is up already keeps it.
        _pointed = false;
        // This timer and the wait below race, and _pointed tells which came first. If the detail
        // is found after 0.05 s, Point sets the flag and the timer does nothing; if it is found
        // after 2 s, Skip goes at 0.1 s and Point brings it back. The flag must be reset before
        // either is scheduled, or a value left from an earlier run would keep Skip showing.
        After(tutorial, generation, kHideSkipSeconds, [this, &tutorial] {
            if (!_pointed) tutorial.ToggleButtonSkip(false);
        });
        // Being shown is enough here; the popup need not be visible yet, which is why Point has a
        // fallback.
        WaitCorou(
            tutorial, [] { return LevelDetail() != nullptr; },
            [this, &tutorial, generation] {
                if (!IsStale(generation)) Point(tutorial, generation);
            });
        return true;
    }

private:
    void Point(TutorialMenu& tutorial, int generation) {
        _pointed = true;
        tutorial.ToggleButtonSkip(true);
        // A visible detail is preferred, then one that is merely shown. If it has vanished since
        // the wait ended, the step confirms itself, as there is no button left to tap.
        BrekPopupLevelDetail* detail = VisibleLevelDetail();
        if (!detail) detail = LevelDetail();
        if (!detail) return OnConfirm(tutorial);
        engine::Button* target = nullptr;
        if (clickAction == ClickAction::Play) target = detail->BtnPlay.Get();
        if (clickAction == ClickAction::Close || clickAction == ClickAction::BackToMainMenu)
            target = detail->BtnClose.Get();
        Ref<BrekPopupLevelDetail> popup(detail);
        if (blockRaycast) tutorial.RaiseBlocker(true);
        tutorial.ShowDesc(Desc, true);
        if (!target) return;
        // The button may be inactive in the detail's current state, so it is switched on before
        // the finger is placed on it.
        target->GetNode()->SetActive(true);
        tutorial.ShowPointer(target->GetNode(), [this, &tutorial, generation, popup, target = Ref(target)] {
            if (!blockRaycast || !target) return;
            // The popup's handler is called directly, chosen by clickAction, which lets BtnClose
            // stand for two different exits. The popup is tested after OnConfirm because
            // confirming may already have taken it down.
            BindExactTap(tutorial, target->GetNode(), generation, true, [this, &tutorial, popup] {
                OnConfirm(tutorial);
                if (!popup) return;
                if (clickAction == ClickAction::Play) popup->OnClickedPlay();
                if (clickAction == ClickAction::Close) popup->OnClickedClose();
                if (clickAction == ClickAction::BackToMainMenu) popup->OnClickedBackToMainMenu();
            });
        });
        if (UseHighlight) tutorial.ShowHighlight(target->GetNode());
    }

    bool _pointed = false;
};
REGISTER_MENU_TUTORIAL_STEP(FTMenuPlayInLevelDetail);

// The detail's tutorial button, with a picture of its own over a dimmed detail; a tap closes the detail.
class FTMenuShowButtonInLevelDetail : public BrekTutorialMenuData {
public:
    FIELDS_WITH_BASE(BrekTutorialMenuData, sprButton);
    MENU_TUTORIAL_STEP_READ();

    // When empty, the button keeps the picture it has.
    std::string sprButton;

    bool Trigger(TutorialMenu& tutorial, int level) override {
        if (level != RequiredLevel) return false;
        const int generation = CaptureGeneration();
        tutorial.SetUpCanvasForPopup();
        tutorial.HideDesc();
        // Raised at once, so taps are blocked during the wait as well. The step becomes the active
        // data only in Show, once there is something to present.
        tutorial.RaiseBlocker(true);
        WaitCorou(
            tutorial,
            [] {
                const BrekPopupLevelDetail* detail = VisibleLevelDetail();
                return detail && detail->BtnTutorial;
            },
            [this, &tutorial, generation] {
                if (!IsStale(generation)) Show(tutorial, generation);
            });
        return true;
    }

private:
    void Show(TutorialMenu& tutorial, int generation) {
        BrekPopupLevelDetail* detail = VisibleLevelDetail();
        // The wait covered only the popup and its button, so the overlay is tested here for the
        // first time.
        if (!detail || !detail->BtnTutorial || !detail->GoOverlay) {
            base::LogError("Could not find BrekPopupLevelDetail");
            return;
        }
        tutorial.SetActiveData(this);
        Node* button = detail->BtnTutorial->GetNode();
        button->SetActive(true);
        // Half-opaque black dims the detail; the tap's listener sets the alpha back to 0.
        detail->GoOverlay->color = Color{0, 0, 0, 0.5f};
        if (auto* image = button->Get<engine::Image>(); image && !sprButton.empty()) image->picture = sprButton;
        tutorial.ShowDesc(Desc, UseSifu);
        Ref<BrekPopupLevelDetail> popup(detail);
        tutorial.ShowPointer(button, [this, &tutorial, generation, popup] {
            if (!blockRaycast) return;
            // The listener sits on the whole blocker, so a tap anywhere counts, unlike the exact
            // tap of the Play step. The button and the dimming are undone before the popup is told
            // to close.
            tutorial.AddBlockerListener([this, &tutorial, generation, popup] {
                if (IsStale(generation)) return;
                if (popup) {
                    popup->BtnTutorial->GetNode()->SetActive(false);
                    popup->GoOverlay->color = Color{0, 0, 0, 0};
                    popup->OnClickedClose();
                }
                // Sent outside the popup's test, so the map's view is told to close even if the
                // detail has already gone.
                engine::SendMessage(SelectLevelView::kCloseMessage);
                OnConfirm(tutorial);
            });
        });
        if (UseHighlight) tutorial.ShowHighlight(button);
    }
};
REGISTER_MENU_TUTORIAL_STEP(FTMenuShowButtonInLevelDetail);

// What the detail says of the level: its missions, each with a finger, or what it costs in energy.
class FTMenuShowInfoInLevelDetail : public BrekTutorialMenuData {
public:
    NESTED_ENUM(Content, None, Missions, Energy);

    FIELDS_WITH_BASE(BrekTutorialMenuData, delay, reversePointer, content);
    MENU_TUTORIAL_STEP_READ();

    float delay = 1;  // real seconds
    // Passed on with the mission fingers only; the energy finger ignores it.
    bool reversePointer = false;
    Content content = Content::None;

    bool Trigger(TutorialMenu& tutorial, int level) override {
        if (level != RequiredLevel) return false;
        const int generation = CaptureGeneration();
        tutorial.SetUpCanvasForPopup();
        tutorial.SetActiveData(this);
        tutorial.HideDesc();
        tutorial.RaiseBlocker(true);
        // A fixed delay, not a wait for the popup: the detail has to be up by the time it runs
        // out.
        After(tutorial, generation, delay, [this, &tutorial, generation] { Show(tutorial, generation); });
        return true;
    }

private:
    void Show(TutorialMenu& tutorial, int generation) {
        BrekPopupLevelDetail* detail = LevelDetail();
        if (!detail) {
            base::LogError("Could not find {} in {}", "BrekPopupLevelDetail", "PopupLevelDetail");
            return;
        }
        // Clears away the button and overlay that FTMenuShowButtonInLevelDetail uses, so that
        // neither covers the information shown here.
        if (detail->BtnTutorial) detail->BtnTutorial->GetNode()->SetActive(false);
        if (detail->GoOverlay) detail->GoOverlay->GetNode()->SetActive(false);
        // With content None, or when the wanted node is missing, no finger is placed; the words
        // still appear and a tap still ends the step.
        if (content == Content::Energy && detail->TxtEnergyCost) {
            tutorial.ShowPointer(detail->TxtEnergyCost->GetNode());
        } else if (content == Content::Missions && detail->ContentMission) {
            tutorial.ShowPointers(MissionPoints(*detail->ContentMission), reversePointer);
        }
        tutorial.ShowDesc(Desc, UseSifu);
        if (!blockRaycast) return;
        tutorial.AddBlockerListener([this, &tutorial, generation] {
            if (IsStale(generation)) return;
            OnConfirm(tutorial);
            tutorial.ClearTempPointers();
        });
    }

    // One a mission, level with it, all at the anchor's x.
    static std::vector<Vec2> MissionPoints(const Node& list) {
        // The anchor is searched for from the list's parent, so it can stand beside the list
        // without being counted as a mission.
        const Node* parent = list.Parent();
        const Node* anchor =
            parent ? parent->FindIf([](Node& node) { return node.Name() == kTutorialAnchor; }) : nullptr;
        std::vector<Vec2> points;
        for (int i = 0; i < list.ChildCount(); ++i) {
            const Vec2 at = list.Child(i)->WorldRect().Center();
            // With the anchor's centre at x 300, missions centred at (120, 400) and (150, 340)
            // give (300, 400) and (300, 340), a straight column. Without an anchor each keeps its
            // own x. No child is skipped, and an empty list gives no points.
            points.push_back({anchor ? anchor->WorldRect().Center().x : at.x, at.y});
        }
        return points;
    }
};
REGISTER_MENU_TUTORIAL_STEP(FTMenuShowInfoInLevelDetail);

// The message popup's first button; any tap presses it.
class FTMenuConfirmMessage : public BrekTutorialMenuData {
public:
    MENU_TUTORIAL_STEP_READ();

    bool Trigger(TutorialMenu& tutorial, int level) override {
        if (level != RequiredLevel) return false;
        engine::Popup* popup = BrekPopupManager::Instance()->GetPopup(Popup::PopupMessage);
        auto* message = popup ? popup->Get<BrekPopupMessage>() : nullptr;
        // Nothing is waited for: the message must be up already. These tests come before the first
        // call on the tutorial, so returning false leaves its canvas and active data as they were.
        if (!message || !message->ButtonConfirm()) return false;
        const int generation = CaptureGeneration();
        tutorial.SetUpCanvasForPopup();
        tutorial.SetActiveData(this);
        engine::Button* button = message->ButtonConfirm();
        // Bound only with blockRaycast, when the raised blocker would otherwise keep taps from the
        // button.
        if (blockRaycast) PressOnAnyTap(tutorial, generation, button);
        tutorial.ShowDesc(Desc, UseSifu);
        tutorial.ShowPointer(button->GetNode());
        if (UseHighlight) tutorial.ShowHighlight(button->GetNode());
        return true;
    }
};
REGISTER_MENU_TUTORIAL_STEP(FTMenuConfirmMessage);

}  // namespace
}  // namespace game
