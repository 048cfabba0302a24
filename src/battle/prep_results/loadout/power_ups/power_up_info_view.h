// The loadout's pane about one power-up, from which more uses are bought and its skill tree is opened.
#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Label;
class ScrollView;
}  // namespace engine

namespace game {

struct BrekPowerUp;
struct PowerUpInfo;

class PowerUpInfoView : public engine::Component {
public:
    FIELDS(btnSkillTree, _btnBuyUsage, _imgIcon, _txtName, _txtDesc, _txtUsage, _txtBuyUsageCost, _txtSkillTreeLevel,
           _btnSkillTreeMax, _icNoti, _scroll);

    Ref<engine::Button> btnSkillTree;  // a tutorial points at it

    void SetupData(std::shared_ptr<BrekPowerUp> config);
    void UpdateView();

    void OnClickedBuyUsage();
    void OnClickedSkillTree();

    void OnCreate() override;

private:
    void ShowRecord(const PowerUpInfo* info);
    void OnChanged();

    Ref<engine::Button> _btnBuyUsage;
    Ref<engine::Image> _imgIcon;
    Ref<engine::Label> _txtName;
    Ref<engine::Label> _txtDesc;
    Ref<engine::Label> _txtUsage;
    Ref<engine::Label> _txtBuyUsageCost;
    Ref<engine::Label> _txtSkillTreeLevel;
    Ref<Node> _btnSkillTreeMax;  // the mark of a finished skill tree
    Ref<Node> _icNoti;
    Ref<engine::ScrollView> _scroll;

    std::shared_ptr<BrekPowerUp> _config;
};

}  // namespace game
