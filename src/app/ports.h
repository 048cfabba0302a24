// Gives each of the game's outside services its desktop form.
#pragma once

namespace game {

// The settings and the data folder are in place by now.
void ProvideDesktopPorts();

// Lets requests travel while no frames run, so that the save which a pause flushes does reach the back end. Replies
// wait for the next frame. True while any is unanswered.
bool KeepRequestsMoving();

}  // namespace game
