// The templates that a mini-game's pool keeps copies of. (The battle's are fields of BrekPool.)
#pragma once

#include <string>
#include <vector>

#include "base/fields.h"

namespace game {

struct PoolSO {
    std::vector<std::string> templates;
    FIELDS(templates);
};

}  // namespace game
