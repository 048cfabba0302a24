/*
 * Keeps one answer per store product and hands out, one batch at a time, the ids that still have
 * to be asked for. OnConfigTakenIn rebuilds the list of extra ids and marks as due those without
 * an Available answer; TryStartBatch moves due ids into the batch. RecordFetched and RecordMissing
 * write the answers, and close the batch once a reply names one of its ids. Outside editor mode,
 * GetInfo says Unknown until MarkStoreReady has been called.
 */
#include "shop/logic/store_product_tracker.h"

#include <algorithm>

#include "backend/records/shop_config_dto.h"

namespace game {

void StoreProductTracker::SetBaseProductIds(const std::vector<std::string>& ids) {
    _baseIds.clear();
    for (const std::string& id : ids) {
        if (!id.empty()) _baseIds.insert(id);
    }
}

void StoreProductTracker::OnConfigTakenIn(const ShopConfigDto* config) {
    if (!config) return;
    _extraIds.clear();
    _due.clear();
    for (const ProductIndexEntryDto& entry : config->productIndex) {
        if (!entry.IsExtra() || std::ranges::find(_extraIds, entry.iapProductId) != _extraIds.end()) continue;
        _extraIds.push_back(entry.iapProductId);
        _everListed.insert(entry.iapProductId);
    }
    for (const std::string& id : _extraIds) {
        // An id in flight is left alone, since its answer is on the way. A Missing answer makes
        // the id due again with each configuration; only Available ends the asking.
        if (InBatch(id)) continue;
        const auto answer = _answers.find(id);
        if (answer == _answers.end() || answer->second.State != StoreProductState::Available) _due.insert(id);
    }
}

std::optional<std::vector<std::string>> StoreProductTracker::TryStartBatch() {
    if (_isEditorMode || !_isStoreReady || _batch) return std::nullopt;
    std::vector<std::string> batch;
    for (const std::string& id : _extraIds) {
        if (_due.contains(id) && !_baseIds.contains(id)) batch.push_back(id);
    }
    if (batch.empty()) return std::nullopt;
    for (const std::string& id : batch) _due.erase(id);
    _batch = batch;
    return batch;
}

bool StoreProductTracker::InBatch(const std::string& id) const {
    return _batch && std::ranges::find(*_batch, id) != _batch->end();
}

// A reply that names no id of the batch leaves it open. With named true the batch exists, because
// InBatch is false without one. For a batch of a and b, a fetch that brings only a records b as
// Missing.
void StoreProductTracker::EndBatchIfNamed(bool named, const std::set<std::string>& answered) {
    if (!named) return;
    for (const std::string& id : *_batch) {
        if (!answered.contains(id)) _answers[id] = StoreProductInfo::Missing();
    }
    _batch.reset();
}

void StoreProductTracker::RecordFetched(const Prices& available) {
    bool named = false;
    std::set<std::string> answered;
    for (const auto& [id, price] : available) {
        if (id.empty()) continue;
        _answers[id] = StoreProductInfo::Available(price.first, price.second);
        answered.insert(id);
        named |= InBatch(id);
    }
    EndBatchIfNamed(named, answered);
}

void StoreProductTracker::RecordMissing(const std::vector<std::string>& ids) {
    bool named = false;
    for (const std::string& id : ids) {
        if (id.empty()) continue;
        _answers[id] = StoreProductInfo::Missing();
        named |= InBatch(id);
    }
    EndBatchIfNamed(named, {});
}

StoreProductInfo StoreProductTracker::GetInfo(const std::string& productId) const {
    if (productId.empty()) return StoreProductInfo::Unknown();
    if (_isEditorMode) {
        // _everListed outlives the configuration that named the id, unlike _extraIds.
        const bool listed = _baseIds.contains(productId) || _everListed.contains(productId);
        return listed ? StoreProductInfo::Available(std::nullopt, std::nullopt) : StoreProductInfo::Unknown();
    }
    const auto answer = _answers.find(productId);
    if (!_isStoreReady || answer == _answers.end()) return StoreProductInfo::Unknown();
    return answer->second;
}

}  // namespace game
