// The moment of slow motion at an elite's death. There is one for the whole battle, and it never undoes a pause.
#pragma once

namespace game {

void StartHitStop(float timeScale, float realSeconds);

}  // namespace game
