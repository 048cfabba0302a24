// The sounds and music of content/audio/, by stem. Asking for one that is missing or unreadable is a reported
// failure. None of this needs a sound device.
#pragma once

#include <string>
#include <string_view>

#include "engine/types.h"

namespace engine {

bool HasSound(std::string_view name);
float SoundSeconds(std::string_view name);  // 0 for a missing one

// Decodes it now, so that its first play does not hold up a frame.
void PreloadSound(std::string_view name);

// Every sound as it starts, with the volume it is heard at (0 when muted).
Event<const std::string&, float>& OnSoundStarted();

}  // namespace engine
