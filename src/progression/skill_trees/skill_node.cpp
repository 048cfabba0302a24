/*
 * Fills in the look of one step and of the strip that sells it. Both only display what they are
 * given: the caller works out status, price and pictures and calls Show again after a change,
 * while clicks go back through the node's onClick and the strip's upgrade button.
 */
#include "progression/skill_trees/skill_node.h"

#include "engine/render/particle_system.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/popup.h"
#include "progression/widgets/checkout.h"
#include "ui/popups/system_popup.h"

namespace game {
namespace {

// The first that fits.
constexpr std::pair<const char*, const char*> kIconByWord[] = {
    {"InShop", "ic_Daily_Nectar"},    {"Cost", "ic_pollen"},
    {"Pollen", "ic_pollen"},          {"Ultimate", "ic_stat_ultimate"},
    {"Recharge", "ic_stat_cooldown"}, {"Cooldown", "ic_stat_cooldown"},
    {"Duration", "ic_stat_duration"}, {"AttackSpeed", "ic_stat_attack_speed"},
    {"Range", "ic_stat_range"},       {"Size", "ic_stat_area"},
    {"Aoe", "ic_stat_area"},          {"Crit", "ic_stat_critical"},
    {"Hp", "ic_stat_health"},         {"Heal", "ic_stat_health"},
    {"Dodge", "ic_stat_speed"},       {"Slow", "ic_stat_speed"},
    {"Defense", "ic_stat_defense"},   {"IncreaseAttack", "ic_stat_attack"},
};
constexpr float kLockedIconAlpha = 0.45f;

}  // namespace

// The search is case-sensitive and follows the table's order, so "IncreaseAttackSpeed" gets the
// attack speed icon, as "AttackSpeed" stands before "IncreaseAttack". A name with no listed word
// gets the icon of its branch.
engine::Picture SkillIcon(std::string_view abilityName, SkillBranch branch) {
    for (const auto& [word, icon] : kIconByWord) {
        if (abilityName.find(word) != std::string_view::npos) return icon;
    }
    return OfBranch(branch, "ic_stat_attack", "ic_stat_defense", "ic_stat_support");
}

REGISTER_COMPONENT(SkillNode);

void SkillNode::OnCreate() {
    Get<engine::Button>()->onClick.Subscribe(this, [this] {
        PlayButtonSound();
        // Looked up at the moment of the click, so a handler assigned later takes effect without
        // subscribing again.
        if (onClick) onClick();
    });
}

void SkillNode::Show(SkillStatus status, engine::Picture background, engine::Picture icon, engine::Picture mark) {
    _background->picture = std::move(background);
    _icon->picture = std::move(icon);
    // Set in both cases, because a node that was locked may be shown again as bought.
    _icon->color.a = status == SkillStatus::Locked ? kLockedIconAlpha : 1;
    _mark->picture = std::move(mark);
}

void SkillNode::Celebrate(std::string_view effect) {
    CelebratePurchase();
    // Spawned under the enclosing popup, not the node, so the node must sit inside one.
    engine::ParticleSystem::Spawn(effect, GetNode()->WorldRect().Center(),
                                  GetNode()->GetInParents<engine::Popup>()->GetNode());
}

REGISTER_COMPONENT(SkillOffer);

void SkillOffer::Show(const std::string& name, const std::string& description, int price, SkillStatus status) {
    _name->SetText(name);
    _description->SetText(description);
    _price->SetNumber(price);
    // The price stays visible in each state; only the button depends on the status.
    upgrade->GetNode()->SetActive(status == SkillStatus::ForSale);
}

}  // namespace game
