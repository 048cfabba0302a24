/*
 * Checks the focus moves worked out for a grid or row of tiles from nothing but the tile count,
 * comparing whole results with tables written by hand. Tiles are numbered from 0 in row order, and
 * a move leads to a tile, the tab, the back button or nowhere.
 */
#include <gtest/gtest.h>

#include "minigames/hoopgrub/shell/logic/tile_navigation.h"

namespace game::hoopgrub {
namespace {

// No target at all, which is a different answer from T(0) on tile 0: that one names the tile
// itself.
constexpr TileTarget kNone{};
constexpr TileTarget kTab{TileTarget::Tab};
constexpr TileTarget kBack{TileTarget::Back};
TileTarget T(int index) {
    return {TileTarget::Tile, index};
}

// Rows of (up, down, left, right) for each tile.
TEST(HoopgrubTileNavigation, TheShopWindowWalksTwoColumnsAndLeavesRightToTheTab) {
    EXPECT_EQ(ShopGridNavigation(1), (std::vector<TileNavigation>{{kNone, kNone, kNone, kTab}}));
    // Up steps back two and left one, both stopping at 0; down from tile 3 would be 5 and stops at
    // the last tile, 4.
    EXPECT_EQ(ShopGridNavigation(5), (std::vector<TileNavigation>{
                                         {T(0), T(2), T(0), T(1)},
                                         {T(0), T(3), T(0), kTab},
                                         {T(0), T(4), T(1), T(3)},
                                         {T(1), T(4), T(2), kTab},
                                         {T(2), kNone, T(3), kNone},  // the last, alone in its row
                                     }));
}

TEST(HoopgrubTileNavigation, TheInventoryWalksThreeColumns) {
    EXPECT_EQ(InventoryGridNavigation(1), (std::vector<TileNavigation>{{kNone, kNone, kNone, kTab}}));
    EXPECT_EQ(InventoryGridNavigation(2),
              (std::vector<TileNavigation>{{kNone, T(1), kNone, T(1)}, {kNone, kNone, T(0), kTab}}));
    // Unlike the shop's grid, the top row has no way up.
    EXPECT_EQ(InventoryGridNavigation(5), (std::vector<TileNavigation>{
                                              {kNone, T(3), T(0), T(1)},
                                              {kNone, T(4), T(0), T(2)},
                                              {kNone, T(4), T(1), kTab},  // no tile below: the nearest after
                                              {T(0), T(4), T(2), T(4)},
                                              {T(1), kNone, T(3), kNone},
                                          }));
}

TEST(HoopgrubTileNavigation, TheShopMenuIsOneRowWithTheBackButtonAboveTheLast) {
    EXPECT_EQ(ShopMenuRowNavigation(3), (std::vector<TileNavigation>{
                                            {kNone, kNone, T(0), T(1)},
                                            {kNone, kNone, T(0), T(2)},
                                            {kBack, kNone, T(1), kNone},
                                        }));
    // No tiles give an empty table, with no entry for the back button.
    EXPECT_TRUE(ShopMenuRowNavigation(0).empty());
}

}  // namespace
}  // namespace game::hoopgrub
