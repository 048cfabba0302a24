/*
 * Lists the mini-games with their unlock levels, action codes and pay rates, and turns a score
 * into currency. Find returns a pointer into the constant table, and ComputeReward works from such
 * an entry.
 */
#include "offline/logic/mini_game_catalog.h"

#include <fmt/format.h>

#include "base/math.h"
#include "base/strings.h"
#include "offline/logic/mission_catalog.h"
#include "offline/logic/mission_level_gate.h"

namespace game::MiniGameCatalog {
namespace {

using namespace MissionCatalog::ActionCode;
using namespace MissionLevelGate;

// Each game sets either a multiplier or a divisor and leaves the other 0, which is how
// ComputeReward tells them apart.
constexpr Entry kGames[] = {
    {"MINI_STINGFALL", MINIGAME_STINGFALL_LEVEL, "NECTAR", 4, 0, 300, CLAIM_300_NECTAR_STINGFALL_ONE_TIME,
     SUM_NECTAR_STINGFALL},
    {"MINI_HOOPGRUB", MINIGAME_HOOPGRUB_LEVEL, "GENES", 0, 1000, 20, CLAIM_20_GENES_HOOPGRUB_ONE_TIME,
     SUM_GENES_HOOPGRUB},
    {"MINI_CYCLOPUFF", MINIGAME_CYCLOPUFF_LEVEL, "AMBER", 0, 10000, 3, CLAIM_3_AMBER_CYCLOPUFF_ONE_TIME,
     SUM_AMBER_CYCLOPUFF},
};

}  // namespace

std::string Entry::ToString() const {
    return fmt::format("MiniGameCatalog.Entry({}, unlockLv={}, {} mul={} div={}, oneTime>={} {}, sum={})", GameCode,
                       UnlockLevel, CurrencyType, Multiplier, Divisor, OneTimeThreshold, OneTimeActionCode,
                       SumActionCode);
}

std::span<const Entry> All() {
    return kGames;
}

int Count() {
    return std::size(kGames);
}

const Entry* Find(std::string_view gameCode) {
    // Only the input is upper-cased, so codes in the table must be in capitals.
    const Entry* game = std::ranges::find(kGames, base::ToUpper(gameCode), &Entry::GameCode);
    return game == std::end(kGames) ? nullptr : game;
}

int ComputeReward(const Entry& entry, int score) {
    if (score < 1) return 0;
    // Widened to 64 bits before multiplying, so a large score is clamped instead of overflowing. A
    // Stingfall score of 75 pays 300.
    if (entry.Divisor < 1) return base::ClampToInt(std::int64_t{score} * entry.Multiplier);
    // Rounds to the nearest unit: 1500 points in Hoopgrub are 1.5 and pay 2, while 400 pay
    // nothing.
    return base::RoundHalfAway(static_cast<double>(score) / entry.Divisor);
}

}  // namespace game::MiniGameCatalog
