/*
 * Holds the shop's items in one constant table and finds them by id, by store product or by tab.
 * An id is also a position in the table, which lets GetById index it directly, while the other
 * lookups scan for the first store item that matches. The pointers returned lead into the table
 * itself and are not to be freed.
 */
#include "offline/logic/shop_catalog.h"

#include <fmt/format.h>

#include <algorithm>

namespace game::ShopCatalog {
namespace {

// Builds a row that is sold through the store: its price in flower is 0, and the product id and
// the price in dollars are filled in. The rows priced in flower leave those last fields at their
// defaults.
constexpr Entry FlowerPack(int id, int quantity, std::string_view productId, double priceUsd) {
    return {id, "Flower", "flower", GroupProperty, "FLOWER", quantity, 0, true, productId, priceUsd};
}

// Id, name, code, group, tab, quantity, price in flower.
constexpr Entry kItems[] = {
    FlowerPack(1, 100, "flower.pack.100", 0.99),
    FlowerPack(2, 400, "flower.pack.400", 2.99),
    FlowerPack(3, 800, "flower.pack.800", 4.99),
    FlowerPack(4, 2000, "flower.pack.2000", 9.99),
    FlowerPack(5, 8000, "flower.pack.8000", 29.99),
    FlowerPack(6, 25000, "flower.pack.25000", 99.99),
    {7, "Nectar", "nectar", GroupProperty, "NECTAR", 10000, 100},
    {8, "Nectar", "nectar", GroupProperty, "NECTAR", 33000, 300},
    {9, "Nectar", "nectar", GroupProperty, "NECTAR", 57500, 500},
    {10, "Nectar", "nectar", GroupProperty, "NECTAR", 120000, 1000},
    {11, "Nectar", "nectar", GroupProperty, "NECTAR", 625000, 5000},
    {12, "Nectar", "nectar", GroupProperty, "NECTAR", 1300000, 10000},
    {13, "Genes", "genes", GroupProperty, "GENES", 500, 100},
    {14, "Genes", "genes", GroupProperty, "GENES", 1650, 300},
    {15, "Genes", "genes", GroupProperty, "GENES", 2875, 500},
    {16, "Genes", "genes", GroupProperty, "GENES", 6000, 1000},
    {17, "Genes", "genes", GroupProperty, "GENES", 31250, 5000},
    {18, "Genes", "genes", GroupProperty, "GENES", 65000, 10000},
    {19, "Amber", "amber", GroupProperty, "AMBER", 30, 100},
    {20, "Amber", "amber", GroupProperty, "AMBER", 99, 300},
    {21, "Amber", "amber", GroupProperty, "AMBER", 173, 500},
    {22, "Amber", "amber", GroupProperty, "AMBER", 360, 1000},
    {23, "Amber", "amber", GroupProperty, "AMBER", 1875, 5000},
    {24, "Amber", "amber", GroupProperty, "AMBER", 3900, 10000},
    {25, "Energy", "energy", GroupProperty, "ENERGY", 50, 100},
    {26, "Energy", "energy", GroupProperty, "ENERGY", 165, 300},
    {27, "Energy", "energy", GroupProperty, "ENERGY", 275, 500},
    {28, "Energy", "energy", GroupProperty, "ENERGY", 550, 1000},
    {29, "Energy", "energy", GroupProperty, "ENERGY", 2750, 5000},
    {30, "Energy", "energy", GroupProperty, "ENERGY", 5500, 10000},
    {31, "Dragonfly Priest", "tower_dragonfly_priest", GroupTower, "TOWER", 1, 100},
    {32, "Mantis Dancer", "tower_mantis_dancer", GroupTower, "TOWER", 1, 100},
    {33, "Moth Alchemist", "tower_moth_alchemist", GroupTower, "TOWER", 1, 100},
    {34, "No Ads", "is_remove_ads", GroupAds, "REMOVE_ADS", 1, 0, true, "noads.morerewards", 0.99},
};

// Takes the field to compare as a member pointer, so that one search serves both product ids and
// tabs. The IsIap test comes first and keeps out the rows priced in flower, whatever their field
// holds. Among several matches the earliest row wins.
const Entry* FirstStoreItem(std::string_view Entry::* member, std::string_view value) {
    const Entry* item =
        std::ranges::find_if(kItems, [&](const Entry& each) { return each.IsIap && each.*member == value; });
    return item == std::end(kItems) ? nullptr : item;
}

}  // namespace

std::string Entry::ToString() const {
    return fmt::format("ShopCatalog.Entry(Id={}, {}/{}, iap={}, flower={}, usd={}, qty={})", Id, PropertyGroup,
                       PropertyCode, IsIap, PriceFlower, PriceUsd, Quantity);
}

std::span<const Entry> All() {
    return kItems;
}

int Count() {
    return std::size(kItems);
}

const Entry* GetById(int itemId) {
    // Id 34 reads kItems[33], while 0 and 35 give null. This holds as long as the ids run from 1
    // without gaps, in table order; a row inserted in the middle would shift every item after it.
    return itemId >= 1 && itemId <= Count() ? &kItems[itemId - 1] : nullptr;
}

const Entry* GetByIapProductId(std::string_view productId) {
    return FirstStoreItem(&Entry::IapProductId, productId);
}

const Entry* ForBasePack(int itemId, std::string_view shopCategory) {
    const Entry* item = GetById(itemId);
    // Item 3 with "FLOWER" is returned as it is. Item 8 with "FLOWER" is priced in flower, so the
    // search below answers item 1 instead. With "NECTAR" the answer is null for every id, since no
    // row of that tab is a store item.
    if (item && item->IsIap && item->ShopCategory == shopCategory) return item;
    return FirstStoreItem(&Entry::ShopCategory, shopCategory);
}

}  // namespace game::ShopCatalog
