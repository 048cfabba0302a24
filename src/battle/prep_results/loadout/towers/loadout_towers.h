// The towers that the player takes along: the cards to pick from, and the row of slots that they fill from the left.
// Every change reaches the battle's unit configuration at once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace game {

class BrekTower;
class OwnedTowerComp;
class SelectedTowerComp;
class TowerInfoView;
enum class SlotType;

class LoadoutTowers : public engine::Component {
public:
    using Tower = std::shared_ptr<BrekTower>;

    FIELDS(_contentOwnedTower, _contentSelectedTower, _ownedTowerComp, towerInfoView);

    Ref<TowerInfoView> towerInfoView;

    // ---- Building ----
    void SetupDefaultTowerSlot();
    void SetupOwnedTower();
    void SetupDefaultSelectedTower();
    void Reload();  // after an upgrade

    // ---- The choice ----
    const std::vector<Tower>& Selected() const { return _selected; }
    const std::vector<std::string>& RentedCodes() const { return _rentedCodes; }
    void ForgetRentedCodes() { _rentedCodes.clear(); }
    bool HaveFreeSlot() const;
    bool Holds(const std::string& code) const;  // in a slot, to be taken into the battle
    void AddRentTowerToSlot(const Tower& tower, const engine::Image& source);

    // ---- What the tutorials point at ----
    std::vector<std::string> CardCodes() const;
    OwnedTowerComp& Card(int index) const;  // laid out
    Node* FirstSlot(SlotType type) const;   // null when there is none such

    void OnCreate() override;

private:
    void LayOutRow();
    void ShowSelection();
    void PlayUnlockAnimations(int count);
    void OnSlotPurchased();
    void OnCardPicked(OwnedTowerComp& card, bool equip);
    void Highlight(const std::string& code);
    bool Add(const Tower& tower, const engine::Image& source, bool isRented);
    void Remove(const std::string& code);
    void OnSelectionChanged();
    bool IsRented(const std::string& code) const;
    bool IsRowEditBlocked() const;

    Ref<Node> _contentOwnedTower;
    Ref<Node> _contentSelectedTower;
    std::string _ownedTowerComp;  // a template

    std::vector<Ref<OwnedTowerComp>> _cards;
    std::vector<Ref<SelectedTowerComp>> _slots;
    std::vector<Tower> _selected;  // in slot order
    std::vector<std::string> _rentedCodes;
    std::string _shownCode;  // of the tower in the info view
    bool _isApplyingDefaultSelection = false;
};

// The codes of the towers that the player owns and can bring, in their stored order.
std::vector<std::string> GetOwnedTowerCodes();

}  // namespace game
