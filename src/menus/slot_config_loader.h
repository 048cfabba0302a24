// Gets the loadout's slot counts and prices ahead of a battle, from whoever has the authority. Nothing waits for it.
#pragma once

#include <string>

#include "base/ref.h"

namespace game {

class SlotConfigLoader : public base::Tracked {
public:
    explicit SlotConfigLoader(std::string logPrefix) : _logPrefix(std::move(logPrefix)) {}
    void Load();

private:
    std::string _logPrefix;
    bool _isFetchingSlotTowerInfo = false;
};

}  // namespace game
