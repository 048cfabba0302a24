/*
 * Decides which slot each configured pack gets and prepares the price texts for it. Resolve walks
 * the packs in order, and for each one the first case that fits wins: owned no-ads, running
 * discount, plain pack. Running discounts are also collected in a second list during the same
 * walk. Prices come from the store when it has them and otherwise from the configured dollars, and
 * then pass through the display helpers. The remaining helpers pick one category's slots out of a
 * finished resolution or read dollar prices straight from the configuration. No state is kept
 * between calls.
 */
#include "shop/logic/shop_offer_resolver.h"

#include <stdexcept>

#include "backend/session/logic/shop_display_clock.h"
#include "base/strings.h"

namespace game {

ShopSlotView ShopSlotView::ForBase(const BasePackDto& pack, std::optional<std::string> priceText) {
    ShopSlotView slot;
    slot.Kind = ShopSlotKind::Base;
    slot.BasePack = pack;
    // PriceText must be copied before the next statement moves the string away; in the other order
    // it would receive a moved-from text.
    slot.PriceText = priceText;
    slot.BasePriceText = std::move(priceText);
    slot.BuyItemId = pack.itemId;
    slot.BuyIapProductId = pack.iapProductId;
    return slot;
}

// The item and product to buy come from the offer and not from the pack, so that a purchase from
// this slot is for the reduced product. The pack is still kept whole, since SlotsOf reads the
// category from it.
ShopSlotView ShopSlotView::ForDiscount(const BasePackDto& pack, const OfferDto& offer, std::int64_t endAtMs,
                                       std::optional<std::string> priceText, std::optional<std::string> struckPriceText,
                                       std::optional<std::string> basePriceText) {
    ShopSlotView slot;
    slot.Kind = ShopSlotKind::Discount;
    slot.BasePack = pack;
    slot.Offer = offer;
    slot.EndAtMs = endAtMs;
    slot.PriceText = std::move(priceText);
    slot.StruckPriceText = std::move(struckPriceText);
    slot.BasePriceText = std::move(basePriceText);
    slot.DiscountPercent = offer.discountPercent;
    slot.BuyItemId = offer.itemId;
    slot.BuyIapProductId = offer.iapProductId;
    slot.EventCode = offer.eventCode;
    return slot;
}

// Prices and purchase ids stay at their defaults, so BuyItemId is 0 and there is no product; the
// kind makes IsTappable false.
ShopSlotView ShopSlotView::ForOwnedNoAds(const BasePackDto& pack) {
    ShopSlotView slot;
    slot.Kind = ShopSlotKind::OwnedNoAds;
    slot.BasePack = pack;
    return slot;
}

namespace ShopOfferResolver {
namespace {

// A discount slot for the pack, when its offer runs now and is cheaper.
std::optional<ShopSlotView> TryDiscount(const ShopConfigDto& config, const BasePackDto& pack,
                                        const StoreProductInfo& baseInfo, std::optional<std::int64_t> nowMs,
                                        const std::set<int>* hidden, const StoreInfoLookup& storeInfo) {
    // Without a current time the end of the event cannot be tested, so no discount is shown.
    if (!IsUsable(pack.offer) || !nowMs) return std::nullopt;
    const OfferDto& offer = *pack.offer;
    const std::optional<std::int64_t> endAt = TryFindEndAtMs(config.events, offer.eventCode);
    // The end is exclusive: at exactly endAt the offer is over. An event that is not listed, or
    // whose end cannot be parsed, gives no discount either.
    if (!endAt || *nowMs >= *endAt) return std::nullopt;
    if (hidden && hidden->contains(offer.itemId)) return std::nullopt;
    const StoreProductInfo offerInfo = Lookup(storeInfo, offer.iapProductId);
    // Only the state Missing drops the offer. A product that has no store price for another reason
    // goes on and is priced from the configuration.
    if (offerInfo.State == StoreProductState::Missing) return std::nullopt;
    // Both prices must come from the same source. A store price may be in another currency: 500 in
    // local money against 4.99 in dollars would make a cheaper offer look dearer.
    const bool byStore = offerInfo.HasStorePrice() && baseInfo.HasStorePrice();
    const UsdDecimal offerPrice = byStore ? *offerInfo.Price : offer.priceInUsd;
    const UsdDecimal basePrice = byStore ? *baseInfo.Price : pack.priceInUsd;
    // An equal price is no discount: 4.99 against 4.99 falls back to the plain pack.
    if (offerPrice >= basePrice) return std::nullopt;
    const std::string offerText = byStore ? *offerInfo.PriceText : ShopPrice::FormatUsd(offer.priceInUsd);
    const std::string baseText = byStore ? *baseInfo.PriceText : ShopPrice::FormatUsd(pack.priceInUsd);
    // The struck text follows the source chosen above, but the base price text depends on baseInfo
    // alone. It can therefore be the store's text while the other two are in dollars.
    return ShopSlotView::ForDiscount(pack, offer, *endAt, ShopPrice::DisplayText(offerText),
                                     ShopPrice::StruckNumber(baseText),
                                     ShopPrice::DisplayText(ShopPrice::BasePackText(pack.priceInUsd, baseInfo)));
}

}  // namespace

ShopOfferResolution Resolve(const ShopConfigDto* config, std::optional<std::int64_t> nowMs,
                            const std::set<int>* hiddenOfferItemIds, const StoreInfoLookup& storeInfo, bool noAdsOwned,
                            const std::function<bool(int itemId)>& hasLocalArt) {
    // Tested before the configuration, so a missing callback throws even when there is no
    // configuration to resolve.
    if (!hasLocalArt) throw std::invalid_argument("hasLocalArt");
    ShopOfferResolution resolution;
    if (!config) return resolution;
    for (const BasePackDto& pack : config->basePacks) {
        if (!hasLocalArt(pack.itemId)) continue;
        // Comes before the discount, so that an owned no-ads pack is neither offered at a reduced
        // price nor listed among the live discounts.
        if (noAdsOwned && IsRemoveAds(pack)) {
            resolution.Slots.push_back(ShopSlotView::ForOwnedNoAds(pack));
            continue;
        }
        const StoreProductInfo baseInfo = Lookup(storeInfo, pack.iapProductId);
        if (std::optional<ShopSlotView> discount =
                TryDiscount(*config, pack, baseInfo, nowMs, hiddenOfferItemIds, storeInfo)) {
            // Must read the discount before the slot is moved out of it below.
            resolution.LiveDiscounts.push_back(
                {pack.itemId, pack.shopCategory, discount->EventCode.value_or(""), discount->DiscountPercent});
            resolution.Slots.push_back(std::move(*discount));
            continue;
        }
        const std::string price =
            baseInfo.HasStorePrice() ? *baseInfo.PriceText : ShopPrice::FormatUsd(pack.priceInUsd);
        resolution.Slots.push_back(ShopSlotView::ForBase(pack, ShopPrice::DisplayText(price)));
    }
    return resolution;
}

bool IsRemoveAds(const BasePackDto& pack) {
    return pack.shopCategory == ShopPromotionCodes::CategoryRemoveAds;
}

// Checks what TryDiscount relies on: an offer that is present, an item id from 1 up, a product to
// look up and an event to time it by. TryDiscount dereferences the offer right after this test.
bool IsUsable(const std::optional<OfferDto>& offer) {
    return offer && offer->itemId >= 1 && !offer->iapProductId.empty() && !offer->eventCode.empty();
}

// The first event with the code decides. If its end does not parse the result is none, even when a
// later event has the same code.
std::optional<std::int64_t> TryFindEndAtMs(const std::vector<ShopEventDto>& events, std::string_view eventCode) {
    for (const ShopEventDto& event : events) {
        if (event.eventCode == eventCode) return ShopWireTime::TryParseUtcMs(event.endAt);
    }
    return std::nullopt;
}

// An empty std::function would throw when called, so a missing lookup answers Unknown, as does an
// empty product id.
StoreProductInfo Lookup(const StoreInfoLookup& storeInfo, std::string_view productId) {
    if (!storeInfo || productId.empty()) return StoreProductInfo::Unknown();
    return storeInfo(productId);
}

}  // namespace ShopOfferResolver

namespace ShopPrice {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string FormatUsd(UsdDecimal value) {
    return "$" + value.ToFixed2();
}

// Drops a decimal part of exactly two zeros and keeps what surrounds it: "12.00 €" becomes "12 €".
// "$4.99" stays, and so does "1,000", where the third character from the end is a digit and not a
// separator.
std::string TrimZeroDecimals(std::string_view text) {
    const auto last = text.find_last_of("0123456789");
    // The test below reads three characters before the last digit, so that digit must be at index
    // 3 or later; "5.00" is the shortest text that fits.
    if (last == std::string_view::npos || last <= 2) return std::string(text);
    const size_t i = last;
    if (text[i] == '0' && text[i - 1] == '0' && (text[i - 2] == '.' || text[i - 2] == ',') && IsDigit(text[i - 3])) {
        return std::string(text.substr(0, i - 2)) + std::string(text.substr(i + 1));
    }
    return std::string(text);
}

// Replaces narrow no-break spaces by ordinary no-break ones, so an amount still does not wrap away
// from its currency, and then trims zero decimals.
std::string DisplayText(std::string_view text) {
    if (text.empty()) return {};
    return TrimZeroDecimals(base::ReplaceAll(std::string(text), NarrowNoBreakSpace, NoBreakSpace));
}

// Cuts from the first digit to the last, so separators in between survive: "$1,299.00" is first
// trimmed to "$1,299" and then gives "1,299". A text without digits is returned whole.
std::string StruckNumber(std::string_view text) {
    const std::string shown = DisplayText(text);
    const auto first = shown.find_first_of("0123456789");
    if (first == std::string::npos) return shown;
    const auto last = shown.find_last_of("0123456789");
    return shown.substr(first, last - first + 1);
}

std::string BasePackText(UsdDecimal priceInUsd, const StoreProductInfo& storeInfo) {
    return storeInfo.HasStorePrice() ? *storeInfo.PriceText : FormatUsd(priceInUsd);
}

}  // namespace ShopPrice

namespace ShopConfigTabs {

bool DrawsCategory(std::string_view shopCategory) {
    return shopCategory == ShopPromotionCodes::CategoryFlower || shopCategory == ShopPromotionCodes::CategoryRemoveAds;
}

// Counts the packs as configured, including those that Resolve leaves out for lack of art, so it
// can be greater than the number of slots.
int PacksOf(const ShopConfigDto* config, std::string_view shopCategory) {
    if (!config) return 0;
    return static_cast<int>(std::ranges::count(config->basePacks, shopCategory, &BasePackDto::shopCategory));
}

// Returns copies in the order of the resolution. A category that is not drawn gives an empty list
// even if the resolution has slots for it.
std::vector<ShopSlotView> SlotsOf(const ShopOfferResolution* resolution, std::string_view shopCategory) {
    std::vector<ShopSlotView> slots;
    if (!resolution || !DrawsCategory(shopCategory)) return slots;
    for (const ShopSlotView& slot : resolution->Slots) {
        if (slot.BasePack.shopCategory == shopCategory) slots.push_back(slot);
    }
    return slots;
}

}  // namespace ShopConfigTabs

namespace ShopConfigPrice {

// All packs are searched before any offer, so a product that is both gets the pack's price. The
// first match ends the search: if its price is not positive, the result is none and the offers are
// not tried.
std::optional<UsdDecimal> UsdPriceOf(const ShopConfigDto* config, std::string_view productId) {
    if (!config || base::Trim(productId).empty()) return std::nullopt;
    const auto positive = [](UsdDecimal price) -> std::optional<UsdDecimal> {
        return price.IsPositive() ? std::optional(price) : std::nullopt;
    };
    for (const BasePackDto& pack : config->basePacks) {
        if (pack.iapProductId == productId) return positive(pack.priceInUsd);
    }
    for (const BasePackDto& pack : config->basePacks) {
        if (pack.offer && pack.offer->iapProductId == productId) return positive(pack.offer->priceInUsd);
    }
    return std::nullopt;
}

std::optional<UsdDecimal> ParseUsd(std::string_view text) {
    const std::optional<UsdDecimal> price = UsdDecimal::Parse(text);
    if (!price || !price->IsPositive()) return std::nullopt;
    return price;
}

}  // namespace ShopConfigPrice

}  // namespace game
