// The two signals that every scene answers alike: a reload and a logout both start the game again from its logo.
// What each scene does with its own signals is in its FlowController.
#include "engine/scene/frame.h"
#include "ui/messages.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

void ReturnToLogo() {
    // Both of these would otherwise outlast the scene, and nobody is left to undo them.
    BrekPopupManager::Instance()->HideLoading();
    engine::SetTimeScale(1);
    engine::LoadScene(BrekConstant::SCENE_LOGO);
}

void Listen() {
    for (const SignalId& signal : {Signals::ReloadGame, Signals::Logout}) {
        signal.Stream().Subscribe(Owner::WholeRun(), [] { ReturnToLogo(); });
    }
}

const engine::StartUpHook kRestartFlow(engine::StartUp::BeforeFirstScene, "RestartFlow", &Listen);

}  // namespace
}  // namespace game
