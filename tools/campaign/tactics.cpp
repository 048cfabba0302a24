#include "campaign/tactics.h"

#include "battle/core/map/battle_grid.h"

namespace campaign {
namespace {

using namespace game;
using Type = TowerAttackType;
using Columns = std::span<const int>;

// In order of preference. A shooter goes to the front only when nothing behind is free.
constexpr int kFarmColumns[] = {0, 1};
constexpr int kFarShooterColumns[] = {2, 3, 4, 1, 0, 5, 6, 7};
constexpr int kNearShooterColumns[] = {4, 5, 3, 2, 1, 0, 6, 7};
constexpr int kWallColumns[] = {6, 7, 5, 4, 3, 2, 1, 0};
constexpr int kTrapColumns[] = {7, 8, 6, 5, 4, 3, 2, 1, 0};

constexpr float kBossFightSeconds = 200;
constexpr float kSecondsForMilkweedToPay = 75;
constexpr int kFarmersPerLane = 2;
constexpr int kAttackersBehindAWall = 2;
constexpr float kRoomToPlant = 0.7f;    // cells between a new tower and the foremost pest
constexpr float kPollenForACell = 120;  // what taking up a cell and a recharge is reckoned to cost
constexpr float kBossLaneWeights[] = {0.5f, 1, 1.4f, 1, 0.5f};  // it covers three lanes, wherever it stands

bool IsFarmer(const BrekTower& tower) {
    return tower.attackType == Type::Resource;
}

Columns ColumnsFor(const BrekTower& tower) {
    if (IsFarmer(tower)) return kFarmColumns;
    if (IsWall(tower)) return kWallColumns;
    if (tower.attackType == Type::Trap) return kTrapColumns;
    return ShootsFar(tower) ? Columns(kFarShooterColumns) : Columns(kNearShooterColumns);
}

std::optional<Move> Plant(const TowerCard& card, const Lane& lane) {
    // A trap must have time to arm itself.
    const float room = kRoomToPlant + (card.data->attackType == Type::Trap ? card.data->readyInterval / 3 : 0);
    for (const int x : ColumnsFor(*card.data)) {
        if (lane.isFree[x] && x + room < lane.Front() && lane.Reaches(*card.data, x))
            return Move{card.place, {x, lane.y}};
    }
    return std::nullopt;
}

// The affordable card with the highest worth above 0 that has a cell in the lane.
template <class Worth>
std::optional<Move> PlantBest(const Board& board, const Lane& lane, Worth worthOf) {
    std::optional<Move> best;
    float bestWorth = 0;
    for (const TowerCard& card : board.towerCards) {
        const float worth = worthOf(*card.data);
        const auto move = board.CanAfford(card) && worth > bestWorth ? Plant(card, lane) : std::nullopt;
        if (!move) continue;
        best = move;
        bestWorth = worth;
    }
    return best;
}

auto Firepower(std::span<const Foe> foes) {
    return [foes](const BrekTower& tower) { return DamagePerSecond(tower, foes) / (tower.cost + kPollenForACell); };
}

float Sturdiness(const BrekTower& tower) {
    return IsWall(tower) ? tower.hp : 0;
}

bool HasWall(const Lane& lane) {
    for (int x = 0; x < kColumns && x < lane.Front(); ++x) {
        if (lane.towers[x] && IsWall(*lane.towers[x])) return true;
    }
    return false;
}

// The open lanes, lowest measure first.
template <class Measure>
std::vector<const Lane*> LanesBy(const Board& board, Measure measureOf) {
    std::vector<const Lane*> lanes;
    std::array<float, kLanes> measures{};
    for (const int y : {2, 1, 3, 0, 4}) {
        if (!board.lanes[y].isOpen) continue;
        lanes.push_back(&board.lanes[y]);
        measures[y] = measureOf(board.lanes[y]);
    }
    std::ranges::stable_sort(lanes, {}, [&](const Lane* lane) { return measures[lane->y]; });
    return lanes;
}

int FreeCellsBefore(const Lane& lane) {
    int cells = 0;
    for (int x = 0; x < kColumns && x + kRoomToPlant < lane.Front(); ++x) cells += lane.isFree[x];
    return cells;
}

std::optional<Move> EatNest(const Board& board) {
    for (const TowerCard& card : board.towerCards) {
        for (const Nest& nest : board.nests) {
            if (board.CanAfford(card) && NestEatenBy(card.data->type) == NestKindOf(nest.kind))
                return Move{card.place, nest.cell.Center()};
        }
    }
    return std::nullopt;
}

}  // namespace

Tactics::Tactics(const BrekEnemyWaveList& level)
    : _foes(FoesOf(level)),
      _isBossLevel(level.IsBossWave()),
      _expectedSeconds(_isBossLevel ? kBossFightSeconds : level.timeCountDownFirstWave) {
    for (const EnemyWave& wave : level.enemyWaves) _expectedSeconds += wave.GetTotalTime() + level.timeBetweenWave;
}

std::optional<Move> Tactics::Choose(const Board& board, float seconds) const {
    bool mustSave = false;
    for (const Lane* lane : LanesBy(board, [](const Lane& each) { return -each.Danger(); })) {
        if (lane->Danger() < 1) break;
        if (const auto move = Rescue(board, *lane)) return move;
        mustSave |= std::ranges::any_of(board.towerCards, [&](const TowerCard& card) {
            return IsAttacker(*card.data) && !board.CanAfford(card) && Plant(card, *lane);
        });
    }
    if (mustSave) return std::nullopt;
    if (const auto move = Farm(board, seconds)) return move;
    if (const auto move = EatNest(board)) return move;
    return BuildUp(board);
}

std::optional<Move> Tactics::Rescue(const Board& board, const Lane& lane) const {
    const std::vector<Foe> foes = lane.Foes();
    const bool needsWall = !HasWall(lane) && lane.Count(IsAttacker) > 0;
    if (const auto move = needsWall ? PlantBest(board, lane, Sturdiness) : std::nullopt) return move;
    // A cheap shooter that the crowd would eat at once is no rescue: it is better to save for a strong one.
    float strongest = 0;
    for (const TowerCard& card : board.towerCards) {
        if (Plant(card, lane)) strongest = std::max(strongest, DamagePerSecond(*card.data, foes));
    }
    const auto firepower = [&](const BrekTower& tower) {
        return DamagePerSecond(tower, foes) * 2 < strongest ? 0 : Firepower(foes)(tower);
    };
    if (const auto move = PlantBest(board, lane, firepower)) return move;
    // A trap only holds pests up for a shooter: in a lane without one it must not take the last cell where a shooter
    // could still go, nor the pollen that is being saved for one.
    if (lane.Count(IsAttacker) == 0) {
        const bool isSavingForAShooter = std::ranges::any_of(board.towerCards, [&](const TowerCard& card) {
            return IsAttacker(*card.data) && !board.CanAfford(card) && Plant(card, lane);
        });
        if (isSavingForAShooter || FreeCellsBefore(lane) < 2) return std::nullopt;
    }
    return PlantBest(board, lane, [](const BrekTower& tower) { return tower.attackType == Type::Trap ? 1.f : 0.f; });
}

std::optional<Move> Tactics::Farm(const Board& board, float seconds) const {
    if (seconds + kSecondsForMilkweedToPay > _expectedSeconds) return std::nullopt;
    for (const Lane* lane : LanesBy(board, [](const Lane& each) { return each.Count(IsFarmer); })) {
        if (lane->Count(IsFarmer) >= kFarmersPerLane) break;
        const auto yield = [](const BrekTower& tower) { return static_cast<float>(tower.pollenNumber); };
        if (const auto move = PlantBest(board, *lane, yield)) return move;
    }
    return std::nullopt;
}

std::optional<Move> Tactics::BuildUp(const Board& board) const {
    // Keeps back the price of the dearest card, for the next milkweed or the next emergency.
    Board spare = board;
    int reserve = 0;
    for (const TowerCard& card : board.towerCards) reserve = std::max(reserve, card.data->cost);
    spare.pollen -= reserve / 2;

    const auto strength = [this](const Lane& lane) {
        return (1 + lane.DamagePerSecond(_foes)) / (_isBossLevel ? kBossLaneWeights[lane.y] : 1);
    };
    const std::vector<const Lane*> lanes = LanesBy(board, strength);
    for (const Lane* lane : lanes) {
        if (HasWall(*lane) || lane->Count(IsAttacker) < kAttackersBehindAWall) continue;
        if (const auto move = PlantBest(spare, *lane, Sturdiness)) return move;
    }
    for (const Lane* lane : lanes) {
        if (const auto move = PlantBest(spare, *lane, Firepower(_foes))) return move;
    }
    if (!board.areTowersDealt) return std::nullopt;
    // A full hand is dealt nothing more.
    for (const Lane* lane : lanes) {
        const auto isPlantable = [](const BrekTower& tower) { return NestEatenBy(tower.type) ? 0.f : 1.f; };
        if (const auto move = PlantBest(board, *lane, isPlantable)) return move;
    }
    return std::nullopt;
}

}  // namespace campaign
