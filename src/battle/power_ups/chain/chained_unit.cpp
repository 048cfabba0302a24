/*
 * Puts a pest and a boss behind one interface, so that the chain code can hear of wounds and deal
 * damage without asking which it has. The constructor settles the kind, and the other methods do
 * nothing or return null on an empty unit. A boss is struck through its adapter but heard through
 * the statistic above it.
 */
#include "battle/power_ups/chain/chained_unit.h"

#include "battle/bosses/boss_adapter.h"
#include "battle/bosses/boss_statistic.h"
#include "battle/enemies/enemy_controller.h"

namespace game {

ChainedUnit::ChainedUnit(const Node& node) : _enemy(node.Get<BrekEnemyController>()) {
    if (_enemy) return;
    for (BossAdapter* adapter : node.GetAllInChildren<BossAdapter>()) {
        if (!adapter->HasBossEntity()) continue;
        _boss = adapter;
        // This may find nothing. The unit still counts as a boss and takes damage, but Listen then
        // has nothing to subscribe to.
        _statistic = adapter->GetNode()->GetInParents<BossStatistic>();
        return;
    }
}

ChainedUnit::operator bool() const {
    return _enemy || _boss;
}

BrekEnemyController* ChainedUnit::Enemy() const {
    return _enemy.Get();
}

Node* ChainedUnit::Body() const {
    if (_enemy) return _enemy->GetNode();
    return _boss ? _boss->GetNode() : nullptr;
}

void ChainedUnit::Listen(engine::Component* listener, std::function<void(float)> onWounded, Action onDied) const {
    if (_enemy) {
        _enemy->OnTakeDamageToLink.Subscribe(listener, [onWounded](float damage, bool doLink) {
            // Shares dealt by TakeShare are not marked for linking; without this test two linked
            // pests would wound each other in turn.
            if (doLink) onWounded(damage);
        });
        _enemy->OnDied.Subscribe(listener, onDied);
    } else if (_statistic) {
        _statistic->OnHealthChanged.Subscribe(listener, [onWounded](float before, float after) {
            // A fall from 100 to 80 is passed on as a wound of 20.
            if (before != after) onWounded(before - after);
        });
        _statistic->OnDie.Subscribe(listener, onDied);
    }
}

void ChainedUnit::StopListening(engine::Component* listener) const {
    if (_enemy) {
        _enemy->OnTakeDamageToLink.Unsubscribe(listener);
        _enemy->OnDied.Unsubscribe(listener);
    } else if (_statistic) {
        _statistic->OnHealthChanged.Unsubscribe(listener);
        _statistic->OnDie.Unsubscribe(listener);
    }
}

void ChainedUnit::TakeShare(float damage) const {
    if (_enemy) {
        _enemy->TakeDameAndShowUI(damage, false, false);
    } else if (_boss) {
        _boss->TakeDamage(damage);
    }
}

}  // namespace game
