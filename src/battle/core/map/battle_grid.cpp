/*
 * Builds the cells and tracks why each can or cannot take a tower. Three records work together:
 * the tower noted on a cell, whether its node is active, and the lists of blocked cells and nests.
 * Hiding a cell and recording the reason are separate, so cells can be shown for a while without
 * the grid forgetting what lies on them. Positions are turned into cells by rounding, and a lookup
 * that finds no tower cell gives null, which the methods here treat as nothing to do or not free.
 */
#include "battle/core/map/battle_grid.h"

#include <fmt/format.h>

#include "battle/core/map/map_ground_item.h"
#include "battle/core/session/level_played.h"
#include "battle/towers/tower_controller.h"
#include "core/units/enemy.h"
#include "core/units/tower.h"
#include "engine/scene/templates.h"

namespace game {
namespace {

struct NestOfKind {
    NestKind kind;
    EnemyTypeAnimationEspecial nest;
};

// A kind missing from this table is treated as an ordinary enemy: its cell is hidden but no nest
// is recorded.
constexpr NestOfKind kNests[] = {
    {NestKind::FireAntHive, EnemyTypeAnimationEspecial::FireAntHive},
    {NestKind::WeaverAntNest, EnemyTypeAnimationEspecial::WeaverAntNest},
    {NestKind::WaspNest, EnemyTypeAnimationEspecial::WaspNest},
    {NestKind::TermiteMount, EnemyTypeAnimationEspecial::TermiteMount},
};

std::optional<NestKind> DietOf(const BrekTowerController& tower) {
    return tower.Data() ? NestEatenBy(tower.Data()->type) : std::nullopt;
}

}  // namespace

std::optional<NestKind> NestKindOf(EnemyTypeAnimationEspecial enemy) {
    const auto* row = std::ranges::find(kNests, enemy, &NestOfKind::nest);
    return row == std::end(kNests) ? std::nullopt : std::optional(row->kind);
}

// Goes from the tower to the enemy it eats, then to that enemy's kind. Either step may come up
// empty, and then the tower has no diet.
std::optional<NestKind> NestEatenBy(TowerTypeAnimationEspecial tower) {
    const NestDiet* diet = NestDietOf(tower);
    return diet ? NestKindOf(diet->nest) : std::nullopt;
}

// Starts by emptying all four lists, so occupancy, blocked lanes and nests must be set again after
// this call.
void BattleGrid::Generate(std::string_view cellTemplate, Node* parent, int width, int height, int scale) {
    *this = {};
    const auto factor = static_cast<float>(scale);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            auto* cell = engine::Instantiate<MapGroundItem>(cellTemplate, parent);
            Node& node = *cell->GetNode();
            node.SetScale(node.Scale() * factor);
            node.SetLocalPosition(node.Scale() * Vec2(x, y) * factor);
            node.SetName(fmt::format("Map-{},{}", x, y));
            cell->x = x;
            cell->y = y;
            // Columns 0 to 8 land in both lists, and column 9 onwards only in the power-up list.
            // TowerCell therefore returns null for the far columns.
            if (x <= kLastTowerColumn) _towerCells.emplace_back(cell);
            _powerUpCells.emplace_back(cell);
        }
    }
}

MapGroundItem* BattleGrid::TowerCell(GridCell cell) const {
    const auto found = std::ranges::find_if(_towerCells, [cell](auto& item) { return item && item->Cell() == cell; });
    return found == _towerCells.end() ? nullptr : found->Get();
}

std::vector<GridCell> BattleGrid::PowerUpCells() const {
    std::vector<GridCell> cells;
    for (const auto& item : _powerUpCells) {
        if (item) cells.push_back(item->Cell());
    }
    return cells;
}

void BattleGrid::Occupy(Node& tower) {
    if (MapGroundItem* item = TowerCell(GridCell::Of(tower.Position()))) item->spawnTransform = &tower;
}

// Searches by the tower and not by its position, so it still works after the tower has been moved,
// and clears every cell that names it.
void BattleGrid::Vacate(Node& tower) {
    for (const auto& item : _towerCells) {
        if (item && item->spawnTransform.Get() == &tower) item->spawnTransform = nullptr;
    }
}

bool BattleGrid::IsFree(GridCell cell) const {
    const MapGroundItem* item = TowerCell(cell);
    // A hidden cell is not free, which is how blocked lanes and covered cells are ruled out
    // without looking at their lists.
    return item && item->GetNode()->IsActive() && !item->spawnTransform;
}

// The cells are listed as well as hidden, because ShowAll can make them active again while drops
// there must still be refused. Clearing the list doesn't show cells hidden by an earlier call.
void BattleGrid::BlockLanes(const BrekEnemyWaveList& level) {
    _blockedLaneCells.clear();
    for (const auto& item : _towerCells) {
        if (!item || !IsLaneBlocked(level, item->y)) continue;
        item->GetNode()->SetActive(false);
        _blockedLaneCells.push_back(item->Cell());
    }
}

// Any enemy hides the cell, but only a nest is remembered. Outside the tower columns nothing
// happens, so no nest is recorded there.
void BattleGrid::CoverWithEnemy(GridCell cell, EnemyTypeAnimationEspecial enemy) {
    if (!TowerCell(cell)) return;
    Show(cell, false);
    if (const auto kind = NestKindOf(enemy)) _nests.push_back({cell, *kind});
}

void BattleGrid::Release(GridCell cell) {
    Show(cell, true);
    ForgetNestsAt(cell);
}

void BattleGrid::ForgetNestsAt(GridCell cell) {
    std::erase_if(_nests, [cell](const Nest& nest) { return nest.cell == cell; });
}

bool BattleGrid::IsInBlockedLane(GridCell cell) const {
    return std::ranges::find(_blockedLaneCells, cell) != _blockedLaneCells.end();
}

bool BattleGrid::HasNest(GridCell cell, NestKind kind) const {
    return std::ranges::any_of(_nests, [=](const Nest& nest) { return nest.cell == cell && nest.kind == kind; });
}

bool BattleGrid::RefusesDrop(const Node& dragged) const {
    const GridCell cell = GridCell::Of(dragged.Position());
    if (IsInBlockedLane(cell)) return true;
    const auto* tower = dragged.Get<BrekTowerController>();
    // A tower without a diet gives an empty optional, which differs from every kind, so any nest
    // refuses it. A dragged thing that is no tower is held back by blocked lanes alone.
    return tower && std::ranges::any_of(
                        _nests, [&](const Nest& nest) { return nest.cell == cell && nest.kind != DietOf(*tower); });
}

bool BattleGrid::IsOnNestItEats(const BrekTowerController* tower) const {
    const std::optional<NestKind> diet = tower ? DietOf(*tower) : std::nullopt;
    return diet && HasNest(GridCell::Of(tower->GetNode()->Position()), *diet);
}

// Needs both a recorded nest and an inactive cell, so the answer turns false while
// ShowNestCells(true) is in effect.
bool BattleGrid::IsHiddenByNest(GridCell cell) const {
    if (std::ranges::find(_nests, cell, &Nest::cell) == _nests.end()) return false;
    const MapGroundItem* item = TowerCell(cell);
    return !item || !item->GetNode()->IsActive();
}

void BattleGrid::Show(GridCell cell, bool shown) {
    if (MapGroundItem* item = TowerCell(cell)) item->GetNode()->SetActive(shown);
}

void BattleGrid::ShowAll(bool shown) {
    for (const auto& item : _towerCells) {
        if (item) item->GetNode()->SetActive(shown);
    }
}

void BattleGrid::ShowNestCells(bool shown) {
    for (const Nest& nest : _nests) Show(nest.cell, shown);
}

// OpenColumnsBefore(3) releases columns 0, 1 and 2. Release changes _nests but not _towerCells, so
// this loop's list stays intact.
void BattleGrid::OpenColumnsBefore(int column) {
    for (const auto& item : _towerCells) {
        if (item && item->x < column) Release(item->Cell());
    }
}

void BattleGrid::HighlightAll(bool lit) {
    for (const auto& item : _towerCells) {
        if (item) item->SetHighlighted(lit);
    }
}

void BattleGrid::Highlight(GridCell cell, bool lit) {
    if (MapGroundItem* item = TowerCell(cell)) item->SetHighlighted(lit);
}

}  // namespace game
