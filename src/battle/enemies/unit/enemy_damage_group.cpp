/*
 * Splits a hit on one pest among the group that a leader has gathered. Tick lets the leader renew
 * its group once a second, and Regroup points each member at that leader, so Share works on
 * whichever member is hit. Dissolve takes back the pointers and icons that Regroup set; Reset
 * calls it so that none of them outlive the body's present life.
 */
#include "battle/enemies/unit/enemy_damage_group.h"

#include "battle/core/game_play_manager.h"
#include "battle/core/wave_manager.h"
#include "battle/enemies/effects/effect_manager.h"
#include "battle/enemies/effects/icon_buff_controller.h"
#include "battle/enemies/logic/enemy_kinds.h"
#include "engine/render/line.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"

namespace game {
namespace {

constexpr int kGroupSize = 4;
constexpr float kShareTaken = 0.8f;
constexpr float kLinkSeconds = 0.25f;
constexpr int kIconKey = static_cast<int>(EffectType::DamageShare);

}  // namespace

REGISTER_COMPONENT(EnemyDamageGroup);

void EnemyDamageGroup::Tick(float deltaTime) {
    // Comes before the check of the kind, since the member that is hit draws the links, even if
    // its own kind binds nobody.
    if (engine::GameTime() >= _hideLinksAt) HideLinks();
    if (!Unit().Rules().sharesDamage || Unit().IsDead()) return;
    _secondsToRegroup -= deltaTime;
    if (_secondsToRegroup > 0) return;
    _secondsToRegroup = kRegroupSeconds;
    // A beetle that belongs to another's group does not gather one of its own.
    if (!_leader || _leader.Get() == &Unit()) Regroup();
}

void EnemyDamageGroup::Regroup() {
    const auto* battle = BrekGamePlayManager::Instance();
    if (!battle || !battle->WaveManager()) return;
    Members candidates;
    battle->WaveManager()->GetClosestEnemies(Unit().Position(), kGroupSize, &Unit(), candidates);
    // An unchanged group keeps its icons and pointers instead of losing and regaining them every
    // second.
    if (candidates == _members) return;

    Dissolve();
    _members = candidates;
    for (const auto& member : _members) {
        member->DamageGroup()._leader = &Unit();
        member->BuffIcons()->AddIndependenceBuffIcon(EffectType::DamageShare, kIconKey);
    }
}

bool EnemyDamageGroup::Share(float damage, bool isCritical, bool skipDodge) {
    if (!_leader) return false;
    // A copy, so that the loop stays valid if a member's death dissolves the group meanwhile.
    const Members members = _leader->DamageGroup()._members;
    // In a group of four, a hit of 100 gives 100 * 0.8 / 4 = 20 each. A member that is gone still
    // counts in the size, so its part is lost.
    const float share = damage * kShareTaken / static_cast<float>(members.size());
    for (const auto& member : members) {
        if (member) member->TakeDamage(share, false, isCritical && member.Get() == &Unit(), true, skipDodge);
    }
    DrawLinks(members);
    return true;
}

void EnemyDamageGroup::Dissolve() {
    EnemyDamageGroup* holder = _leader ? _leader->Get<EnemyDamageGroup>() : this;
    if (!holder) return;
    for (const auto& member : std::exchange(holder->_members, {})) {
        // When the scene is torn down, a member may be half gone.
        auto* group = member ? member->Get<EnemyDamageGroup>() : nullptr;
        if (!group) continue;
        group->_leader = nullptr;
        if (member->Effects() && member->BuffIcons())
            member->BuffIcons()->RemoveIndependenceBuffIcon(EffectType::DamageShare, kIconKey);
    }
}

void EnemyDamageGroup::Reset() {
    Dissolve();
    HideLinks();
    _secondsToRegroup = kRegroupSeconds;
}

void EnemyDamageGroup::DrawLinks(const Members& members) {
    while (_links.size() < members.size()) {
        auto* link = engine::Instantiate<engine::Line>(_linkTemplate, GetNode());
        link->GetNode()->SetName("ShareDamageLink_" + std::to_string(_links.size()));
        _links.emplace_back(link);
    }
    HideLinks();
    for (std::size_t i = 0; i < members.size(); ++i) {
        // The pest's own slot stays hidden, so a group of four shows three lines.
        if (!members[i] || members[i].Get() == &Unit()) continue;
        _links[i]->points = {Unit().Position(), members[i]->Position()};
        _links[i]->GetNode()->SetActive(true);
    }
    _hideLinksAt = engine::GameTime() + kLinkSeconds;
}

void EnemyDamageGroup::HideLinks() {
    for (const auto& link : _links) link->GetNode()->SetActive(false);
}

}  // namespace game
