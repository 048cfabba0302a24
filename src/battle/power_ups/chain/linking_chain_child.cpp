/*
 * Relays the wounds and death of the unit on its node to the chains that subscribed, and remembers
 * which spawn was linked.
 */
#include "battle/power_ups/chain/linking_chain_child.h"

#include "battle/enemies/enemy_controller.h"

namespace game {

void LinkingChainChild::OnCreate() {
    _unit = ChainedUnit(*GetNode());
    _unit.Listen(
        this, [this](float damage) { OnChildTakeDamage.Raise(this, damage); }, [this] { OnChildDied.Raise(this); });
    CaptureLinkIdentity();
}

void LinkingChainChild::CaptureLinkIdentity() {
    _linkedGeneration = _unit.Enemy() ? _unit.Enemy()->SpawnGeneration() : -1;
}

bool LinkingChainChild::IsLinkAlive() const {
    const BrekEnemyController* enemy = _unit.Enemy();
    // A boss has no generation to compare, so its link holds for as long as the unit does.
    if (!enemy) return static_cast<bool>(_unit);
    return enemy->SpawnGeneration() == _linkedGeneration && !enemy->IsDead();
}

void LinkingChainChild::ForceDetach() {
    // Raised before the events are cleared, or the chains would not hear that they must drop this
    // child.
    OnChildDied.Raise(this);
    _unit.StopListening(this);
    OnChildTakeDamage.Clear();
    OnChildDied.Clear();
    SetEnabled(false);
    DestroyComponent();
}

}  // namespace game
