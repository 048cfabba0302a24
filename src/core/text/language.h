// The languages that the game speaks. The names are saved on the device and are part of file names.
#pragma once

#include "base/named_enum.h"

namespace game {

NAMED_ENUM(Language, English, Vietnamese, Indonesian, Filipino, Thai, TraditionalChinese, Russian, Portuguese);
inline constexpr int kLanguageCount = 8;

}  // namespace game
