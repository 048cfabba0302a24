// The banner that crosses the garden when a wave, the last wave or a boss is coming.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class WaveStatusView : public engine::Component {
public:
    FIELDS(_txtWaveStatus, _txtFinalWaveStatus, _btnRetry);

    void Start() override;

    void SetStatus(std::string_view text) { ShowOnly(*_txtWaveStatus, text); }
    void SetFinalWaveStatus(std::string_view text) { ShowOnly(*_txtFinalWaveStatus, text); }

private:
    void ShowOnly(engine::Label& label, std::string_view text);

    Ref<engine::Label> _txtWaveStatus;
    Ref<engine::Label> _txtFinalWaveStatus;
    Ref<engine::Button> _btnRetry;
};

}  // namespace game
