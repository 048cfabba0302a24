// Small questions about collections, enumerations and sizes that are asked all over the game.
#pragma once

#include <fmt/format.h>

#include <cmath>
#include <ranges>
#include <string>

#include "base/named_enum.h"
#include "base/random.h"

namespace game {

namespace ExtensionMethods {

NAMED_ENUM(SizeUnits, Byte, KB, MB, GB, TB, PB, EB, ZB, YB);

// Whether there is anything in a collection, or in one that may be absent (a pointer or an optional).
template <class Collection>
bool Available(const Collection& collection) {
    if constexpr (std::ranges::range<const Collection>) {
        return std::ranges::begin(collection) != std::ranges::end(collection);
    } else {
        return collection && Available(*collection);
    }
}

template <base::NamedEnum E>
std::vector<E> GetListFromEnum() {
    std::vector<E> values = base::EnumValues<E>();
    std::ranges::sort(values);
    return values;
}

// ToSize(1536, SizeUnits::KB) is "1.50".
inline std::string ToSize(std::int64_t bytes, SizeUnits unit) {
    return fmt::format("{:.2f}", static_cast<double>(bytes) / std::pow(1024.0, static_cast<int>(unit)));
}

}  // namespace ExtensionMethods

namespace HelperUtil {

inline int BoolToBinary(bool value) {
    return value ? 1 : 0;
}

// The element type's default for an empty collection.
template <std::ranges::sized_range Collection>
std::ranges::range_value_t<Collection> GetRandom(const Collection& collection) {
    if (std::ranges::empty(collection)) return {};
    return *std::next(std::ranges::begin(collection), base::Random().Int(0, static_cast<int>(std::size(collection))));
}

}  // namespace HelperUtil
}  // namespace game
