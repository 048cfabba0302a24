// Which scenery and music a level is played to.
#pragma once

#include <string>
#include <vector>

#include "base/fields.h"

namespace game {

struct BackGroundData {
    int LevelMin = 0;
    int LevelMax = 0;
    std::string BG;  // a template
    std::string BGM;
    FIELDS(LevelMin, LevelMax, BG, BGM);

    bool CheckLevel(int level) const { return LevelMin <= level && level <= LevelMax; }
};

struct BrekBackGroundData {
    std::vector<BackGroundData> ListBackGroundData;
    FIELDS(ListBackGroundData);
};

}  // namespace game
