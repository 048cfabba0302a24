// How a tower is put into pictures and words, on whichever screen.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class BrekTower;

int TowerTier(const BrekTower& tower);  // 1 to 6, one for every third level
bool IsObstacleConsumer(const BrekTower& tower);
bool IsPredatorPlant(const BrekTower& tower);
// "squares" after a count above one, in the languages whose nouns take a plural ending: English and Portuguese.
std::string SquareUnit(float count);
std::string RangeText(float range);                  // "(9 squares)"
std::string AttackTypeText(const BrekTower& tower);  // "Ranged (9 squares)"
// Its abilities and then its description, coloured for a dark ground.
std::string TowerDescription(const std::string& towerCode, std::string_view headingColor = "#FDC959",
                             std::string_view abilityColor = "#FFFFFF");
// Translates the headings in a tower's texts, and gives headings and abilities these colours ("#RRGGBB").
std::string DressAbilities(std::string text, std::string_view headingColor, std::string_view abilityColor);

// A tower's picture on the ground and in the frame of its tier (template TowerPortrait). All but the avatar is
// optional.
class TowerPortrait : public engine::Component {
public:
    FIELDS(_imgBackgroundLevel, _imgForgroundLevel, _imgAvatar, _imgAttackRange, _imgAvatarEnemy, _txtPollen,
           _txtAttackType);

    void Show(const BrekTower& tower);
    engine::Image& Avatar() const { return *_imgAvatar; }

private:
    void ShowCounteredNest(const BrekTower& tower);

    Ref<engine::Image> _imgBackgroundLevel;
    Ref<engine::Image> _imgForgroundLevel;
    Ref<engine::Image> _imgAvatar;
    Ref<engine::Image> _imgAttackRange;
    Ref<engine::Image> _imgAvatarEnemy;  // the nest that it eats
    Ref<engine::Label> _txtPollen;
    Ref<engine::Label> _txtAttackType;
};

}  // namespace game
