// The loadout's three tabs. Each row of slots is framed while its tab is open; while it is not, its empty part is a
// shortcut to that tab.
#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace game {

enum class LoadoutTab { Towers, PowerUps, Rent };

void SendSignalOpenTabView(LoadoutTab tab);

class LoadoutTabs : public engine::Component {
public:
    FIELDS(_tabTower, _tabPowerUp, _tabRentTower, _borderSelectTower, _borderSelectPowerUp, btnTurnOnTabTower,
           btnTurnOnTabPowerUp);

    Ref<Node> btnTurnOnTabTower;
    Ref<Node> btnTurnOnTabPowerUp;

    void Begin();  // on the tower tab
    void Open(LoadoutTab tab);
    void LockPowerUpTab(bool locked);

private:
    engine::Toggle& ToggleOf(LoadoutTab tab) const;
    void OnOpened(LoadoutTab tab);

    Ref<engine::Toggle> _tabTower;
    Ref<engine::Toggle> _tabPowerUp;
    Ref<engine::Toggle> _tabRentTower;
    Ref<Node> _borderSelectTower;
    Ref<Node> _borderSelectPowerUp;
    LoadoutTab _open = LoadoutTab::Towers;
};

}  // namespace game
