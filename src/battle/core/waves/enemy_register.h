// The pests that are on the map, in the order they came. Pests die and summon others while they are being ticked, so
// changes asked for during a pass wait until it ends.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "battle/core/logic/grid/obstacle_cells.h"
#include "engine/types.h"

namespace game {

class BrekEnemyController;
enum class EnemyTypeAnimationEspecial;

using EnemyRefs = std::vector<Ref<BrekEnemyController>>;

class EnemyRegister {
public:
    void Add(BrekEnemyController* enemy);
    void Remove(BrekEnemyController* enemy);
    // A pest that throws is reported under the pass's name, and the others still get their turn.
    void RunPass(std::string_view passName, const std::function<void(BrekEnemyController&)>& tick);

    const EnemyRefs& All() const { return _all; }
    const EnemyRefs& Nests() const { return _nests; }
    int CountNests(EnemyTypeAnimationEspecial type) const;
    bool HasAnyButNests() const;

    BrekEnemyController* PickAny() const;
    BrekEnemyController* PickBehind(Vec2 position) const;  // in any lane
    void FindDamageSharers(Vec2 position, int most, const BrekEnemyController* self, EnemyRefs& results) const;

private:
    void Enter(BrekEnemyController& enemy);
    void Leave(BrekEnemyController& enemy);
    void ReleaseNestAt(int index);
    void ApplyPendingChanges();
    void DropInvalid();
    BrekEnemyController* PickWhere(const std::function<bool(BrekEnemyController&)>& qualifies) const;

    EnemyRefs _all;
    EnemyRefs _nests;
    ObstacleCellRegistry _nestCells;  // in step with _nests
    EnemyRefs _pendingAdds;
    EnemyRefs _pendingRemovals;
    bool _isTicking = false;
};

}  // namespace game
