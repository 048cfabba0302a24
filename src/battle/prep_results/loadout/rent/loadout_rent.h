// The loadout's two ways to a hired tower: the rent tab, and the button that opens the rent popup.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace game {

class BrekTower;
class RentTowerCompAvatar;
class RentTowerInfoView;

class LoadoutRent : public engine::Component {
public:
    FIELDS(_contentRentTower, _rentTowerCompAvatar, _rentTowerInfoView, _btnRentPopup);

    void SetUpRentTower();

    // Neither puts the tower into a slot.
    void ShowFirstCard();
    void ShowReturnedTower(std::shared_ptr<BrekTower> tower);

    void OnShowPopupRentTower();

    void OnCreate() override;

private:
    void Pick(const RentTowerCompAvatar& card, bool isSelectDefault);
    void Highlight(const RentTowerCompAvatar* card);

    Ref<Node> _contentRentTower;
    std::string _rentTowerCompAvatar;  // a template
    Ref<RentTowerInfoView> _rentTowerInfoView;
    Ref<engine::Button> _btnRentPopup;
    std::vector<Ref<RentTowerCompAvatar>> _cards;
};

}  // namespace game
