// The player's on-off switches for the music and the sounds, as the battle's buttons use them.
#pragma once

namespace game {

enum class AudioSwitch { Music, Sound };

bool IsSwitchedOn(AudioSwitch which);
void FlipAudioSwitch(AudioSwitch which);  // switching on lifts a volume of 0 to half

}  // namespace game
