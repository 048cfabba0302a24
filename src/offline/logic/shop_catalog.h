// What the shop sells in the offline game: flower packs and "No Ads" for money, everything else for flower.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace game::ShopCatalog {

inline constexpr std::string_view GroupProperty = "PROPERTY";
inline constexpr std::string_view GroupTower = "TOWER";
inline constexpr std::string_view GroupAds = "ADS";

struct Entry {
    int Id = 0;  // its place in the list, from 1
    std::string_view ItemName;
    std::string_view PropertyCode;  // what is delivered, in lower case
    std::string_view PropertyGroup;
    std::string_view ShopCategory;  // the tab
    int Quantity = 0;
    int PriceFlower = 0;
    bool IsIap = false;
    std::string_view IapProductId;
    double PriceUsd = 0;

    std::string ToString() const;
};

std::span<const Entry> All();
int Count();

// These answer null when there is no such item.
const Entry* GetById(int itemId);
const Entry* GetByIapProductId(std::string_view productId);
// The store item that stands for a tab: this one when it is of that tab, else the tab's first.
const Entry* ForBasePack(int itemId, std::string_view shopCategory);

}  // namespace game::ShopCatalog
