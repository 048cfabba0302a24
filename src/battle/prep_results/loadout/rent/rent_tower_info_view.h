// The loadout's pane about a tower that can be hired for one battle by watching an ad.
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

class BrekTower;
class LoadoutTowers;
class TowerPortrait;

class RentTowerInfoView : public engine::Component {
public:
    FIELDS(_portrait, _txtTowerName, _txtTowerDesc, _hpText, _scroll, _btnRent, _btnSelect, _txtFullSlot, _tsRented,
           _tsOwned);

    // A tower that is hired or owned goes into a slot, flying from `source`, unless it is only shown by default.
    void SetUpData(std::shared_ptr<BrekTower> config, bool isSelectDefault, engine::Image* source);
    void ShowSelectButton() { Show(Offer::Select); }

    void OnClickedWatchAds();
    void OnClickedSelect();

    void OnCreate() override;

private:
    enum class Offer { Rent, Select, Rented, Owned };

    LoadoutTowers& Towers() const;
    Offer CurrentOffer() const;
    void Show(Offer offer);
    void AddToSlot(const std::shared_ptr<BrekTower>& tower, const Ref<engine::Image>& source);
    void ShowTxtFullSlot();

    Ref<TowerPortrait> _portrait;
    Ref<engine::Label> _txtTowerName;
    Ref<engine::Label> _txtTowerDesc;
    Ref<engine::Label> _hpText;
    Ref<engine::ScrollView> _scroll;
    Ref<engine::Button> _btnRent;
    Ref<engine::Button> _btnSelect;
    Ref<Node> _txtFullSlot;
    Ref<Node> _tsRented;
    Ref<Node> _tsOwned;

    std::shared_ptr<BrekTower> _config;
    Ref<engine::Image> _source;
    engine::Job _hideFullSlot;
};

}  // namespace game
