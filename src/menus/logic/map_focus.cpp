/*
 * Works out which level the map should focus and where its content should scroll, without keeping
 * any state. The results are plain numbers for the caller to apply.
 */
#include "menus/logic/map_focus.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace MapFocusLevelResolver {

std::optional<int> TryResolveFocusLevelId(int requestedLevelId, int maxAvailableLevelId, bool hasAnyLevel) {
    if (!hasAnyLevel) return std::nullopt;
    // Limits only from above: with a highest level of 5, a request for 9 gives 5 and one for 3
    // stays 3.
    return std::min(requestedLevelId, maxAvailableLevelId);
}

std::optional<int> TryResolveFocusLevelId(int requestedLevelId, std::span<const int> availableLevelIds) {
    int highest = 0;
    for (int id : availableLevelIds) highest = std::max(highest, id);
    return TryResolveFocusLevelId(requestedLevelId, highest, !availableLevelIds.empty());
}

}  // namespace MapFocusLevelResolver

namespace MapScrollTargetCalculator {
namespace {

// All are shares of the travel. The window stays behind the node, and more so over the last stretch of the map.
struct Lag {
    float lastStretchFrom;
    float onLastStretch;
};
constexpr Lag kPhoneLag{0.7f, 0.25f};
constexpr Lag kTabletLag{0.69f, 0.35f};
constexpr float kUsualLag = 0.1f;
constexpr float kLeadIn = 0.125f;
constexpr float kTabletCatchUp = 0.11f;
constexpr int kTabletCatchUpLevel = 50;

}  // namespace

float ResolveHorizontalNormalizedPosition(float nodeRelativeX, float contentWidth, MapScrollDeviceType deviceType,
                                          int currentLevel) {
    // The content counts as Count equal parts with one in the window, so the travel is the rest:
    // 3000 of 4000 if Count were 4.
    const float travel = contentWidth / Count * (Count - 1);
    if (travel <= 0) return kNoTarget;
    const bool isTablet = deviceType == MapScrollDeviceType::Tablet;
    const Lag lag = isTablet ? kTabletLag : kPhoneLag;
    float position = (nodeRelativeX - kLeadIn * travel) / travel;
    // The lag is chosen by the position before it is subtracted. With a travel of 1000, a node at
    // 925 starts at 0.8 and ends at 0.55 on a phone; on a tablet it ends at 0.45, or 0.56 from
    // level 50.
    position -= position > lag.lastStretchFrom ? lag.onLastStretch : kUsualLag;
    if (isTablet && currentLevel >= kTabletCatchUpLevel) position += kTabletCatchUp;
    return Clamp01(position);
}

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

bool IsNodeVisibleInViewport(float nodeLocalX, float nodeLocalY, float viewportWidth, float viewportHeight,
                             float marginX, float marginY) {
    // Positions count from the viewport's centre, and a margin narrows both sides: a width of 800
    // with a margin of 50 accepts -350 to 350.
    return std::abs(nodeLocalX) <= viewportWidth / 2 - marginX && std::abs(nodeLocalY) <= viewportHeight / 2 - marginY;
}

float ResolveClampedContentAnchoredY(float proposedAnchoredY, float minAnchoredY, float maxAnchoredY) {
    // The limits may arrive in either order, but std::clamp is undefined if the lower one is
    // greater.
    return std::clamp(proposedAnchoredY, std::min(minAnchoredY, maxAnchoredY), std::max(minAnchoredY, maxAnchoredY));
}

bool HasVerticalTravel(float scaledContentHeight, float viewportHeight) {
    return scaledContentHeight > viewportHeight;
}

float ResolveCenteringDelta(float viewportCenterInParent, float nodeCenterInParent) {
    // Both centres must be in the same parent's space; the result is the shift that brings the
    // node to the centre, such as 300 - 120 = 180.
    return viewportCenterInParent - nodeCenterInParent;
}

}  // namespace MapScrollTargetCalculator
}  // namespace game
