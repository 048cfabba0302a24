// Where the ads report their impressions and rewards as app events. The game sends no app events, so these do nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

struct MetaAdShowContext {
    std::string Context;
    std::string AdType;
    bool IsKnown = false;
};

namespace MetaAdContext {

inline MetaAdShowContext Of(std::string_view adType, std::string_view placement) {
    return {std::string(placement.empty() ? "Unknown" : placement), std::string(adType), !placement.empty()};
}

inline MetaAdShowContext Rewarded(std::string_view placement, std::string_view /*item*/, std::string_view /*detail*/) {
    return Of("Rewarded", placement);
}

inline MetaAdShowContext Interstitial(std::string_view placement) {
    return Of("Interstitial", placement);
}

}  // namespace MetaAdContext

namespace MetaAdHooks {

inline void LogAdImpression(std::int64_t /*micros*/, std::string_view /*currency*/, const MetaAdShowContext&,
                            std::string_view /*adType*/) {}
inline void LogRewardedWatched(const MetaAdShowContext&) {}

}  // namespace MetaAdHooks
}  // namespace game
