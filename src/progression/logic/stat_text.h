// A unit's numbers as the player reads them.
#pragma once

#include <string>

namespace game {

std::string LevelGainText(float stat);                 // what one more level adds, in green: "+ 4", "+ 0.8"
std::string BoostGainText(float stat, float share);    // what a boost adds, in green
std::string ShortDecimal(float value, int maxDigits);  // without trailing zeros: "6", "1.4"

}  // namespace game
