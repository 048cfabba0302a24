// Small operations that screens and units call and that belong to nothing larger: a random whole number, an effect
// placed in the world, a timer's text, the names of an enumeration and the length of a figure's clip.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/named_enum.h"
#include "core/constants.h"
#include "engine/time/routine.h"
#include "engine/types.h"

namespace game {

namespace BrekUtils {

// Both ends included. A range that holds only the excluded value gives that value.
int GetRandomInt(int min, int max, std::optional<int> exclude = std::nullopt);

Node* InstantiateEffect(std::string_view templateName, Vec2 position);  // not pooled
std::string FormatTimerToString(float seconds);                         // "01:15"

template <base::NamedEnum E>
std::vector<std::string> GetListNameFromEnum() {
    std::vector<std::string> names;
    for (const auto& member : base::TableOf<E>().Members()) names.emplace_back(member.name);
    return names;
}

// ---- A figure's clips, in game time ----

}  // namespace BrekUtils
}  // namespace game
