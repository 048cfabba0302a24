// The cells of the garden, and what keeps a tower off them: blocked lanes and nests. A cell that takes no tower is
// hidden, so that fingers pass through it.
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/core/map/grid_cell.h"
#include "engine/types.h"

namespace game {

class BrekTowerController;
class MapGroundItem;
enum class EnemyTypeAnimationEspecial;
enum class TowerTypeAnimationEspecial;
struct BrekEnemyWaveList;

// The pests that are nests. Each has one kind of tower that eats it, and only that one may be put on it (`NestDietOf`).
enum class NestKind { FireAntHive, WeaverAntNest, WaspNest, TermiteMount };
std::optional<NestKind> NestKindOf(EnemyTypeAnimationEspecial enemy);
std::optional<NestKind> NestEatenBy(TowerTypeAnimationEspecial tower);

class BattleGrid {
public:
    static constexpr int kLastTowerColumn = 8;  // further columns take power-ups only

    void Generate(std::string_view cellTemplate, Node* parent, int width, int height, int scale);
    MapGroundItem* TowerCell(GridCell cell) const;
    std::vector<GridCell> PowerUpCells() const;

    // ---- Who stands where ----
    void Occupy(Node& tower);
    void Vacate(Node& tower);
    bool IsFree(GridCell cell) const;

    // ---- Lanes and nests ----
    void BlockLanes(const BrekEnemyWaveList& level);
    void CoverWithEnemy(GridCell cell, EnemyTypeAnimationEspecial enemy);
    void Release(GridCell cell);
    void ForgetNestsAt(GridCell cell);
    bool IsInBlockedLane(GridCell cell) const;
    bool HasNest(GridCell cell, NestKind kind) const;
    bool RefusesDrop(const Node& dragged) const;
    bool IsOnNestItEats(const BrekTowerController* tower) const;
    bool IsHiddenByNest(GridCell cell) const;

    // ---- Showing ----
    void ShowAll(bool shown);
    void ShowNestCells(bool shown);
    void OpenColumnsBefore(int column);
    void HighlightAll(bool lit);
    void Highlight(GridCell cell, bool lit);

private:
    struct Nest {
        GridCell cell;
        NestKind kind;
    };

    void Show(GridCell cell, bool shown);

    std::vector<Ref<MapGroundItem>> _towerCells;
    std::vector<Ref<MapGroundItem>> _powerUpCells;
    std::vector<GridCell> _blockedLaneCells;
    std::vector<Nest> _nests;
};

}  // namespace game
