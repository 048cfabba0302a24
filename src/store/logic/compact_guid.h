// The form of a GUID that event ids and database names take.
#pragma once

#include "base/random.h"
#include "base/strings.h"

namespace game {

// 32 lower-case hexadecimal digits.
inline std::string NewCompactGuid() {
    return base::ReplaceAll(base::NewGuid(), "-", "");
}

}  // namespace game
