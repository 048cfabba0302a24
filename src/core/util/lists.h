// Lookups over the lists of shared records that the player's state is made of. A list that came from outside may hold
// empty entries; these skip them.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace game {

// The first record whose field has the value, or null.
template <class T, class Field, class Value>
std::shared_ptr<T> FindBy(const std::vector<std::shared_ptr<T>>& records, Field T::* field, const Value& value) {
    for (const auto& record : records) {
        if (record && (*record).*field == value) return record;
    }
    return nullptr;
}

// The same over plain records. The pointer is good until the list changes.
template <class T, class Field, class Value>
const T* FindBy(const std::vector<T>& records, Field T::* field, const Value& value) {
    for (const T& record : records) {
        if (record.*field == value) return &record;
    }
    return nullptr;
}

template <class T, class Predicate>
std::vector<T> Filtered(std::vector<T> list, Predicate keep) {
    std::erase_if(list, [&](const T& entry) { return !keep(entry); });
    return list;
}

// Ascending by the field; equals keep their order.
template <class T, class Field>
std::vector<std::shared_ptr<T>> SortedBy(std::vector<std::shared_ptr<T>> records, Field T::* field) {
    std::erase(records, nullptr);
    std::stable_sort(records.begin(), records.end(),
                     [field](const auto& a, const auto& b) { return (*a).*field < (*b).*field; });
    return records;
}

}  // namespace game
