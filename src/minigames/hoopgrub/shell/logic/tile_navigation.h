// Where the TV remote's arrows lead from each tile of Hoopgrub's item screens: the shop window lays its tiles in two
// columns, the inventory in three, the shop menu in one row. A target is another tile of the list (by position), the
// tab the tiles belong to, the screen's back button, or nowhere.
#pragma once

#include <vector>

namespace game::hoopgrub {

struct TileTarget {
    enum Kind { None, Tile, Tab, Back } kind = None;
    int index = 0;  // for a tile
    bool operator==(const TileTarget&) const = default;
};

struct TileNavigation {
    TileTarget up, down, left, right;
    bool operator==(const TileNavigation&) const = default;
};

std::vector<TileNavigation> ShopGridNavigation(int count);       // two columns
std::vector<TileNavigation> InventoryGridNavigation(int count);  // three columns
std::vector<TileNavigation> ShopMenuRowNavigation(int count);    // one row, the back button after the last

}  // namespace game::hoopgrub
