// The steps on the missions screen: the quick claim of the daily missions, and a last word there.
#include "core/player/data_manager.h"
#include "core/player/game_cache.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "rewards/missions/mission_view.h"
#include "tutorials/menu/menu_step_common.h"

namespace game {
namespace {

using BrekConstant::UIView;

void MarkMissionTutorialDone() {
    if (BrekDataManager* data = BrekDataManager::Instance()) data->GetGameCache().MarkMissionMenuTutorialDone();
}

MissionView* VisibleMissionView() {
    return MenuSteps::IsViewOnScreen(UIView::Mission) ? engine::FindComponent<MissionView>() : nullptr;
}

// The finger on the daily missions' quick claim; the step ends once the claim has been answered.
class FTMenuClickInMissionView : public BrekTutorialMenuData {
public:
    NESTED_ENUM(ClickAction, None, QuickClaimDaily);

    FIELDS_WITH_BASE(BrekTutorialMenuData, Button, DescWidth, DescBeside);
    MENU_TUTORIAL_STEP_READ();

    ClickAction Button = ClickAction::None;
    float DescWidth = 0;      // when given, the text box stands this wide just above the button, clear of the list
    bool DescBeside = false;  // or at its right, over the foot of the list, clear of the tabs above the button

    bool Trigger(TutorialMenu& tutorial, int level) override {
        if (level != RequiredLevel) return false;
        const int generation = CaptureGeneration();
        MissionView* view = VisibleMissionView();
        if (!view || !view->ButtonQuickClaimDaily()) return false;
        tutorial.SetUpCanvasForView();
        tutorial.SeatSkipLow();  // clear of the list's first row
        tutorial.RaiseBlocker(true);
        tutorial.ClearBlockerListeners();
        tutorial.SetActiveData(this);
        view->SetTutorialQuickClaimDailyCallback([this, &tutorial = tutorial, generation] {
            if (!IsStale(generation)) OnConfirm(tutorial);
        });
        tutorial.HideDesc();
        if (!Desc.empty()) tutorial.ShowDesc(Desc, UseSifu);
        engine::RebuildLayout(*view->GetNode());  // the list in its final place, for the finger
        Node* button = view->ButtonQuickClaimDaily()->GetNode();
        // The words stand in the column above the button where it has the room for them, clear of every mission;
        // else as the step says, over the foot of the list.
        if (DescWidth > 0 && !tutorial.SeatDescWithin(view->RoomAboveQuickClaimDaily(), Desc))
            DescBeside ? tutorial.SeatDescBeside(*button, DescWidth) : tutorial.SeatDescAbove(*button, DescWidth);
        tutorial.ShowPointer(button);
        if (blockRaycast) {
            BindExactTap(tutorial, button, generation, false, [this, view = Ref(view)] {
                if (view && Button == ClickAction::QuickClaimDaily) view->OnClickQuickClaimDailyMission();
            });
        }
        if (UseHighlight) tutorial.ShowHighlight(button);
        return true;
    }

    void OnSkip(TutorialMenu& /*tutorial*/) override { MarkMissionTutorialDone(); }
    void OnConfirm(TutorialMenu& tutorial) override {
        MarkMissionTutorialDone();
        BrekTutorialMenuData::OnConfirm(tutorial);
    }
};
REGISTER_MENU_TUTORIAL_STEP(FTMenuClickInMissionView);

// A word on the missions screen; any tap ends it.
class FTMenuShowDescInMission : public BrekTutorialMenuData {
public:
    FIELDS_WITH_BASE(BrekTutorialMenuData, delay);
    MENU_TUTORIAL_STEP_READ();

    float delay = 0.2f;  // real seconds

    bool Trigger(TutorialMenu& tutorial, int level) override {
        if (level != RequiredLevel) return false;
        const int generation = CaptureGeneration();
        tutorial.SetUpCanvasForView();
        tutorial.SeatSkipLow();  // clear of the list's first row
        tutorial.SetActiveData(this);
        tutorial.HideHighlight();
        tutorial.HideDesc();
        tutorial.HidePointer();
        After(tutorial, generation, delay, [this, &tutorial, generation] {
            tutorial.ShowDesc(Desc, UseSifu);
            tutorial.FlipDescPanel(FlipPanelDesc);
            tutorial.RaiseBlocker(true);
            tutorial.AddBlockerListener([this, &tutorial, generation] {
                if (!IsStale(generation)) OnConfirm(tutorial);
            });
        });
        return true;
    }

    void OnSkip(TutorialMenu& /*tutorial*/) override { MarkMissionTutorialDone(); }
    void OnConfirm(TutorialMenu& tutorial) override {
        MarkMissionTutorialDone();
        BrekTutorialMenuData::OnConfirm(tutorial);
    }
};
REGISTER_MENU_TUTORIAL_STEP(FTMenuShowDescInMission);

}  // namespace
}  // namespace game
