// The shop's first screen, a row of tiles from "Configs/ConfigShopHG": items, nectar and the bundle. Their taps do
// nothing yet; the row is walked with the remote on a TV.
#pragma once

#include <vector>

#include "minigames/hoopgrub/shell/item_tiles.h"
#include "minigames/hoopgrub/shell/shell_window.h"
#include "minigames/hub/framework/tv_focus.h"

namespace game::hoopgrub {

class ShopMenu final : public ShellWindow {
public:
    Ref<Node> tsContent;  // the tiles' parent
    Ref<Node> itemShop;   // the tile copied for each row
    Ref<minigame::TvFirstSelection> tvFirstSelection;
    FIELDS_WITH_BASE(ShellWindow, tsContent, itemShop, tvFirstSelection);

    const std::vector<engine::Button*>& Tiles() const { return _buttons; }

protected:
    void OnSetup(const std::any& properties) override;
    bool AnswersBackKey() const override { return _hasBackFunction; }
    void OnHidden() override { ReleaseBack(); }  // the key's lock goes with it, whether or not the key was its own

private:
    void SetupData();
    void SetNavigation();

    bool _hasBackFunction = false;
    std::vector<engine::Button*> _buttons;
};

}  // namespace game::hoopgrub
