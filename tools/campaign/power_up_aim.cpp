/*
 * Decides whether a power-up is worth using now, and where. It finds the most endangered lane that
 * pests have entered, weighs that danger against whether the cards are dealt or from stock, and
 * gives the first card that has a target there. What counts as a target depends on the power-up's
 * type: a tower of the lane, or a point at or near the foremost pest.
 */
#include "campaign/tactics.h"

namespace campaign {
namespace {

using namespace game;
using engine::Vec2;

constexpr float kDangerWorthAUse = 2;
constexpr float kFrontWorthAUse = 4;  // the column that the pests must have reached
constexpr size_t kCardsToHoldBack = 2;
constexpr float kLastColumn = kColumns - 1;

std::optional<Vec2> BestTower(const Lane& lane, float (*worthOf)(const BrekTower&, int x, const Lane&)) {
    std::optional<Vec2> best;
    float bestWorth = 0;
    // Towers at or behind the foremost pest are left out. A worth of 0 is never chosen, and of
    // equals the rearmost stays.
    for (int x = 0; x < kColumns && x < lane.Front(); ++x) {
        const float worth = lane.towers[x] ? worthOf(*lane.towers[x], x, lane) : 0;
        if (worth <= bestWorth) continue;
        best = Vec2(x, lane.y);
        bestWorth = worth;
    }
    return best;
}

float UltimateWorth(const BrekTower& tower, int x, const Lane& lane) {
    // With a range of 3, a tower in column 2 reaches a pest as far as column 6.
    const bool isInReach = lane.Front() - x <= tower.attackRange + 1;
    return IsAttacker(tower) && isInReach ? tower.damagePoint * tower.ultimateDamageCoefficient : 0;
}

float Exposure(const BrekTower&, int x, const Lane&) {
    // The foremost tower wins, whatever its health; the added 1 lets column 0 count at all.
    return x + 1.f;
}

std::optional<Vec2> TargetFor(const BrekPowerUp& powerUp, const Lane& lane) {
    switch (powerUp.type) {
        case BrekPowerUp::Type::Ultimate: return BestTower(lane, UltimateWorth);
        case BrekPowerUp::Type::Heal: return BestTower(lane, Exposure);
        case BrekPowerUp::Type::LinkingChain: return Vec2(lane.Front(), lane.y);
        // A little behind the foremost pest, but on the lawn: 3 gives 3.6, and 7.8 gives 8.
        default: return Vec2(std::clamp(lane.Front() + 0.6f, 0.f, kLastColumn), lane.y);
    }
}

// Nothing in it can hurt its pests, however far off they are held.
bool IsUnguarded(const Lane& lane) {
    return lane.DamagePerSecond(lane.Foes()) <= 0;
}

}  // namespace

std::optional<Move> AimPowerUp(const Board& board) {
    const Lane* worst = nullptr;
    for (const Lane& lane : board.lanes) {
        // An empty lane has its Front at 10 and so drops out here.
        if (lane.Front() <= kLastColumn && (!worst || lane.Danger() > worst->Danger())) worst = &lane;
    }
    if (!worst) return std::nullopt;

    const bool isWorthIt = board.arePowerUpsDealt ? worst->Danger() > 1 || board.powerUpCards.size() > kCardsToHoldBack
                                                  : worst->Danger() > kDangerWorthAUse &&
                                                        (worst->Front() < kFrontWorthAUse || IsUnguarded(*worst));
    if (!isWorthIt) return std::nullopt;
    // A card without a target, such as an Ultimate with no attacker in reach, gives way to the
    // next.
    for (const PowerUpCard& card : board.powerUpCards) {
        if (const auto target = TargetFor(*card.data, *worst)) return Move{card.place, *target};
    }
    return std::nullopt;
}

}  // namespace campaign
