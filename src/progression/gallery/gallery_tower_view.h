// The page of the gallery about one tower. It levels the tower up in place, and opens its boost and its skill tree.
#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Label;
class ParticleSystem;
}  // namespace engine

namespace game {

class BrekTower;
class GalleryPage;
class GalleryTowerList;
class TowerData;
class TowerStatRows;
class UnitFigure;

class GalleryTowerView : public engine::Component {
public:
    FIELDS(_page, _list, _figure, _ground, _frame, _stats, _level, _pollen, _interval, _recharge, _description,
           _btnUpgrade, _upgradeCost, _genesIcon, _icNotiGenes, _btnSkillTree, _skillTreeLevel, _icNotiFlower,
           _btnBoost, _boostCost, _boostCurrency, _tooltip, _buttonFullScreen, _upgradeEffect, _excludedFromBoosting);

    void OnCreate() override;
    // Needs _tooltipRest, which OnCreate reads; before that the tooltip would go to the origin.
    void OnEnable() override { HideTooltip(); }

private:
    // The player's side of the shown tower. Null until Show has run; callers also allow for a
    // tower without a record.
    std::shared_ptr<TowerData> Record() const;
    int BoostPrice() const;

    // ---- Drawing ----
    void Show(std::shared_ptr<BrekTower> tower);
    void ShowFacts();
    void ShowButtons();
    void UpdateUIGenes();
    void HandleIconNoti();
    // Redraws the page only if it shows that tower, but the list in either case.
    void Refresh(const std::string& changedTower);

    // ---- Spending ----
    void OnClickedLevelUp();
    // The argument must hold the stats from before the purchase, as the gains are shown against
    // them.
    void PlayLevelUp(const BrekTower& before);
    // The tower is the one that the purchase was begun for, not always the one in _tower.
    void OnLevelUpAnswer(const std::shared_ptr<BrekTower>& tower, bool rose);
    void CompleteLevelUp(const BrekTower& tower);
    void OnClickedBoost();
    void OnClickedSkillTree();

    void ShowTooltip();
    void HideTooltip();

    Ref<GalleryPage> _page;
    Ref<GalleryTowerList> _list;
    Ref<UnitFigure> _figure;
    Ref<engine::Image> _ground;
    Ref<engine::Image> _frame;
    Ref<TowerStatRows> _stats;
    Ref<engine::Label> _level;
    Ref<engine::Label> _pollen;
    Ref<engine::Label> _interval;
    Ref<engine::Label> _recharge;
    Ref<Node> _description;
    Ref<engine::Button> _btnUpgrade;
    Ref<engine::Label> _upgradeCost;
    Ref<Node> _genesIcon;
    Ref<Node> _icNotiGenes;
    Ref<engine::Button> _btnSkillTree;
    Ref<engine::Label> _skillTreeLevel;
    Ref<Node> _icNotiFlower;
    Ref<engine::Button> _btnBoost;
    Ref<engine::Label> _boostCost;
    Ref<engine::Image> _boostCurrency;
    Ref<Node> _tooltip;
    Ref<engine::Button> _buttonFullScreen;  // puts the tooltip away
    Ref<engine::ParticleSystem> _upgradeEffect;
    std::vector<std::string> _excludedFromBoosting;  // towers that have neither levels nor skills

    // The tower on show, null until the first Show.
    std::shared_ptr<BrekTower> _tower;
    // True from the accepted click to the answer; meanwhile it locks the level button, whichever
    // tower is shown.
    bool _isLevelling = false;
    // Where the bob starts and where HideTooltip returns the tooltip.
    Vec2 _tooltipRest{};
    // Without the extra height that excluded towers get.
    Vec2 _descriptionSize{};
};

}  // namespace game
