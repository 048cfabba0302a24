// Vibrates the device, unless the player has switched that off.
#pragma once

#include "core/singleton.h"

namespace game {

class HapticFeedbackController : public RunLongManager<HapticFeedbackController> {
public:
    // Never null: where no scene has brought one, this makes it.
    static HapticFeedbackController* Instance();

    void PlayLightVibration();
    void PlayMediumVibration();
    void PlayStrongVibration();
    void PlayStrongVibrationContinuous();
};

}  // namespace game
