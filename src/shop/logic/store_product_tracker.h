// Per store product, what the store answered: on sale with its price, not sold, or not asked yet. The packs of the
// shop are asked for when the store connects; the offers' own products, later and in batches, as configurations
// name them.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "shop/logic/store_product_info.h"

namespace game {

struct ShopConfigDto;

class StoreProductTracker {
public:
    using Prices = std::map<std::string, std::pair<std::optional<UsdDecimal>, std::optional<std::string>>>;

    explicit StoreProductTracker(bool editorMode) : _isEditorMode(editorMode) {}

    void SetBaseProductIds(const std::vector<std::string>& ids);
    void OnConfigTakenIn(const ShopConfigDto* config);
    void MarkStoreReady() { _isStoreReady = true; }
    std::optional<std::vector<std::string>> TryStartBatch();
    void RecordFetched(const Prices& available);
    void RecordMissing(const std::vector<std::string>& ids);
    bool InBatch(const std::string& id) const;
    StoreProductInfo GetInfo(const std::string& productId) const;

    bool IsEditorMode() const { return _isEditorMode; }
    bool IsStoreReady() const { return _isStoreReady; }
    bool IsBatchInFlight() const { return _batch.has_value(); }
    const std::set<std::string>& BaseIds() const { return _baseIds; }

private:
    void EndBatchIfNamed(bool named, const std::set<std::string>& answered);

    std::set<std::string> _baseIds;
    std::vector<std::string> _extraIds;
    std::set<std::string> _everListed;
    std::set<std::string> _due;
    std::map<std::string, StoreProductInfo> _answers;
    std::optional<std::vector<std::string>> _batch;
    bool _isEditorMode;
    bool _isStoreReady = false;
};

}  // namespace game
