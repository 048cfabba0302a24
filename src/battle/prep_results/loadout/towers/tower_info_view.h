// The loadout's pane about one of the player's towers, where it can also be levelled, boosted and trained.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class BrekTower;
class InfoFrame;
class TowerData;
class TowerPortrait;
enum class Analytic;
enum class TutorialEventType;

class TowerInfoView : public engine::Component {
public:
    FIELDS(btnUpgrade, btnBoost, btnSkillTree, iconSkillTree, _portrait, _frame, _txtTowerName, _txtTowerDesc,
           _txtTowerLevel, _hpText, _atkText, _defText, _txtSkillTree, _txtGeneProgress, _txtBoostPrices, _iconNectar,
           _boostFreeObj, _btnBoosted, _iconGenes, _iconNotiGenes, _iconNotiFlower, _icBoost, _objSkillTreeUnlockBadge,
           _growthParts, _effectUpgradeTower, _effectBoostTower);

    // The tutorials point at these, and disable those that they do not teach.
    Ref<engine::Button> btnUpgrade;
    Ref<engine::Button> btnBoost;
    Ref<engine::Button> btnSkillTree;
    Ref<Node> iconSkillTree;

    void SetUpData(std::shared_ptr<BrekTower> config);
    void UpdateView();
    void DoExpandAnimation(bool isExpanded);
    void ShowSkillTreeUnlockBadge(bool isShow) { _objSkillTreeUnlockBadge->SetActive(isShow); }

    bool IsBoosted() const;
    bool CanUpgradeLevel() const;
    bool IsMaxUpgradeSkillTreeAttack() const;

    void OnClickedUpgradeTower();
    void OnClickedBoost();
    void OnClickedSkillTree();

    void OnCreate() override;
    void OnEnable() override;

private:
    // Looked up every time, because a reload of the player's state replaces it. Null when there is none.
    std::shared_ptr<TowerData> Record() const;
    int NextLevelPrice() const;  // 0 at the last level
    void ShowStats();
    void ShowPrices();
    void ShowBadges();
    void PlayEffect(const std::string& effect);
    void Celebrate(Analytic purchase, const std::string& towerCode, TutorialEventType tutorialEvent);

    Ref<TowerPortrait> _portrait;
    Ref<InfoFrame> _frame;
    Ref<engine::Label> _txtTowerName;
    Ref<engine::Label> _txtTowerDesc;
    Ref<engine::Label> _txtTowerLevel;
    Ref<engine::Label> _hpText;
    Ref<engine::Label> _atkText;
    Ref<engine::Label> _defText;
    Ref<engine::Label> _txtSkillTree;
    Ref<engine::Label> _txtGeneProgress;
    Ref<engine::Label> _txtBoostPrices;
    Ref<Node> _iconNectar;
    Ref<Node> _boostFreeObj;
    Ref<Node> _btnBoosted;
    Ref<Node> _iconGenes;
    Ref<Node> _iconNotiGenes;
    Ref<Node> _iconNotiFlower;
    Ref<Node> _icBoost;
    Ref<Node> _objSkillTreeUnlockBadge;
    std::vector<Ref<Node>> _growthParts;  // stats, level and buttons: a tower that eats nests has none
    std::string _effectUpgradeTower;      // particle effects
    std::string _effectBoostTower;

    std::shared_ptr<BrekTower> _config;
    bool _isLevelling = false;  // a request is out
    bool _isBoosting = false;
};

}  // namespace game
