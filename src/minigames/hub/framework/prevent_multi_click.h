// The click guard of a mini-game's buttons: one press lock for the whole game, so that two buttons pressed at once, or
// one pressed twice, run one action. A guarded action releases the lock itself as its first step, or the guard does
// after `RelaseTime` of real time.
#pragma once

#include "engine/scene/component.h"

namespace game::minigame {

class PreventMultiClick final : public engine::Component {
public:
    float RelaseTime = 0.2f;
    FIELDS(RelaseTime);

    // Ignored while the lock is held; otherwise takes it and runs the action at once.
    void OnClickedButton(bool hasReleaseTime, const Action& callBack);
    void OnManualReleaseButton();
    static bool IsPress();

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Job _release;
};

}  // namespace game::minigame
