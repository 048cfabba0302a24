// The card of a tower that the player has (template OwnedTowerCard): portrait, cost, health and attack, and its marks.
#pragma once

#include <memory>
#include <string>

#include "ui/units/unit_card.h"

namespace engine {
class Label;
}

namespace game {

class BrekTower;
class TowerData;
class TowerPortrait;

class OwnedTowerComp : public UnitCard {
public:
    // `equip` is false when the tower is only to be looked at.
    using Callback = std::function<void(OwnedTowerComp& card, bool equip)>;

    FIELDS_WITH_BASE(UnitCard, _portrait, _txtHP, _txtAt, _contentInfo, _btnBannedTower, _iconNoti, _icBoost,
                     _icRecommend);

    // The card's node takes the tower's code as its name.
    void Setup(std::shared_ptr<BrekTower> config, Callback callBack = {}, bool isRecommed = false);
    void SetBanned(bool banned);  // after Setup

    void ShowUpgradeBadge();

    void DefaultSelected() { Report(false); }
    void DefaultSelectedTutorial() { Report(true); }

    const std::shared_ptr<BrekTower>& GetConfig() const { return _config; }
    const std::string& TowerCode() const;

private:
    void OnClicked() override;
    void Report(bool equip);
    void ShowStats(const TowerData* record);
    std::shared_ptr<TowerData> Record() const;

    Ref<TowerPortrait> _portrait;
    Ref<engine::Label> _txtHP;
    Ref<engine::Label> _txtAt;
    Ref<Node> _contentInfo;
    Ref<Node> _btnBannedTower;
    Ref<Node> _iconNoti;
    Ref<Node> _icBoost;
    Ref<Node> _icRecommend;

    std::shared_ptr<BrekTower> _config;
    Callback _callBack;
};

}  // namespace game
