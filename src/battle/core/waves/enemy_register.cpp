/*
 * Holds the pests in play, with nests listed a second time beside the cells they occupy. Changes
 * take effect at once, except during a pass, when they wait until every pest has had its tick.
 * Bodies that were switched off or destroyed without a Remove are swept out on an Add and after
 * each pass. Queries skip such bodies themselves, so they are right between sweeps too.
 */
#include "battle/core/waves/enemy_register.h"

#include <fmt/core.h>

#include "base/log.h"
#include "base/random.h"
#include "battle/core/game_play_manager.h"
#include "battle/enemies/enemy_controller.h"
#include "core/units/enemy.h"

namespace game {
namespace {

using EnemyRef = Ref<BrekEnemyController>;

constexpr float kBehindMargin = 0.5f;  // cells

bool IsOnMap(const EnemyRef& enemy) {
    return enemy && enemy->GetNode()->IsActive();
}

bool IsNestUnit(const BrekEnemyController& enemy) {
    return enemy.Data() && NestKindOf(enemy.Data()->type);
}

bool AppendOnce(EnemyRefs& list, const EnemyRef& enemy) {
    if (std::ranges::find(list, enemy) != list.end()) return false;
    list.push_back(enemy);
    return true;
}

std::string PlaceOfFailure(std::string_view passName, const EnemyRef& enemy) {
    return fmt::format("BrekWaveManager/{}/{}/{}", passName, enemy && enemy->Data() ? enemy->Data()->enemyCode : "null",
                       enemy ? enemy->GetNode()->Name() : "null");
}

bool CanShareDamage(const BrekEnemyController& enemy, const BrekEnemyController* with) {
    if (!enemy.Data() || IsNestUnit(enemy)) return false;
    if (enemy.Data()->attributes.attackType == EnemyAttributes::AttackTypes::Range) return false;
    // A free pest can join. One that already shares qualifies only within its own group: if A owns
    // it, for A and for others owned by A, but not for those of B.
    if (!enemy.ShareDame()) return true;
    const BrekEnemyController* owner = enemy.ShareDamageGroupOwner();
    return with && (owner == with || owner == with->ShareDamageGroupOwner());
}

}  // namespace

// A body may leave and come back as another pest within one pass. Its removal is kept, and goes first, so that a
// nest's cell is given back and the new pest is registered as what it is now.
void EnemyRegister::Add(BrekEnemyController* enemy) {
    if (!enemy) return;
    if (_isTicking) {
        AppendOnce(_pendingAdds, enemy);
        return;
    }
    DropInvalid();
    Enter(*enemy);
}

void EnemyRegister::Remove(BrekEnemyController* enemy) {
    if (!enemy) return;
    if (!_isTicking) return Leave(*enemy);
    // Add then Remove within a pass leaves only the removal; Remove then Add leaves both.
    std::erase(_pendingAdds, EnemyRef(enemy));
    AppendOnce(_pendingRemovals, enemy);
}

void EnemyRegister::RunPass(std::string_view passName, const std::function<void(BrekEnemyController&)>& tick) {
    // The flag keeps _all unchanged while the loop walks it. A tick must not start another pass,
    // which would clear the flag and change the list under this loop.
    _isTicking = true;
    for (const EnemyRef& enemy : _all) {
        // A pest removed earlier in this pass gets no tick, even though it is still listed.
        if (!IsOnMap(enemy) || std::ranges::find(_pendingRemovals, enemy) != _pendingRemovals.end()) continue;
        try {
            tick(*enemy);
        } catch (const std::exception& error) {
            base::ReportFailure(PlaceOfFailure(passName, enemy), error.what());
        }
    }
    _isTicking = false;
    DropInvalid();
    ApplyPendingChanges();
}

int EnemyRegister::CountNests(EnemyTypeAnimationEspecial type) const {
    return std::ranges::count_if(_nests, [=](const EnemyRef& nest) { return nest && nest->Data()->type == type; });
}

bool EnemyRegister::HasAnyButNests() const {
    return std::ranges::any_of(_all, [](const EnemyRef& enemy) { return IsOnMap(enemy) && !IsNestUnit(*enemy); });
}

BrekEnemyController* EnemyRegister::PickAny() const {
    return PickWhere([](BrekEnemyController&) { return true; });
}

BrekEnemyController* EnemyRegister::PickBehind(Vec2 position) const {
    // From x = 3, a pest at 3.6 is behind and one at 3.5 is not.
    return PickWhere(
        [=](BrekEnemyController& enemy) { return enemy.GetNode()->Position().x - position.x > kBehindMargin; });
}

void EnemyRegister::FindDamageSharers(Vec2 position, int most, const BrekEnemyController* self,
                                      EnemyRefs& results) const {
    const auto squaredDistance = [=](const EnemyRef& enemy) {
        const Vec2 way = enemy->GetNode()->Position() - position;
        return way.x * way.x + way.y * way.y;
    };
    results.clear();
    for (const EnemyRef& enemy : _all) {
        if (!IsOnMap(enemy) || !CanShareDamage(*enemy, self)) continue;
        // Keeps the list sorted and drops the farthest once it is too long. With room for 2 and
        // squared distances 9, 4, 1 it goes 9; 4, 9; then 1, 4. Equal distances keep the
        // register's order.
        results.insert(std::ranges::upper_bound(results, squaredDistance(enemy), {}, squaredDistance), enemy);
        if (std::ssize(results) > most) results.pop_back();
    }
}

void EnemyRegister::Enter(BrekEnemyController& enemy) {
    AppendOnce(_all, &enemy);
    // A nest added twice must not enter its cell twice: _nests and _nestCells share their indices,
    // and ReleaseNestAt relies on that.
    if (!IsNestUnit(enemy) || !AppendOnce(_nests, &enemy)) return;
    const GridCell cell = GridCell::Of(enemy.GetNode()->Position());
    _nestCells.Add(cell.x, cell.y);
}

void EnemyRegister::Leave(BrekEnemyController& enemy) {
    std::erase(_all, EnemyRef(&enemy));
    // Looked up in the list and not by its data, since the body may already have become another
    // pest.
    const auto nest = std::ranges::find(_nests, EnemyRef(&enemy));
    if (nest != _nests.end()) ReleaseNestAt(nest - _nests.begin());
}

void EnemyRegister::ReleaseNestAt(int index) {
    _nests.erase(_nests.begin() + index);
    const std::optional<GridCell> cell = _nestCells.RemoveAt(index);
    BrekGamePlayManager* battle = BrekGamePlayManager::Instance();
    if (cell && battle) battle->ReleaseObstacleCellAt(cell->x, cell->y);
}

void EnemyRegister::ApplyPendingChanges() {
    // Each list is emptied before its loop, which then walks a copy that nothing else can change.
    for (const EnemyRef& enemy : std::exchange(_pendingRemovals, {})) {
        if (enemy) Leave(*enemy);
    }
    for (const EnemyRef& enemy : std::exchange(_pendingAdds, {})) {
        if (enemy) Enter(*enemy);
    }
}

void EnemyRegister::DropInvalid() {
    std::erase_if(_all, std::not_fn(IsOnMap));
    // Backwards, so that a release does not shift the indices still to be visited.
    for (int i = std::ssize(_nests) - 1; i >= 0; --i) {
        if (!IsOnMap(_nests[i])) ReleaseNestAt(i);
    }
}

BrekEnemyController* EnemyRegister::PickWhere(const std::function<bool(BrekEnemyController&)>& qualifies) const {
    BrekEnemyController* pick = nullptr;
    int seen = 0;
    for (const EnemyRef& enemy : _all) {
        // Picks evenly in one walk: the nth match replaces the pick with chance 1/n, so the first
        // of three stays with 1/2 × 2/3 = 1/3. This needs Int to leave out its upper bound.
        // Without a match the answer is null.
        if (IsOnMap(enemy) && qualifies(*enemy) && base::Random().Int(0, ++seen) == 0) pick = enemy.Get();
    }
    return pick;
}

}  // namespace game
