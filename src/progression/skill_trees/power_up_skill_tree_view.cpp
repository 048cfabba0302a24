/*
 * Draws a power-up's skill tree and carries the purchase of a point. Opening runs through
 * OnSetProperties, which draws the tree and then has Select fill the strip that sells the point; a
 * click on a point goes straight to Select. Select keeps the branch, level, node and price that
 * ShowTooltip and OnClickedUpgrade read later. A successful purchase comes back through OnLearnt,
 * which fetches the tree again, redraws it and moves the choice on. Nodes must be drawn before
 * Select runs, because it takes its node from the row's children.
 */
#include "progression/skill_trees/power_up_skill_tree_view.h"

#include <algorithm>

#include "backend/records/player_records.h"
#include "core/config/config_manager.h"
#include "core/config/unit_tables.h"
#include "core/player/data_manager.h"
#include "core/player/power_up_skill_tree_data.h"
#include "core/text/texts.h"
#include "core/tutorials/battle/tutorial_v2_manager.h"
#include "core/units/power_up_skill_tree_level.h"
#include "core/units/unit_config_manager.h"
#include "engine/scene/register.h"
#include "engine/scene/scenes.h"
#include "engine/scene/signals.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "progression/power_up_spending.h"
#include "progression/widgets/checkout.h"
#include "ui/units/unit_card.h"

namespace game {
namespace {

using Tree = BrekPowerUpSkillTreeInfo;

// The target names in Start carry this number as plain text, so changing it here does not rename
// them.
constexpr int kLessonLevel = 7;
constexpr Vec2 kTooltipOffset{0, 50};

struct Tier {
    const char* forSale;
    const char* bought;
    const char* medal;
    const char* effect;
};

// The order matters, since TierOf turns pairs of levels into an index: 1 and 2 take the first row,
// 3 and 4 the second, 5 and 6 the third.
constexpr Tier kTiers[] = {
    {"img_active_upgrade_avai_skill_green", "img_upgraded_normal_skill", "ic__lowlv_sup_skill", "skill_learnt_green"},
    {"img_avtive_upgrade_avai_skill_pur", "img_avtive_upgrade_avai_skill_pur", "ic_medium_lv_sup_skill",
     "skill_learnt_purple"},
    {"img_active_upgrade_avai_skill_orange", "img_final_upgrade_skill", "ic_highest_lv_sup_skill",
     "skill_learnt_orange"},
};

// Level 4 gives (4 - 1) / 2 = 1, the second tier. A level past the table, such as 7 with index 3,
// falls back to the first tier instead of reading beyond the end.
const Tier& TierOf(int level) {
    const int index = (level - 1) / 2;
    return kTiers[index > 0 && index < std::ssize(kTiers) ? index : 0];
}

// The result refers into the tree, so the tree must outlive it.
const std::vector<PowerUpSkillTreePoint>& PointsOf(const Tree& tree, SkillBranch branch) {
    return *OfBranch(branch, &tree.attack, &tree.defense, &tree.support);
}

// A bought point stays bought whatever level is open. With currentSkilltree at 3, an unbought
// point of level 1 or 3 is for sale and one of level 4 is locked.
SkillStatus StatusOf(const Tree& tree, PUChild point) {
    const auto& bought = *OfBranch(point.branch, &tree.currentAttack, &tree.currentDefense, &tree.currentSupport);
    if (std::ranges::count(bought, point.level) > 0) return SkillStatus::Bought;
    return tree.currentSkilltree < point.level ? SkillStatus::Locked : SkillStatus::ForSale;
}

StepsBought BoughtIn(const Tree& tree) {
    using enum UpgradePowerUpType;
    return {tree.GetLowestSkillTreeLevel(ATTACK), tree.GetLowestSkillTreeLevel(DEFENSE),
            tree.GetLowestSkillTreeLevel(SUPPORT)};
}

engine::Picture IconOf(const std::string& code, PUChild point) {
    const auto branch = BranchAs<BrekPowerUpSkillTreeLevel::Type>(point.branch);
    for (const auto* skill : BrekPowerUpSkillTreeLevelContainer::Shipped().GetListSKillTreeByPowerUpCode(code)) {
        // A skill without modifiers is passed over, because the icon is picked by the name of the
        // first one.
        if (skill->TreeType != branch || skill->RequiredLevel != point.level || skill->modifiers.empty()) continue;
        return SkillIcon(base::EnumName(skill->modifiers.front().kind), point.branch);
    }
    return SkillIcon("", point.branch);
}

void TellLesson(TutorialEventType event) {
    const bool isLessonLevel = BrekDataManager::Instance()->GetUserData()->CurrentPlayLevel() == kLessonLevel;
    if (isLessonLevel && engine::IsSceneLoaded("5-GamePlay") && IsTutorialPending(kLessonLevel)) {
        TutorialEventBus::Publish(event);
    }
}

// The vine between two points. It is in leaf once both are bought.
class PUSkillTreeFillRenderer : public engine::Component {
public:
    FIELDS(_fill, _startBranch, _startLevel, _endBranch, _endLevel);

    void Render(const Tree& tree) {
        const bool isGrown = StatusOf(tree, {_startBranch, _startLevel}) == SkillStatus::Bought &&
                             StatusOf(tree, {_endBranch, _endLevel}) == SkillStatus::Bought;
        _fill->fillAmount = isGrown ? 1 : 0;
    }

private:
    Ref<engine::Image> _fill;
    SkillBranch _startBranch = SkillBranch::DEFENSE;
    int _startLevel = 0;
    SkillBranch _endBranch = SkillBranch::DEFENSE;
    int _endLevel = 0;
};

}  // namespace

REGISTER_COMPONENT(PUSkillTreeFillRenderer);
REGISTER_COMPONENT(PowerUpSkillTreeView);

void PowerUpSkillTreeView::OnCreate() {
    PurchasePopup::OnCreate();
    _offer->upgrade->onClick.Subscribe(this, &PowerUpSkillTreeView::OnClickedUpgrade);
}

void PowerUpSkillTreeView::Start() {
    if (auto* tutorials = TutorialV2Manager::Instance()) {
        tutorials->RegisterTarget("L7_UPGRADE_BTN", GetUpgradeButtonPosition());
        tutorials->RegisterTarget("L7_BACK_BTN", GetBackButtonPosition());
        tutorials->RegisterTarget("L7_SKILL_TREE", _offer->GetNode());
    }
}

void PowerUpSkillTreeView::OnDisable() {
    // The callback is taken out before it runs, so disabling the popup again, even from inside the
    // callback, does not run it twice for the same properties.
    if (const Action onClose = std::exchange(_properties.OnClose, {})) onClose();
}

void PowerUpSkillTreeView::OnSetProperties() {
    const auto& player = *BrekDataManager::Instance();
    if (!player.GetPowerUpSkillTreeData()->IsAvailable()) {
        player.GetPowerUpSkillTreeData()->Update(player.GetGameData()->powerupSkilltreeInfo);
        BrekUnitConfigManager::Instance()->ForceUpdatePowerUpCooldown();
    }
    _name->SetKey(Code() + "_NAME");
    _picture->picture = _properties.Config->avatar;

    const auto tree = PlayersPowerUpSkillTree(Code());
    _tree->SetActive(tree != nullptr);
    // Without a tree the strip shows only the notice, and the Locked status keeps its upgrade
    // button hidden.
    if (!tree) return _offer->Show("", Tr("SKILL_TREE_UNAVAILABLE"), 0, SkillStatus::Locked);
    ShowTree(*tree);
    Select(FirstPowerUpPick(BoughtIn(*tree)));
}

void PowerUpSkillTreeView::OnClickedClose() {
    TellLesson(TutorialEventType::SkillTreeBack);
    PurchasePopup::OnClickedClose();
}

const std::string& PowerUpSkillTreeView::Code() const {
    return _properties.Config->powerUpCode;
}

void PowerUpSkillTreeView::ShowTree(const Tree& tree) {
    for (const SkillBranch branch : kSkillBranches) ShowBranch(tree, branch);
    for (auto* vine : _tree->GetAllInChildren<PUSkillTreeFillRenderer>()) vine->Render(tree);
    // Comes after the nodes are in place, so that the tooltip, which Select positions from a node,
    // finds them laid out.
    engine::RebuildLayout(*_tree);
}

void PowerUpSkillTreeView::ShowBranch(const Tree& tree, SkillBranch branch) {
    const auto& points = PointsOf(tree, branch);
    const auto nodes = ShowWidgets<SkillNode>(*_branches[static_cast<int>(branch)], "SkillNode", points.size());
    for (int index = 0; index < std::ssize(points); ++index) {
        const PUChild point{branch, points[index].level};
        const Tier& tier = TierOf(point.level);
        const engine::Picture icon = IconOf(Code(), point);
        SkillNode& node = *nodes[index];
        node.GetNode()->SetName(fmt::format("{}_{}", base::EnumName(branch), point.level));
        // Assigned rather than subscribed, so a redraw replaces the handler instead of adding a
        // second one. It passes the position in the branch, not the level, as Select expects.
        node.onClick = [this, branch, index] { Select({branch, index}); };
        switch (const SkillStatus status = StatusOf(tree, point)) {
            case SkillStatus::Locked: node.Show(status, "img_inactive_upgrade_skill", icon, "ic_lock"); break;
            case SkillStatus::ForSale: node.Show(status, tier.forSale, icon, "skill_plus"); break;
            case SkillStatus::Bought: node.Show(status, tier.bought, icon, tier.medal); break;
        }
    }
}

void PowerUpSkillTreeView::Select(SkillPick pick) {
    const auto tree = PlayersPowerUpSkillTree(Code());
    if (!tree || PointsOf(*tree, pick.branch).empty()) return;
    const auto& points = PointsOf(*tree, pick.branch);
    const Node& row = *_branches[static_cast<int>(pick.branch)];
    // A pick beyond the branch lands on its last point: index 3 in a branch of three points with
    // three nodes becomes 2.
    const int index = std::min({pick.index, static_cast<int>(points.size()) - 1, row.ChildCount() - 1});

    _selected = {pick.branch, points[index].level};
    _selectedNode = row.Child(index)->Get<SkillNode>();
    // A point that carries no price counts as free.
    _price = points[index].priceUpgrade ? points[index].priceUpgrade->flower : 0;
    for (SkillNode* node : _tree->GetAllInChildren<SkillNode>()) node->ToggleHighlight(node == _selectedNode.Get());
    engine::SendMessage("PUSkillTreeComp", _selected);

    const SkillStatus status = StatusOf(*tree, _selected);
    const std::string rank = fmt::format("{}_POWERUP_LV{}", TextKeyPrefix(pick.branch), _selected.level);
    // The description may be missing. The strip then has blank texts but still shows the price and
    // state.
    const SkillTree* skill = ConfigManager::Instance()->ConfigPowerUpInfo().GetPowerUpSkillTreeDesc(
        Code(), BranchAs<UpgradePowerUpType>(pick.branch), _selected.level);
    _offer->Show(skill ? fmt::format("{}: {}", Tr(rank), Tr(skill->skillName)) : "", skill ? Tr(skill->desc) : "",
                 _price, status);

    _tooltip->SetActive(status == SkillStatus::Locked);
    if (status == SkillStatus::Locked) ShowTooltip();
}

// Says how many points of the other kind come before it.
void PowerUpSkillTreeView::ShowTooltip() {
    // Levels alternate between defence and the other two branches. A defence point of level 5 has
    // 5 / 2 = 2 even levels before it; an attack point of level 4 has (4 + 1) / 2 = 2 odd ones.
    const bool isDefense = _selected.branch == SkillBranch::DEFENSE;
    _tooltipText->SetKey(isDefense ? "DEF_TOOLTIP_POWERUP" : "ATK_SUP_TOOLTIP_POWERUP",
                         {std::to_string((_selected.level + (isDefense ? 0 : 1)) / 2)});
    _tooltip->SetPosition(_selectedNode->GetNode()->ToWorld(kTooltipOffset));
}

void PowerUpSkillTreeView::OnClickedUpgrade() {
    TellLesson(TutorialEventType::SkillTreeUpgraded);  // whether or not the player can pay, or the lesson would stick
    // A purchase under way is tested first, so a second click neither buys again nor brings up the
    // shop.
    if (_isBuying || !CanPayOrOfferShop(BrekConstant::CurrencyType::FLOWER, _price)) return;
    _isBuying = true;
    // Point and node are copied as they were at the click, since the player may choose another
    // before the answer comes. The owner's callback is copied too: it must hear of a success even
    // if the popup is gone by then.
    const auto onAnswer = [self = Ref(this), point = _selected, node = _selectedNode,
                           onLearnt = _properties.OnSkillTreeSuccess](bool learnt) {
        if (learnt && onLearnt) onLearnt();
        if (!self) return;
        self->_isBuying = false;
        if (learnt) self->OnLearnt(point, node);
    };
    BuyPowerUpSkill(Code(), _selected.branch, _selected.level, onAnswer);
}

void PowerUpSkillTreeView::OnLearnt(PUChild point, Ref<SkillNode> node) {
    const auto tree = PlayersPowerUpSkillTree(Code());
    if (!tree) return;
    ShowTree(*tree);
    // Follows the redraw, so the effect plays over a node that already looks bought.
    node->Celebrate(TierOf(point.level).effect);
    Select(NextPowerUpPick(point.branch, BoughtIn(*tree)));
}

}  // namespace game
