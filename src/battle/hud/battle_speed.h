// Letting the battle run again after something has held it still.
#pragma once

namespace game {

void ResumeGameSpeed();  // the speed that the player chose
// The same for a drop, which may come when a pause, revive or result popup has opened since the drag began.
void ResumeGameSpeedUnlessHeld();
void ResumeAfterAd();  // with the music, and minimising pauses again

}  // namespace game
