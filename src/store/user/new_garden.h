// What a new garden holds: the starter pack, a guest's name and avatar, the first level, the starting towers and the
// alchemist's pots. A save is made with all of it, under its draft name, or is not made at all
// (SchemaBootstrap::OpenUserDb), so no garden is ever without its gifts and none is given them twice: nothing is given
// by looking at what a table lacks.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace game {

class SqlConnection;

namespace NewGarden {

struct StartingTower {
    std::string_view code;
    const char* status;
    int level = 1;
};

// The towers that every account starts with, in the order they are written.
std::span<const StartingTower> StartingTowers();

// The whole new garden, written into a save that is being made, as its first revision.
void Plant(SqlConnection& save);
// What a save of an older build had yet to be given: such a build gave each part of the garden at the first loading
// that found its table without a row, and one cut short or refused before that gave it later. Once, as that save is
// brought forward; never again.
void PlantWhatAnOlderBuildLeft(SqlConnection& save);

// "Guest-" and the last five characters of the device's id (all of a shorter one).
std::string ComputeGuestNickname(std::string_view deviceId);

}  // namespace NewGarden
}  // namespace game
