// A tower's skill tree: three branches whose steps are bought in order, with flower. Every third tower level opens one
// more step of each. The predator plant has a single step a branch, open from the start.
#pragma once

#include <optional>

#include "core/player/tower_data.h"
#include "progression/popups/purchase_popup.h"
#include "progression/purchase_popups.h"
#include "progression/skill_trees/skill_node.h"

namespace game {

class TowerPortrait;

// The value of the signal TowerSkillTree/TowerSkillTreeSelected.
struct SkillTreeItemData {
    SkillBranch statsType = SkillBranch::ATTACK;
    SkillStatus status = SkillStatus::Locked;
    int price = 0;
    int itemLevel = 0;  // from 1
};

class BrekPopupTowerSkillTree : public PurchasePopup<TowerSkillTreeParam> {
public:
    FIELDS_WITH_BASE(PurchasePopup, _content, _portrait, _towerName, _skillTreeLevel, _branches, _offer, _tooltip,
                     _tooltipText, _blocker);

    // ---- For the tutorials ----
    void SelectNextAttackStep();
    bool CheckAvailableUpgrade() const { return _selected.status == SkillStatus::ForSale; }
    Node* GetUpgradeButtonPosition() const { return _offer->upgrade->GetNode(); }
    Node* GetBackButtonPosition() const { return GetCloseButtonPosition(); }
    void SetUpgradeButtonActive(bool active) { GetUpgradeButtonPosition()->SetActive(active); }
    bool IsUpgradeButtonActive() const { return GetUpgradeButtonPosition()->IsActiveSelf(); }

    void OnCreate() override;

private:
    void OnSetProperties() override;
    void OnClickedClose() override;

    SkillTreeInfo Skills() const;
    StepsBought Bought() const;
    int Steps() const;
    int Reach() const;
    SkillStatus StatusOf(SkillPick step) const;
    int GetPrice(int itemLevel) const;
    SkillNode* NodeOf(SkillPick step) const;  // null beyond the branch

    void ShowTree();
    void ShowBranch(SkillBranch branch);
    void Select(SkillPick step);
    void ShowTooltip(const SkillNode& node);
    void OnClickUpgradeSkillTree();
    void OnAnswer(SkillBranch branch, bool learnt);

    Ref<Node> _content;
    Ref<TowerPortrait> _portrait;
    Ref<engine::Label> _towerName;
    Ref<engine::Label> _skillTreeLevel;
    std::array<Ref<Node>, 3> _branches;  // the rows of steps: attack, defence, support
    Ref<SkillOffer> _offer;
    Ref<Node> _tooltip;
    Ref<engine::Label> _tooltipText;
    Ref<Node> _blocker;  // up while a purchase is under way

    SkillTreeItemData _selected;
    engine::Job _hideTooltip;
};

}  // namespace game
