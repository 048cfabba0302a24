// What the frame loop needs of scene loading. Inside the engine only.
#pragma once

namespace engine {

void StepSceneLoads();

}  // namespace engine
