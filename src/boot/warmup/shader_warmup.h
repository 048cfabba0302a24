// Compiles shaders in the background of the boot, where the system needs that. It starts by itself under the logo.
#pragma once

#include "boot/logic/shader_warmup_rules.h"

namespace game {

namespace ShaderWarmupRunner {
void Begin(ShaderWarmupPhase startPhase);  // once a run
void SetPhase(ShaderWarmupPhase phase);    // which decides how much of a frame it may take
BootWarmupInput Current();
}  // namespace ShaderWarmupRunner

namespace ShaderWarmupInstaller {
void OnHandOff();  // the logo scene is giving way to the login
}

}  // namespace game
