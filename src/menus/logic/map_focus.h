// Which level the world map looks at, and where it must scroll to show it.
#pragma once

#include <optional>
#include <span>

namespace game {

enum class MapScrollDeviceType { Phone, Tablet };

// The requested level, or the highest there is. None on a map without levels.
namespace MapFocusLevelResolver {
std::optional<int> TryResolveFocusLevelId(int requestedLevelId, int maxAvailableLevelId, bool hasAnyLevel);
std::optional<int> TryResolveFocusLevelId(int requestedLevelId, std::span<const int> availableLevelIds);
}  // namespace MapFocusLevelResolver

namespace MapScrollTargetCalculator {

inline constexpr float Count = 4;  // windows that the map is wide
inline constexpr float kNoTarget = -1;

// From 0, the map's left end, to 1; kNoTarget for a map without width.
float ResolveHorizontalNormalizedPosition(float nodeRelativeX, float contentWidth, MapScrollDeviceType deviceType,
                                          int currentLevel);
float Clamp01(float value);
// The node is measured from the middle of the window.
bool IsNodeVisibleInViewport(float nodeLocalX, float nodeLocalY, float viewportWidth, float viewportHeight,
                             float marginX, float marginY);
// The bounds may come in either order.
float ResolveClampedContentAnchoredY(float proposedAnchoredY, float minAnchoredY, float maxAnchoredY);
bool HasVerticalTravel(float scaledContentHeight, float viewportHeight);
float ResolveCenteringDelta(float viewportCenterInParent, float nodeCenterInParent);

}  // namespace MapScrollTargetCalculator
}  // namespace game
