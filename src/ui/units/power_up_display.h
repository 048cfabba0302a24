// How a power-up is shown, on whichever screen.
#pragma once

#include <memory>
#include <string>

#include "ui/units/unit_card.h"

namespace engine {
class Label;
}

namespace game {

struct BrekPowerUp;
struct PowerUpInfo;

// A record may be null: the player then has nothing of that power-up.
std::shared_ptr<PowerUpInfo> PowerUpRecord(const BrekPowerUp& powerUp);
bool IsMaxSkillTree(const PowerUpInfo* info);
std::string SkillTreeLevelText(const PowerUpInfo* info);
bool CanAffordSkillPoint(const PowerUpInfo* info);
// The percentage of the list price that a use costs, after what the skill tree takes off.
int GetActualPrice(const PowerUpInfo* info);

// A power-up's icon with its uses and its skill level (template PowerUpPortrait).
class PowerUpPortrait : public engine::Component {
public:
    FIELDS(_imgIcon, _txtTurnsLeft, _txtSkillTreeLevel);

    void Show(const BrekPowerUp& powerUp, int uses);

private:
    Ref<engine::Image> _imgIcon;
    Ref<engine::Label> _txtTurnsLeft;
    Ref<engine::Label> _txtSkillTreeLevel;
};

// The card of a power-up that the player has (template OwnedPowerUpCard). Its node takes the code as its name.
class OwnedPowerUpComp : public UnitCard {
public:
    using Callback = std::function<void(OwnedPowerUpComp& card)>;

    FIELDS_WITH_BASE(UnitCard, _portrait, _icNoti, _txtName);

    void Setup(std::shared_ptr<BrekPowerUp> config, Callback callBack);  // shows the config's number of uses
    void DefaultSelected();

    const std::shared_ptr<BrekPowerUp>& GetConfig() const { return _config; }
    const std::string& PowerUpCode() const;

private:
    void OnClicked() override;

    Ref<PowerUpPortrait> _portrait;
    Ref<Node> _icNoti;
    Ref<engine::Label> _txtName;  // the collection's cards name their power-up; the loadout's do not

    std::shared_ptr<BrekPowerUp> _config;
    Callback _callBack;
};

}  // namespace game
