// On a pest or boss that hangs on a linking chain: tells the chains of its wounds and its death. A unit has one for
// all the chains that link it, and keeps it until its body is reused.
#pragma once

#include "battle/power_ups/chain/chained_unit.h"
#include "engine/scene/component.h"

namespace game {

class LinkingChainChild : public engine::Component {
public:
    Event<LinkingChainChild*, float> OnChildTakeDamage;
    Event<LinkingChainChild*> OnChildDied;

    void CaptureLinkIdentity();
    bool IsLinkAlive() const;  // false once the body has become another pest
    void TakeDamageFromParent(float damage) const { _unit.TakeShare(damage); }
    void ForceDetach();

    void OnCreate() override;

private:
    ChainedUnit _unit;
    int _linkedGeneration = -1;  // a pest's SpawnGeneration
};

}  // namespace game
