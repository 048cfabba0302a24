/*
 * Ticks the towers in list order and finds them by cell, column, lane, kind or chance. Add and
 * Remove queue their change and apply it at once unless a tick is running, in which case Tick
 * applies the queue after its loop. The lookup is rebuilt from the list when that changes, so it
 * holds the cells where the towers stood at the last rebuild.
 */
#include "battle/core/map/tower_registry.h"

#include <fmt/format.h>

#include "base/log.h"
#include "base/random.h"
#include "battle/core/map/game_map_info.h"
#include "battle/towers/tower_controller.h"
#include "core/units/tower.h"

namespace game {
namespace {

using TowerRef = Ref<BrekTowerController>;

constexpr float kNearbyColumns = 2;
constexpr float kSamePlace = 1e-5f;

Vec2 PlaceOf(const BrekTowerController& tower) {
    return tower.GetNode()->Position();
}

bool IsInPlay(const TowerRef& tower) {
    return tower && tower->GetNode()->IsActive();
}

bool Holds(const TowerRefs& towers, const TowerRef& tower) {
    return std::ranges::find(towers, tower) != towers.end();
}

BrekTowerController* PickFrom(const TowerRefs& towers) {
    return towers.empty() ? nullptr : base::Random().Pick(towers).Get();
}

// Missing parts are written as "null", so that a tower without data can still be reported.
void ReportTickFailure(std::string_view tick, const TowerRef& tower, const std::exception& error) {
    const std::string code = tower && tower->Data() ? tower->Data()->towerCode : "null";
    const std::string name = tower ? tower->GetNode()->Name() : "null";
    base::ReportFailure(fmt::format("BrekGamePlayManager/{}/{}/{}", tick, code, name), error.what());
}

}  // namespace

// A body may leave and be put down again within one tick. Its removal is kept, and goes first, so that it takes its
// new cell and is counted in its new lane.
void TowerRegistry::Add(BrekTowerController& tower) {
    const TowerRef added = &tower;
    // A tower that is listed and not on its way out needs no second entry, which would make it
    // tick twice.
    const bool isStaying = Holds(_towers, added) && !Holds(_pendingRemovals, added);
    if (!isStaying && !Holds(_pendingAdds, added)) _pendingAdds.push_back(added);
    if (!_isTicking) ApplyPendingChanges();
}

void TowerRegistry::Remove(BrekTowerController& tower) {
    const TowerRef removed = &tower;
    // Just the lookup is cut right away; the list may be under iteration, so its entry waits in
    // the queue.
    std::erase_if(_lookup, [&](const auto& entry) { return entry.second == removed; });
    // Cancels an Add made earlier in the same tick.
    std::erase(_pendingAdds, removed);
    if (!Holds(_pendingRemovals, removed)) _pendingRemovals.push_back(removed);
    if (!_isTicking) ApplyPendingChanges();
}

void TowerRegistry::TickLogic(float seconds) {
    Tick("TickTowers", seconds, [](BrekTowerController& tower, float elapsed) {
        tower.TickEffects(elapsed);
        tower.TickLogic(elapsed);
    });
}

void TowerRegistry::TickPhysics(float seconds) {
    Tick("TickTowerPhysics", seconds,
         [](BrekTowerController& tower, float elapsed) { tower.TickPhysicsLogic(elapsed); });
}

void TowerRegistry::Tick(std::string_view name, float seconds, void (*step)(BrekTowerController&, float)) {
    // While this is set, Add and Remove leave _towers alone, which keeps the loop's iterators
    // valid.
    _isTicking = true;
    for (const TowerRef& tower : _towers) {
        if (!IsInPlay(tower)) continue;
        // A standard exception from one tower is reported and the rest still tick.
        try {
            step(*tower, seconds);
        } catch (const std::exception& error) {
            ReportTickFailure(name, tower, error);
        }
    }
    _isTicking = false;
    // Towers that were destroyed or switched off leave here even if Remove was not called for
    // them. The lookup is rebuilt on the spot, since ApplyPendingChanges returns early when
    // nothing is pending.
    if (std::erase_if(_towers, std::not_fn(IsInPlay)) > 0) RebuildLookup();
    ApplyPendingChanges();
}

void TowerRegistry::ApplyPendingChanges() {
    if (_pendingAdds.empty() && _pendingRemovals.empty()) return;
    for (const TowerRef& tower : _pendingRemovals) std::erase(_towers, tower);
    for (const TowerRef& tower : _pendingAdds) {
        if (!tower) continue;
        if (BrekGameMapInfo* lanes = BrekGameMapInfo::Instance()) lanes->AddTowerToLane(tower->PositionY);
        _towers.push_back(tower);
    }
    _pendingRemovals.clear();
    _pendingAdds.clear();
    RebuildLookup();
}

void TowerRegistry::RebuildLookup() {
    // Dead refs go first, because the loop below dereferences each one.
    std::erase(_towers, nullptr);
    _lookup.clear();
    // Of two towers on one cell, the earlier keeps it.
    for (const TowerRef& tower : _towers) _lookup.try_emplace(GridCell::Of(PlaceOf(*tower)), tower);
}

BrekTowerController* TowerRegistry::At(GridCell cell) const {
    const auto entry = _lookup.find(cell);
    return entry == _lookup.end() ? nullptr : entry->second.Get();
}

// Gives copies of the refs in tick order, so a caller may change the registry while walking the
// result.
template <class Predicate>
TowerRefs TowerRegistry::Where(Predicate matches) const {
    TowerRefs found;
    for (const TowerRef& tower : _towers) {
        if (tower && matches(*tower)) found.push_back(tower);
    }
    return found;
}

bool TowerRegistry::IsTaken(GridCell cell) const {
    // A waiting tower is not in the lookup yet, so its cell is read from its own coordinates.
    return At(cell) || std::ranges::any_of(_pendingAdds, [cell](const TowerRef& tower) {
               return tower && GridCell{tower->PositionX, tower->PositionY} == cell;
           });
}

TowerRefs TowerRegistry::Neighbours(BrekTowerController* tower, bool includeSelf) const {
    TowerRefs found;
    if (!tower) return found;
    if (includeSelf) found.emplace_back(tower);
    const GridCell cell = GridCell::Of(PlaceOf(*tower));
    for (const GridCell step : kNeighbourSteps) {
        if (BrekTowerController* neighbour = At(cell + step)) found.emplace_back(neighbour);
    }
    return found;
}

TowerRefs TowerRegistry::InColumn(int column) const {
    return Where([column](auto& tower) { return GridCell::Of(PlaceOf(tower)).x == column; });
}

TowerRefs TowerRegistry::InRandomLane() const {
    // Drawing a tower instead of a lane passes over empty lanes and favours full ones: with three
    // towers in one lane and one in another, an even draw takes the first lane three times in
    // four.
    const BrekTowerController* picked = PickRandom();
    if (!picked) return {};
    return Where([y = PlaceOf(*picked).y](auto& tower) { return std::abs(PlaceOf(tower).y - y) < kSamePlace; });
}

BrekTowerController* TowerRegistry::PickRandom() const {
    return PickFrom(_towers);
}

BrekTowerController* TowerRegistry::PickJustLeftOf(Vec2 position) const {
    return PickFrom(Where([position](auto& tower) {
        const Vec2 gap = position - PlaceOf(tower);
        // From x = 5 this takes towers with x above 3 and up to 5, in whatever lane. The length
        // test leaves out a tower that stands on the position itself.
        return gap.x >= 0 && gap.x < kNearbyColumns && glm::length(gap) >= kSamePlace;
    }));
}

BrekTowerController* TowerRegistry::First() const {
    // Skips refs that died since the last rebuild.
    const auto first = std::ranges::find_if(_towers, [](const TowerRef& tower) { return tower.Get() != nullptr; });
    return first == _towers.end() ? nullptr : first->Get();
}

BrekTowerController* TowerRegistry::FirstOfKind(TowerTypeAnimationEspecial kind) const {
    const TowerRefs found = Where([kind](auto& tower) { return tower.Data() && tower.Data()->type == kind; });
    return found.empty() ? nullptr : found.front().Get();
}

}  // namespace game
