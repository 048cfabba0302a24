// The power-ups that the player takes along: the cards, the three slots, and the choice remembered from the last
// battle.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/units/power_up.h"
#include "engine/scene/component.h"

namespace game {

class OwnedPowerUpComp;
class PowerUpInfoView;
class SelectedPowerUpComp;
struct PowerUpInfo;

bool IsOwnedPowerUpForSelectTower(const PowerUpInfo* powerUpInfo);

class LoadoutPowerUps : public engine::Component {
public:
    FIELDS(_contentOnwedPowerup, _contentSelectedPowerUp, _ownedPowerUpComp, _lockCovers, powerUpInfoView);

    Ref<PowerUpInfoView> powerUpInfoView;

    // ---- Building ----
    void SetupOwnedPowerUp();
    void SetupDefaultSelectedPowerUp();
    void SetupUnlockPowerUp();
    void Reload();  // after a purchase

    const std::vector<std::shared_ptr<BrekPowerUp>>& Selected() const { return _selected; }
    void SaveListPowerUpSelected() const;
    Vec2 GetUnlockPowerUpTargetPosition() const;  // where the tutorial's new power-up flies to

    void OnCreate() override;

private:
    std::vector<int> DefaultChoice() const;  // indices of cards
    void OnCardPicked(OwnedPowerUpComp& card);
    void ShowInfoOf(BrekPowerUp::Type type);  // in the info pane, without picking it
    void Add(const OwnedPowerUpComp& card);
    void Remove(const std::string& code);
    void ShowSelection();

    Ref<Node> _contentOnwedPowerup;
    Ref<Node> _contentSelectedPowerUp;
    std::string _ownedPowerUpComp;  // a template
    std::vector<Ref<Node>> _lockCovers;

    std::vector<Ref<OwnedPowerUpComp>> _cards;
    std::vector<Ref<SelectedPowerUpComp>> _slots;
    std::vector<std::shared_ptr<BrekPowerUp>> _selected;  // in slot order
    bool _isApplyingDefaultSelection = false;
};

}  // namespace game
