/*
 * Shows one of two banner labels with its text, and lets the retry button reload the battle at the
 * saved game speed.
 */
#include "battle/hud/wave_status_view.h"

#include "core/constants.h"
#include "core/saved_values.h"
#include "engine/scene/register.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"

namespace game {

REGISTER_COMPONENT(WaveStatusView);

void WaveStatusView::Start() {
    _btnRetry->onClick.Subscribe(this, [] {
        engine::SetTimeScale(BrekUtils::GetGameSpeed());
        engine::LoadScene(BrekConstant::SCENE_GAME_PLAY);
    });
}

void WaveStatusView::ShowOnly(engine::Label& label, std::string_view text) {
    // Both labels are hidden before the chosen one is shown, so the last text does not linger
    // beside it.
    _txtWaveStatus->GetNode()->SetActive(false);
    _txtFinalWaveStatus->GetNode()->SetActive(false);
    _btnRetry->GetNode()->SetActive(false);
    label.SetText(text);
    label.GetNode()->SetActive(true);
}

}  // namespace game
