// Plays the opening again whenever its node is activated, and then just goes: no mark, no analytics, no signal.
#include "base/log.h"
#include "boot/cinematics/cinematic_screen.h"
#include "engine/scene/register.h"
#include "ui/popups/popup_manager.h"

namespace game {

class StoryFrameSetting : public CinematicScreen<> {
public:
    void OnEnable() override {
        CinematicScreen::OnEnable();
        if (TryPlay(CinematicType::Opening)) return;
        base::LogError(
            "[QVT-5988] StoryFrameSetting has no cinematic player wired; it is closed instead of showing a blank "
            "screen with no exit.");
        FailNextFrame();
    }

    static void HideLoading() { BrekPopupManager::Instance()->HideLoading(); }

private:
    void OnClosing(CinematicCompletionReason) override { GetNode()->SetActive(false); }
};

REGISTER_COMPONENT(StoryFrameSetting);

}  // namespace game
