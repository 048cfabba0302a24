// Where a sign-in hands the shop its configuration. It also numbers the sign-ins, so that an answer which was asked for
// under an earlier one can be told apart. With no promotions yet, there is nothing to take in.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "base/global.h"
#include "base/log.h"

namespace game {

struct ShopConfigDto;

namespace ShopConfigLoginIntake {

struct State {
    std::int64_t generation = 0;
};

inline std::int64_t LoginGeneration() {
    return base::Global<State>().generation;
}

inline void BeginLoginSession() {
    ++base::Global<State>().generation;
}

inline void EndLoginSession() {
    ++base::Global<State>().generation;
}

inline bool IsFromEarlierLogin(std::int64_t generation, std::string_view site) {
    if (generation == LoginGeneration()) return false;
    base::LogWarning("[Login] {}: the answer belongs to an earlier login and is ignored.", site);
    return true;
}

inline void TakeIn(const std::shared_ptr<ShopConfigDto>& /*config*/,
                   std::optional<std::int64_t> /*expectedGeneration*/) {}
inline void CaptureLoginSnapshot() {}

}  // namespace ShopConfigLoginIntake
}  // namespace game
