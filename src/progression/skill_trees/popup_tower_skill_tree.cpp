/*
 * Shows a tower's attack, defense and support skills as branches of steps, and sells the steps for
 * flower. What is drawn follows from three numbers: the steps a branch has, how many the tower can
 * reach and how many are bought, worked out afresh from the player's record. Opening draws the
 * tree and then selects a step; the selection fills the offer and is what the upgrade button buys.
 * After a purchase the tree has to be redrawn before the next step is selected. Step indexes count
 * from 0 and item levels from 1.
 */
#include "progression/skill_trees/popup_tower_skill_tree.h"

#include "core/config/config_manager.h"
#include "core/config/unit_tables.h"
#include "core/player/data_manager.h"
#include "core/player/upgrade_tower_data.h"
#include "core/screen_shape.h"
#include "core/text/texts.h"
#include "core/units/skill_tree.h"
#include "core/units/tower.h"
#include "engine/scene/register.h"
#include "engine/scene/signals.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "progression/tower_spending.h"
#include "progression/widgets/checkout.h"
#include "ui/popups/popup_manager.h"
#include "ui/units/tower_display.h"
#include "ui/units/unit_card.h"

namespace game {
namespace {

constexpr float kPhoneScale = 0.9f;
constexpr float kTabletScale = 1.15f;
constexpr float kTooltipSeconds = 3;  // real time
constexpr Vec2 kTooltipOffset{0, 50};

std::string_view AbilityName(const BrekTower& tower, SkillPick step) {
    // A branch may list fewer abilities than the tree has steps. A step past the end gets an empty
    // name instead of reading out of range.
    const auto nameIn = [&](const auto& branch) -> std::string_view {
        return step.index < std::ssize(branch.abilities) ? base::EnumName(branch.abilities[step.index].ability) : "";
    };
    return OfBranch(step.branch, nameIn(tower.skillTreeAttack), nameIn(tower.skillTreeDefense),
                    nameIn(tower.skillTreeSupport));
}

}  // namespace

REGISTER_COMPONENT(BrekPopupTowerSkillTree);

void BrekPopupTowerSkillTree::OnCreate() {
    PurchasePopup::OnCreate();
    _content->SetScale(BrekUtils::GetDeviceType() == DeviceType::Tablet ? kTabletScale : kPhoneScale);
    _offer->upgrade->onClick.Subscribe(this, &BrekPopupTowerSkillTree::OnClickUpgradeSkillTree);
}

void BrekPopupTowerSkillTree::SelectNextAttackStep() {
    // The bought count is also the index of the next step: with 2 bought, index 2 is the third. A
    // finished branch stays on its last step. With no steps at all the index is -1, which Select
    // ignores.
    Select({SkillBranch::ATTACK, std::min(Steps() - 1, Bought().attack)});
}

void BrekPopupTowerSkillTree::OnSetProperties() {
    _portrait->Show(*_properties.configData);
    _towerName->SetKey("NAME_" + _properties.configData->towerCode);
    ShowTree();
    Select(FirstTowerPick(Bought(), Reach(), Steps()));
}

void BrekPopupTowerSkillTree::OnClickedClose() {
    PlayButtonSound();
    Popup()->InstantHide();
}

// Looked up afresh, as a reload replaces the records.
SkillTreeInfo BrekPopupTowerSkillTree::Skills() const {
    auto record = BrekDataManager::Instance()->GetTowerData()->GetTowerDataByCode(_properties.configData->towerCode);
    // Falls back to the record the popup was opened with. If that is missing too, or has no skill
    // info, the default SkillTreeInfo is used.
    if (!record) record = _properties.towerData;
    return record ? record->skillTreeInfo.value_or(SkillTreeInfo{}) : SkillTreeInfo{};
}

StepsBought BrekPopupTowerSkillTree::Bought() const {
    const SkillTreeInfo skills = Skills();
    return {skills.currentSkillTreeAttack, skills.currentSkillTreeDefense, skills.currentSkillTreeSupport};
}

int BrekPopupTowerSkillTree::Steps() const {
    constexpr int kRoomFor = 6;
    // A predator plant has one step a branch at most, other towers six. The clamp also keeps a
    // negative maximum from becoming a step count.
    return std::clamp(Skills().maxLevelSkillTree, 0, IsPredatorPlant(*_properties.configData) ? 1 : kRoomFor);
}

int BrekPopupTowerSkillTree::Reach() const {
    const BrekTower& tower = *_properties.configData;
    // The steps of a branch that the tower's level opens, rounded down: if a step took 3 tower
    // levels, level 7 would open 2. Predator plants ignore the level and can reach all their
    // steps.
    return IsPredatorPlant(tower) ? Steps() : std::min(tower.level / kTowerLevelsPerSkillLevel, Steps());
}

SkillStatus BrekPopupTowerSkillTree::StatusOf(SkillPick step) const {
    // Locked is tested first, so it wins over Bought. With a reach of 4 and 2 bought, indexes 0
    // and 1 are Bought, 2 and 3 ForSale, and the rest Locked. ForSale therefore covers more than
    // the next step, and the click handler checks the order.
    if (step.index >= Reach()) return SkillStatus::Locked;
    return step.index < Bought().In(step.branch) ? SkillStatus::Bought : SkillStatus::ForSale;
}

int BrekPopupTowerSkillTree::GetPrice(int itemLevel) const {
    const auto prices = BrekDataManager::Instance()->GetUpgradeTowerData();
    // A predator plant has one flat price, so itemLevel doesn't matter for it.
    return IsPredatorPlant(*_properties.configData) ? prices->GetCostUpgradePredatorPlant()
                                                    : prices->GetCostUpgradeTowerSkillTreeByLevel(itemLevel);
}

SkillNode* BrekPopupTowerSkillTree::NodeOf(SkillPick step) const {
    // Callers may pass -1 or an index past the end and get null. For a valid index, ShowBranch
    // must already have made the step widgets. The branch's enum value is its place in _branches,
    // so the two orders must agree.
    if (step.index < 0 || step.index >= Steps()) return nullptr;
    return _branches[static_cast<int>(step.branch)]->Child(step.index)->GetInChildren<SkillNode>();
}

void BrekPopupTowerSkillTree::ShowTree() {
    const SkillTreeInfo skills = Skills();
    // Without the test on Steps, a tower that has no steps could read as MAX.
    const bool isComplete = Steps() > 0 && skills.IsMaxSkillTreeLevel();
    _skillTreeLevel->SetText(isComplete ? Tr("MAX") : std::to_string(skills.TotalSkillTreeLevel()));
    for (const SkillBranch branch : kSkillBranches) ShowBranch(branch);
}

// Each step comes with the stretch of vine that leads up to it.
void BrekPopupTowerSkillTree::ShowBranch(SkillBranch branch) {
    // Must come before the loop, as NodeOf looks for its node among these widgets and the result
    // is dereferenced unchecked.
    const auto vines = ShowWidgets<engine::Image>(*_branches[static_cast<int>(branch)], "TowerSkillStep", Steps());
    for (int index = 0; index < Steps(); ++index) {
        const SkillPick step{branch, index};
        const SkillStatus status = StatusOf(step);
        const engine::Picture icon = SkillIcon(AbilityName(*_properties.configData, step), branch);
        SkillNode& node = *NodeOf(step);
        node.GetNode()->SetName(fmt::format("{}_{}", base::EnumName(branch), index + 1));
        // The step is captured by value, so each node keeps its own index after the loop has moved
        // on.
        node.onClick = [this, step] { Select(step); };
        vines[index]->picture = status == SkillStatus::Bought ? "skill_vine" : "skill_vine_bare";
        switch (status) {
            case SkillStatus::Locked: node.Show(status, "img_inactive_upgrade_skill", icon, "ic_lock"); break;
            case SkillStatus::ForSale:
                node.Show(status, "img_active_upgrade_avai_skill_green", icon, "skill_plus");
                break;
            case SkillStatus::Bought: node.Show(status, "img_final_upgrade_skill", icon, "ic_checked"); break;
        }
    }
}

void BrekPopupTowerSkillTree::Select(SkillPick step) {
    const SkillNode* chosen = NodeOf(step);
    // A step outside the tree leaves the former selection and offer standing.
    if (!chosen) return;
    for (SkillNode* node : _content->GetAllInChildren<SkillNode>()) node->ToggleHighlight(node == chosen);
    // A snapshot: index 2 is stored as item level 3 with the price and status of this moment. It
    // goes stale once a step is bought, which is why OnAnswer selects again.
    _selected = {step.branch, StatusOf(step), GetPrice(step.index + 1), step.index + 1};
    engine::SendSignal("TowerSkillTree", "TowerSkillTreeSelected", _selected);

    const std::string& code = _properties.configData->towerCode;
    const SkillTree* row = ConfigManager::Instance()->ConfigTowerInfo().GetTowerSkillTreeDesc(
        code, BranchAs<TowerSkillStatsType>(step.branch), _selected.itemLevel);
    const auto text = [&](std::string_view what) {
        // Name and description keys differ by SKILL_NAME_ alone and end in the row's level.
        // Without a row both texts stay empty.
        return row ? Tr(fmt::format("{}_{}_{}{}", TextKeyPrefix(step.branch), code, what, row->level)) : "";
    };
    _offer->Show(text("SKILL_NAME_"), text(""), _selected.price, _selected.status);

    // A timer left from an earlier locked step would otherwise hide the new tooltip too soon.
    _hideTooltip.Stop();
    _tooltip->SetActive(false);
    if (_selected.status == SkillStatus::Locked) ShowTooltip(*chosen);
}

void BrekPopupTowerSkillTree::ShowTooltip(const SkillNode& node) {
    // The tooltip is placed from the node's world position, so the layout has to be settled first;
    // fresh widgets may not have been arranged yet.
    engine::RebuildLayout(*_content);
    _tooltipText->SetKey("TOWER_SKILL_TREE_TOOL_TIPS",
                         {std::to_string(_selected.itemLevel * kTowerLevelsPerSkillLevel)});
    _tooltip->SetPosition(node.GetNode()->ToWorld(kTooltipOffset));
    _tooltip->SetActive(true);
    _hideTooltip = After(kTooltipSeconds, [this] { _tooltip->SetActive(false); });
}

void BrekPopupTowerSkillTree::OnClickUpgradeSkillTree() {
    PlayButtonSound();
    if (!CanPayOrOfferShop(BrekConstant::CurrencyType::FLOWER, _selected.price)) return;
    const SkillBranch branch = _selected.statsType;
    // Turns away steps beyond the next one. With 1 bought, item level 2 passes and 3 gets the
    // message.
    if (Bought().In(branch) + 1 < _selected.itemLevel) {
        return BrekPopupManager::Instance()->ShowMessage(Tr("ERROR"), Tr("NEED_UNLOCK_PREVIOUS_LEVEL"));
    }
    // The button and the blocker are set before TrainTower, which may answer before it returns.
    // OnAnswer undoes both, so in the other order the popup would stay blocked.
    _offer->upgrade->SetInteractable(false);
    _blocker->SetActive(true);
    // The branch and the callback are copied, so the caller hears of a learnt skill even if the
    // popup is gone. An open popup is updated first.
    TrainTower(_properties.configData, branch,
               [self = Ref(this), branch, onLearnt = _properties.callBack](bool learnt) {
                   if (self) self->OnAnswer(branch, learnt);
                   if (learnt && onLearnt) onLearnt();
               });
}

void BrekPopupTowerSkillTree::OnAnswer(SkillBranch branch, bool learnt) {
    // Input comes back on either answer; a refusal changes nothing else, and the selection stays
    // for another try.
    _offer->upgrade->SetInteractable(true);
    _blocker->SetActive(false);
    if (!learnt) return;
    ShowTree();
    // The count already includes the new step, so with 3 bought the node to celebrate is index 2.
    // A count of 0 gives -1 and no celebration.
    if (SkillNode* node = NodeOf({branch, Bought().In(branch) - 1})) {
        node->Celebrate(OfBranch(branch, "skill_learnt_orange", "skill_learnt_purple", "skill_learnt_green"));
    }
    Select(NextTowerPick(branch, Bought(), Reach(), Steps()));
}

}  // namespace game
