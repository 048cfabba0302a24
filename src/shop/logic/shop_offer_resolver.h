// Which card the shop draws for each pack of its configuration: the plain pack, its running discount, or the no-ads
// pack that the player owns already; and the price texts the card prints.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "backend/records/shop_config_dto.h"
#include "shop/logic/store_product_info.h"

namespace game {

NAMED_ENUM(ShopSlotKind, Base, Discount, OwnedNoAds);

struct ShopSlotView {
    ShopSlotKind Kind = ShopSlotKind::Base;
    BasePackDto BasePack;
    std::optional<OfferDto> Offer;
    std::optional<std::int64_t> EndAtMs;
    std::optional<std::string> PriceText;
    std::optional<std::string> StruckPriceText;  // digits only
    std::optional<std::string> BasePriceText;
    int DiscountPercent = 0;
    int BuyItemId = 0;
    std::optional<std::string> BuyIapProductId;
    std::optional<std::string> EventCode;

    bool IsDiscount() const { return Kind == ShopSlotKind::Discount; }
    bool IsTappable() const { return Kind != ShopSlotKind::OwnedNoAds; }

    static ShopSlotView ForBase(const BasePackDto& pack, std::optional<std::string> priceText);
    static ShopSlotView ForDiscount(const BasePackDto& pack, const OfferDto& offer, std::int64_t endAtMs,
                                    std::optional<std::string> priceText, std::optional<std::string> struckPriceText,
                                    std::optional<std::string> basePriceText);
    static ShopSlotView ForOwnedNoAds(const BasePackDto& pack);
};

struct ShopLiveDiscount {
    int BaseItemId = 0;
    std::string ShopCategory;
    std::string EventCode;
    int DiscountPercent = 0;
    bool IsRemoveAds() const { return ShopCategory == ShopPromotionCodes::CategoryRemoveAds; }
};

struct ShopOfferResolution {
    std::vector<ShopSlotView> Slots;  // in the order of the packs
    std::vector<ShopLiveDiscount> LiveDiscounts;
    static ShopOfferResolution Empty() { return {}; }
};

using StoreInfoLookup = std::function<StoreProductInfo(std::string_view productId)>;

namespace ShopOfferResolver {
// hasLocalArt must be given: a pack without a card picture gets no card.
ShopOfferResolution Resolve(const ShopConfigDto* config, std::optional<std::int64_t> nowMs,
                            const std::set<int>* hiddenOfferItemIds, const StoreInfoLookup& storeInfo, bool noAdsOwned,
                            const std::function<bool(int itemId)>& hasLocalArt);
bool IsRemoveAds(const BasePackDto& pack);
bool IsUsable(const std::optional<OfferDto>& offer);
std::optional<std::int64_t> TryFindEndAtMs(const std::vector<ShopEventDto>& events, std::string_view eventCode);
StoreProductInfo Lookup(const StoreInfoLookup& storeInfo, std::string_view productId);
}  // namespace ShopOfferResolver

namespace ShopPrice {
inline constexpr std::string_view NarrowNoBreakSpace = "\u202F";
inline constexpr std::string_view NoBreakSpace = "\u00A0";
std::string FormatUsd(UsdDecimal value);  // "$4.99"
std::string DisplayText(std::string_view text);
std::string StruckNumber(std::string_view text);
std::string BasePackText(UsdDecimal priceInUsd, const StoreProductInfo& storeInfo);
std::string TrimZeroDecimals(std::string_view text);
}  // namespace ShopPrice

namespace ShopConfigTabs {
bool DrawsCategory(std::string_view shopCategory);
int PacksOf(const ShopConfigDto* config, std::string_view shopCategory);
std::vector<ShopSlotView> SlotsOf(const ShopOfferResolution* resolution, std::string_view shopCategory);
}  // namespace ShopConfigTabs

// The dollar price of a product by the configuration: its pack's, else the offer's that has the product.
namespace ShopConfigPrice {
std::optional<UsdDecimal> UsdPriceOf(const ShopConfigDto* config, std::string_view productId);
std::optional<UsdDecimal> ParseUsd(std::string_view text);
}  // namespace ShopConfigPrice

}  // namespace game
