// A flash over the whole screen: its picture fades in, the caller's action runs at the peak, and it fades out and
// hides itself, on game time.
#pragma once

#include "engine/widgets/image.h"
#include "minigames/hub/framework/panel_host.h"

namespace game::minigame {

class PanelFlash final : public MiniGamePanel {
public:
    struct Param {
        float PeakDuration = 0.2f;
        Action peakCallback;
    };

    Ref<engine::Image> imgFlash;
    FIELDS(imgFlash);

    void OnProperties(const std::any& properties) override;
    void OnEnable() override;
    void OnDisable() override { _param.peakCallback = {}; }

private:
    engine::Routine Flash();
    Param _param;
};

}  // namespace game::minigame
