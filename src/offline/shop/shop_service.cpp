/*
 * Sells catalog items for flower. TryPurchase finds the item, turns away what is sold for money,
 * and sends the rest by property group to BuyCurrency or BuyTower. Both hand the goods to Purchase
 * as a delivery callback, so that price and goods are settled together, and tell the purchase
 * tracker only afterwards. A refusal comes back as a result code. GetCatalogAsShopData stands
 * apart from buying and only lists the catalog.
 */
#include "offline/shop/shop_service.h"

#include "base/log.h"
#include "base/strings.h"
#include "offline/action_trackers.h"
#include "offline/currency/purchase.h"
#include "offline/logic/shop_catalog.h"
#include "store/user/snapshot_store.h"

namespace game::ShopService {
namespace {

using BrekConstant::CurrencyType;

ShopPurchaseResultCode BuyCurrency(const ShopCatalog::Entry& item) {
    const CurrencyType currency = CurrencyService::ParseCurrency(item.PropertyCode, CurrencyType::FLOWER);
    // With a price of 50 and a quantity of 3, 50 flower is taken and 3 of the other currency is
    // credited by the callback.
    const CurrencyResult payment = Purchase(CurrencyType::FLOWER, item.PriceFlower,
                                            [&] { CurrencyService::Credit(currency, item.Quantity, "SHOP_PURCHASE"); });
    if (!payment.IsOk()) {
        base::Log("[ShopService] BUY REJECTED — INSUFFICIENT_FLOWER (need={} bal={})", item.PriceFlower,
                  payment.NewBalance);
        return ShopPurchaseResultCode::INSUFFICIENT_FLOWER;
    }
    // Reached only once the payment has gone through, so a refused purchase is not tracked.
    NonIapPurchaseTracker::Emit(NonIapPurchasePayloadBuilder::ItemTypeProperty, std::string(item.PropertyCode),
                                item.Quantity, CurrencyType::FLOWER, item.PriceFlower);
    base::Log("[ShopService] BUY SUCCESS item={} -{} FLOWER -> +{} {}", item.Id, item.PriceFlower, item.Quantity,
              base::EnumName(currency));
    return ShopPurchaseResultCode::SUCCESS;
}

// The shop sells rent towers, for which every account has a row from its first day.
ShopPurchaseResultCode BuyTower(const ShopCatalog::Entry& item) {
    // Checked before the row, so a player short of flower hears INSUFFICIENT_FLOWER even for a
    // tower already owned. A balance equal to the price is enough.
    const int balance = CurrencyService::GetCurrent(CurrencyType::FLOWER);
    if (balance < item.PriceFlower) {
        base::Log("[ShopService] TOWER REJECTED — INSUFFICIENT_FLOWER (need={} bal={})", item.PriceFlower, balance);
        return ShopPurchaseResultCode::INSUFFICIENT_FLOWER;
    }
    // The lookup, the write and the tracker all use this upper-case form, so they name the same
    // tower.
    const std::string code = base::ToUpper(item.PropertyCode);
    const auto row = SnapshotStore::FindTower(code);
    // A missing row gets the same code as an owned tower; only the found flag in the log tells the
    // two apart.
    if (!row || row->Status == TowerRowStatus::Owning) {
        base::Log("[ShopService] TOWER REJECTED — TOWER_IS_OWNING ({}, found={})", code, row.has_value());
        return ShopPurchaseResultCode::TOWER_IS_OWNING;
    }
    Purchase(CurrencyType::FLOWER, item.PriceFlower, [&] {
        SnapshotStore::MutateTower(WriteKind::PlayersAction, code,
                                   [](auto& tower) { tower.Status = TowerRowStatus::Owning; });
    });
    NonIapPurchaseTracker::Emit(NonIapPurchasePayloadBuilder::ItemTypeTower, code, 1, CurrencyType::FLOWER,
                                item.PriceFlower);
    base::Log("[ShopService] TOWER SUCCESS item={} {} -> OWNING, -{} FLOWER", item.Id, code, item.PriceFlower);
    return ShopPurchaseResultCode::SUCCESS;
}

}  // namespace

ShopPurchaseResultCode TryPurchase(int itemId) {
    const ShopCatalog::Entry* item = ShopCatalog::GetById(itemId);
    if (!item) {
        base::Log("[ShopService] REJECTED — ITEM_NOT_FOUND (itemId={})", itemId);
        return ShopPurchaseResultCode::ITEM_NOT_FOUND;
    }
    // Tested before the store is, so an item sold for money gives NOT_SUPPORTED even while the
    // store is closed.
    if (item->IsIap) {
        base::LogWarning("[ShopService] itemId={} is IAP — not handled by the non-IAP path (slice-2)", itemId);
        return ShopPurchaseResultCode::NOT_SUPPORTED;
    }
    if (!SnapshotStore::IsOpen()) return ShopPurchaseResultCode::STORE_CLOSED;
    if (item->PropertyGroup == ShopCatalog::GroupProperty) return BuyCurrency(*item);
    if (item->PropertyGroup == ShopCatalog::GroupTower) return BuyTower(*item);
    base::LogWarning("[ShopService] itemId={} group={} not handled by non-IAP slice-1", itemId, item->PropertyGroup);
    return ShopPurchaseResultCode::NOT_SUPPORTED;
}

std::vector<ShopDataResponse> GetCatalogAsShopData() {
    std::vector<ShopDataResponse> offers;
    for (const ShopCatalog::Entry& item : ShopCatalog::All()) {
        // The values are matched to ShopDataResponse by position, and several neighbours are
        // strings, so a swapped pair would still compile. Items sold for money are listed too,
        // marked by IsIap.
        offers.push_back({item.Id, std::string(item.ItemName), std::string(item.PropertyCode),
                          std::string(item.ShopCategory), std::string(item.IapProductId), item.PriceFlower,
                          item.Quantity, item.IsIap});
    }
    return offers;
}

}  // namespace game::ShopService
