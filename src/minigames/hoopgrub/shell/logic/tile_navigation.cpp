/*
 * Works out each tile's four arrow targets by arithmetic on its position, counting row by row.
 * Positions outside the list are passed over, so a short last row still leads to a tile where one
 * is near, and a count of zero gives an empty list.
 */
#include "minigames/hoopgrub/shell/logic/tile_navigation.h"

namespace game::hoopgrub {

namespace {

TileTarget At(int index) {
    return {TileTarget::Tile, index};
}
constexpr TileTarget kNone{};
constexpr TileTarget kTab{TileTarget::Tab};
constexpr TileTarget kBack{TileTarget::Back};

// The first of the given positions that lies in the list.
TileTarget FirstIn(int count, std::initializer_list<int> positions) {
    for (const int position : positions) {
        if (position >= 0 && position < count) return At(position);
    }
    return kNone;
}

}  // namespace

std::vector<TileNavigation> ShopGridNavigation(int count) {
    // A lone tile in the loop below would get no target on its right, and the tab could not be
    // reached.
    if (count == 1) return {{.right = kTab}};
    std::vector<TileNavigation> tiles;
    for (int k = 0; k < count; ++k) {
        // The top right tile goes up to its left neighbour: for k = 1, position -1 is skipped and
        // 0 is taken.
        tiles.push_back({.up = k == 0 ? At(0) : FirstIn(count, {k - 2, k - 1}),
                         .down = FirstIn(count, {k + 2, k + 1}),
                         .left = At(k == 0 ? 0 : k - 1),
                         .right = k % 2 == 1 ? kTab : FirstIn(count, {k + 1})});
    }
    return tiles;
}

std::vector<TileNavigation> InventoryGridNavigation(int count) {
    if (count == 1) return {{.right = kTab}};
    // Neither tile sits in the third column, so the loop would give tile 1 no way to the tab.
    if (count == 2) return {{.down = At(1), .right = At(1)}, {.left = At(0), .right = kTab}};
    std::vector<TileNavigation> tiles;
    for (int k = 0; k < count; ++k) {
        tiles.push_back({.up = k < 3 ? kNone : At(k - 3),
                         .down = FirstIn(count, {k + 3, k + 2, k + 1}),
                         .left = At(k == 0 ? 0 : k - 1),
                         .right = (k + 1) % 3 == 0 ? kTab : FirstIn(count, {k + 1})});
    }
    return tiles;
}

std::vector<TileNavigation> ShopMenuRowNavigation(int count) {
    std::vector<TileNavigation> tiles;
    for (int k = 0; k < count; ++k) {
        tiles.push_back(
            {.up = k == count - 1 ? kBack : kNone, .left = At(k == 0 ? 0 : k - 1), .right = FirstIn(count, {k + 1})});
    }
    return tiles;
}

}  // namespace game::hoopgrub
