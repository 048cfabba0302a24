// The save that a script or a test starts from: a signed-in guest who has won every level before `level`, written
// through the real store. At the login screen that guest is resumed without a tap.
#pragma once

#include <optional>

#include "base/fields.h"

namespace play {

struct GivenSave {
    int level = 1;  // the next one to be won

    // What is not named is the starter pack and the rewards of the levels won.
    std::optional<int> flower;
    std::optional<int> nectar;
    std::optional<int> genes;
    std::optional<int> amber;
    std::optional<int> energy;
    std::optional<int> boosters;
    std::optional<int> spins;

    std::optional<int> towerLevel;  // of every tower owned
    std::optional<int> away;        // days since the last daily reward was taken; unless given, none ever was
    std::optional<int> claimable;   // levels won today towards the daily missions, not yet claimed

    FIELDS(level, flower, nectar, genes, amber, energy, boosters, spins, towerLevel, away, claimable);

    // Call it from Driver::BeforeFirstStart. It leaves the store closed.
    void Write() const;
};

}  // namespace play
