/*
 * Links the units around a head and shares out the damage that any of them takes. Begin puts the
 * component on the head, and Init searches the radius and gives each unit found a child component
 * whose events lead back here. A wound to the head goes straight to the children, while a wound to
 * a child goes to the head and then to the other children. End, Forget and the head's death all
 * finish in ForceRemove.
 */
#include "battle/power_ups/chain/linking_chain_component.h"

#include <algorithm>

#include "battle/enemies/logic/character_effect.h"
#include "battle/power_ups/chain/linking_chain_child.h"
#include "battle/power_ups/chain/linking_chain_vfx.h"
#include "battle/towers/tower_targets.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"

namespace game {
namespace {

// One that has been removed stays on its node, disabled, until the end of the frame.
template <class T>
T* LiveOn(const Node& node) {
    for (engine::Component* component : node.Components()) {
        if (auto* found = dynamic_cast<T*>(component); found && found->IsEnabled()) return found;
    }
    return nullptr;
}

template <class T>
T* GetOrAdd(Node& node) {
    T* live = LiveOn<T>(node);
    return live ? live : node.Add<T>();
}

}  // namespace

void LinkingChainComponent::Begin(Node& unit, const ShareDamage& effect) {
    // A unit that already heads a live chain keeps its component but takes the new id, so a later
    // End with the earlier id no longer matches and is ignored.
    GetOrAdd<LinkingChainComponent>(unit)->Init(effect.Id, effect.AOE);
}

void LinkingChainComponent::End(Node& unit, const ShareDamage& effect) {
    if (auto* chain = LiveOn<LinkingChainComponent>(unit)) chain->Remove(effect.Id);
}

void LinkingChainComponent::Forget(Node& unit) {
    if (auto* chain = LiveOn<LinkingChainComponent>(unit)) chain->ForceRemove();
    if (auto* child = LiveOn<LinkingChainChild>(unit)) child->ForceDetach();
}

void LinkingChainComponent::OnCreate() {
    _unit = ChainedUnit(*GetNode());
    _linkingChainVFX = GetNode()->Add<LinkingChainVFX>();
    _linkingChainVFX->SetHead(_unit.Body());
    // The head's death passes the chain's own id, so the check in Remove lets it through.
    _unit.Listen(
        this, [this](float damage) { PassOn(damage * DAMAGE_MODIFIER, nullptr); }, [this] { Remove(_parentId); });
}

void LinkingChainComponent::OnDestroy() {
    if (_linkingChainVFX) _linkingChainVFX->DestroyComponent();
}

void LinkingChainComponent::Init(std::string shareDamageId, float aoe) {
    _parentId = std::move(shareDamageId);
    _aoe = aoe;
    if (_unit) EstablishConnection();
}

void LinkingChainComponent::EstablishConnection() {
    for (const auto* other : engine::OverlapCircle(_unit.Body()->Position(), _aoe, EnemyAndBossLayers())) {
        const ChainedUnit unit(*other->GetNode());
        // Bodies are compared, not colliders, because a boss may be found from a node above its
        // body. The head itself and nests are left out.
        if (!unit || unit.Body() == _unit.Body() || (unit.Enemy() && IsNest(*unit.Enemy()))) continue;

        // A unit that hangs on another chain already has a child component, and this chain
        // subscribes to the same one.
        auto* child = GetOrAdd<LinkingChainChild>(*unit.Body());
        child->OnChildTakeDamage.Subscribe(this, &LinkingChainComponent::OnChildTakeDamage);
        child->OnChildDied.Subscribe(this, &LinkingChainComponent::OnChildDied);
        // The component may date from an earlier pest in this body, so the generation is taken
        // anew; otherwise IsLinkAlive would call the new link dead.
        child->CaptureLinkIdentity();
        _children.push_back(child);
    }
    _linkingChainVFX->UpdateChildren(_children);
}

void LinkingChainComponent::OnChildTakeDamage(LinkingChainChild* child, float damage) {
    // A child that died is taken off the list but not unsubscribed, so it can still report wounds,
    // which are ignored here.
    if (std::ranges::none_of(_children, [child](const auto& linked) { return linked.Get() == child; })) return;
    // Among pests, a blow of 40 to one child deals 10 to the head and 10 to each other child; the
    // one that was struck gets no share of its own blow.
    const float share = damage * DAMAGE_MODIFIER;
    _unit.TakeShare(share);
    PassOn(share, child);
}

void LinkingChainComponent::PassOn(float damage, const LinkingChainChild* except) {
    const auto linked = _children;  // those that die of it leave the list
    for (const auto& child : linked) {
        if (child && child.Get() != except && child->IsLinkAlive()) child->TakeDamageFromParent(damage);
    }
}

void LinkingChainComponent::OnChildDied(LinkingChainChild* child) {
    const auto entry = std::ranges::find_if(_children, [child](const auto& linked) { return linked.Get() == child; });
    // A child can report its end twice, once when it dies and again from ForceDetach; the second
    // finds no entry.
    if (entry == _children.end()) return;
    _children.erase(entry);
    _linkingChainVFX->UpdateChildren(_children);
}

void LinkingChainComponent::Remove(const std::string& shareDamageId) {
    if (shareDamageId == _parentId) ForceRemove();
}

// It hears of its own unit until the end of the frame, so the blow that killed the head is still passed on.
void LinkingChainComponent::ForceRemove() {
    for (const auto& child : _children) {
        if (!child) continue;
        // Only this chain's subscriptions go. The child component stays on its unit, since other
        // chains may be listening to it.
        child->OnChildTakeDamage.Unsubscribe(this);
        child->OnChildDied.Unsubscribe(this);
    }
    SetEnabled(false);
    DestroyComponent();
}

}  // namespace game
