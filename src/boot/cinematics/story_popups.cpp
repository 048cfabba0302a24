// The films that follow the first win over a boss. The battle's result and rewards wait on their callback, so it runs
// exactly once, whatever becomes of the film or the popup.
#include "base/log.h"
#include "boot/cinematics/cinematic_screen.h"
#include "core/config/cut_scene_properties.h"
#include "engine/scene/register.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/image.h"
#include "ui/popups/popup_base.h"

namespace game {

template <class Record>
class StoryPopup : public CinematicScreen<BrekPopupBase<Record>> {
public:
    void OnDisable() override { this->Close(CinematicCompletionReason::Interrupted); }

private:
    void OnClosing(CinematicCompletionReason) override {
        if (const Action& onDone = this->Properties().OnDone) base::Guarded("StoryPopup/OnDone", onDone);
        if (engine::Popup* popup = this->Popup()) popup->Hide();
    }
};

// After the first three bosses: the garden fades to black, and then the film plays.
class CutSceneView : public StoryPopup<CutSceneProperties> {
public:
    FIELDS_WITH_BASE(CinematicScreen, _imgDim);

    void Start() override {
        _imgDim->color = NORMAL_COLOR;
        engine::TweenColor(_imgDim, DIM_COLOR, kDimSeconds).OnRealTime().OnComplete(this, [this] { PlayCinematic(); });
    }

private:
    static constexpr Color NORMAL_COLOR{0, 0, 0, 0};
    static constexpr Color DIM_COLOR{0, 0, 0, 1};
    static constexpr float kDimSeconds = 1;

    void PlayCinematic() {
        if (_isClosing || (HasProperties() && TryPlay(Properties().Type))) return;
        base::LogError(
            "[QVT-5988] CutSceneView cannot play its cinematic (player unwired, or shown without properties). It "
            "closes and runs the completion callback, so the player still gets the level's rewards.");
        Close(CinematicCompletionReason::Failed);
    }

    Ref<engine::Image> _imgDim;
};

class EndingStoryView : public StoryPopup<EndingStoryProperties> {
public:
    void Start() override {
        if (TryPlay(CinematicType::Ending)) return;
        base::LogError(
            "[QVT-5988] EndingStoryView has no cinematic player wired. It closes and runs the completion callback, so "
            "the player still gets the level's rewards.");
        FailNextFrame();
    }
};

REGISTER_COMPONENT(CutSceneView);
REGISTER_COMPONENT(EndingStoryView);

}  // namespace game
