// A power-up's skill tree: nine points on six levels, bought with flower. Defence holds the odd levels and attack and
// support the even ones; a point of the highest open level opens the next.
#pragma once

#include "progression/popups/purchase_popup.h"
#include "progression/purchase_popups.h"
#include "progression/skill_trees/skill_node.h"

namespace game {

class BrekPowerUpSkillTreeInfo;

// The payload of the message "PUSkillTreeComp": the point that has been chosen.
struct PUChild {
    SkillBranch branch = SkillBranch::DEFENSE;
    int level = 0;
};

class PowerUpSkillTreeView : public PurchasePopup<PowerUpSkillTreeParam> {
public:
    FIELDS_WITH_BASE(PurchasePopup, _name, _picture, _tree, _branches, _offer, _tooltip, _tooltipText);

    // ---- For the tutorials ----
    Node* GetUpgradeButtonPosition() const { return _offer->upgrade->GetNode(); }
    Node* GetBackButtonPosition() const { return GetCloseButtonPosition(); }
    bool IsShowUpgrade() const { return GetUpgradeButtonPosition()->IsActiveSelf(); }

    void OnCreate() override;
    void Start() override;
    void OnDisable() override;

private:
    void OnSetProperties() override;
    void OnClickedClose() override;

    const std::string& Code() const;
    void ShowTree(const BrekPowerUpSkillTreeInfo& tree);
    void ShowBranch(const BrekPowerUpSkillTreeInfo& tree, SkillBranch branch);
    void Select(SkillPick pick);
    void ShowTooltip();
    void OnClickedUpgrade();
    void OnLearnt(PUChild point, Ref<SkillNode> node);

    Ref<engine::Label> _name;
    Ref<engine::Image> _picture;
    Ref<Node> _tree;
    std::array<Ref<Node>, 3> _branches;  // attack, defence, support
    Ref<SkillOffer> _offer;
    Ref<Node> _tooltip;
    Ref<engine::Label> _tooltipText;

    PUChild _selected;
    Ref<SkillNode> _selectedNode;
    int _price = 0;
    bool _isBuying = false;
};

}  // namespace game
