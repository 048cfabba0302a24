// What kind of screen the game is on: its size in inches, whether it counts as a phone or a tablet, its proportions,
// and which way up it is held.
#pragma once

#include <string>

#include "base/named_enum.h"

namespace game {

NAMED_ENUM(DeviceType, Phone, Tablet);

namespace BrekUtils {

float DeviceDiagonalSizeInInches();
DeviceType GetDeviceType();
float GetWidthToHeightRatio();
std::string GetAspectRatio();  // "16:9"; empty for an unusual shape
void EnableLandscapeAutoRotation();
void EnablePortraitLock();

}  // namespace BrekUtils
}  // namespace game
