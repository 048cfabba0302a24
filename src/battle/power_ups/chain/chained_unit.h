// A pest or a boss, as a linking chain sees it: something that is wounded, dies, and can be dealt its share.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace game {

class BossAdapter;
class BossStatistic;
class BrekEnemyController;

class ChainedUnit {
public:
    ChainedUnit() = default;
    // The pest on that node, or the boss on it or below it. Empty for anything else, such as a pillar or a shield.
    explicit ChainedUnit(const Node& node);

    explicit operator bool() const;
    BrekEnemyController* Enemy() const;
    Node* Body() const;

    void Listen(engine::Component* listener, std::function<void(float damage)> onWounded, Action onDied) const;
    void StopListening(engine::Component* listener) const;
    void TakeShare(float damage) const;  // a pest does not pass this on

private:
    Ref<BrekEnemyController> _enemy;
    Ref<BossAdapter> _boss;
    Ref<BossStatistic> _statistic;
};

}  // namespace game
