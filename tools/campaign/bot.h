// One player's sitting: it signs in, and then plays whichever level it is told, from the loadout to the result.
//
// In a battle it has only a finger, and at most two actions a second. Between battles it goes straight to the level
// and to the services behind the upgrade buttons; the menus have journeys of their own.
#pragma once

#include <filesystem>

#include "play/driver.h"

namespace campaign {

enum class Style { Normal, Idle, NoUpgrades };

struct Battle {
    bool isWon = false;
    float seconds = 0;
    int plantsLost = 0;  // predator plants

    // For tuning.
    float nearestPest = 0;  // the lowest column that one reached
    int towersPlanted = 0;
    int powerUpsUsed = 0;
    int pollenLeft = 0;
};

class Bot {
public:
    // A data folder that holds a save is played on from. Otherwise the save is made: a new account for level 1, and
    // for a later one what first wins of the levels before it pay.
    Bot(Style style, std::uint64_t seed, const std::filesystem::path& dataFolder, int firstLevel);

    int NextLevel() const;  // the highest that is open
    Battle Play(int level);
    void Quit() { _driver.Finish(); }

    std::filesystem::path shotFolder;  // when set, it gets a picture of each battle at its height

private:
    void WaitForEnergy();
    void EnterBattle(int level, const std::vector<std::string>& team);
    Battle Fight(int level);
    void LeaveBattle();
    void SkipTutorial();

    Style _style;
    play::Driver _driver;
};

}  // namespace campaign
