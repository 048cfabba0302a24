/*
 * Looks an action code up in a fixed table of levels and compares the level found with the
 * player's. A code without a row is open at every level, and an empty code is open at none.
 */
#include "offline/logic/mission_level_gate.h"

#include <algorithm>

#include "offline/logic/mission_catalog.h"

namespace game::MissionLevelGate {
namespace {

using namespace MissionCatalog::ActionCode;

struct Gate {
    std::string_view actionCode;
    int firstOpenLevel;
};

// The mini-game rows add 1 because those levels must be won, not just reached: with level 15 won,
// the next to win is 16, which is 15 + 1. Another POWERUP_TOTAL_SKILL code would need its own row
// to be held back.
constexpr Gate kGates[] = {
    {START_ALCHEMY, ALCHEMY_UNBLOCK_LEVEL},
    {UNBLOCKED_ALCHEMIC_SLOT, ALCHEMY_UNBLOCK_LEVEL},
    {BUY_POWERUP, POWERUP_UNBLOCK_LEVEL},
    {"POWERUP_TOTAL_SKILL_1", POWERUP_UNBLOCK_LEVEL},
    {"POWERUP_TOTAL_SKILL_3", POWERUP_UNBLOCK_LEVEL},
    {"POWERUP_TOTAL_SKILL_6", POWERUP_UNBLOCK_LEVEL},
    {"POWERUP_TOTAL_SKILL_9", POWERUP_UNBLOCK_LEVEL},
    {FINISH_MINI_GAME, MINIGAME_ANY_LEVEL + 1},
    {MINI_GAME_COMPLETION, MINIGAME_ANY_LEVEL + 1},
    {CLAIM_300_NECTAR_STINGFALL_ONE_TIME, MINIGAME_STINGFALL_LEVEL + 1},
    {SUM_NECTAR_STINGFALL, MINIGAME_STINGFALL_LEVEL + 1},
    {CLAIM_20_GENES_HOOPGRUB_ONE_TIME, MINIGAME_HOOPGRUB_LEVEL + 1},
    {SUM_GENES_HOOPGRUB, MINIGAME_HOOPGRUB_LEVEL + 1},
    {CLAIM_3_AMBER_CYCLOPUFF_ONE_TIME, MINIGAME_CYCLOPUFF_LEVEL + 1},
    {SUM_AMBER_CYCLOPUFF, MINIGAME_CYCLOPUFF_LEVEL + 1},
};

}  // namespace

bool IsUnblocked(std::string_view actionCode, int currentLevel) {
    const Gate* gate = std::ranges::find(kGates, actionCode, &Gate::actionCode);
    return gate == std::end(kGates) ? !actionCode.empty() : currentLevel >= gate->firstOpenLevel;
}

}  // namespace game::MissionLevelGate
