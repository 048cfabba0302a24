// The head of a linking chain, on the pest or boss that the power-up was dropped on. It links the others around it,
// and from then on a quarter of what any of them takes is dealt to all the rest.
#pragma once

#include <string>
#include <vector>

#include "battle/power_ups/chain/chained_unit.h"
#include "engine/scene/component.h"

namespace game {

class LinkingChainChild;
class LinkingChainVFX;
struct ShareDamage;

class LinkingChainComponent : public engine::Component {
public:
    static constexpr float DAMAGE_MODIFIER = 0.25f;

    // ---- For a unit's effect reactions. `unit` is the node of the pest, or the boss's body or root. ----
    static void Begin(Node& unit, const ShareDamage& effect);
    static void End(Node& unit, const ShareDamage& effect);  // nothing when the chain has already gone
    static void Forget(Node& unit);                          // a reused body neither heads a chain nor hangs on one

    void Init(std::string shareDamageId, float aoe);
    void Remove(const std::string& shareDamageId);  // another chain's id is ignored
    void ForceRemove();
    const std::vector<Ref<LinkingChainChild>>& Children() const { return _children; }

    void OnCreate() override;
    void OnDestroy() override;

private:
    void EstablishConnection();
    void OnChildTakeDamage(LinkingChainChild* child, float damage);
    void OnChildDied(LinkingChainChild* child);
    void PassOn(float damage, const LinkingChainChild* except);

    std::string _parentId;
    float _aoe = 0;  // the radius within which it links
    ChainedUnit _unit;
    std::vector<Ref<LinkingChainChild>> _children;
    Ref<LinkingChainVFX> _linkingChainVFX;
};

}  // namespace game
