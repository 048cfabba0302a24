// The geometry behind the promotion popup's moving texts: a tilted band of light that sweeps across a text, and the
// delay with which a wave runs from a text's left edge to its right edge.
#pragma once

#include <cstdint>

#include "shop/logic/motion_track.h"

namespace game {

namespace TextShineBand {
constexpr double TiltDegrees = 22;
constexpr double MinHalfWidth = 24;
constexpr double PeakBlend = 1;
constexpr double HalfWidthShare = 0.1;
extern const double Slope;  // tan(22°): the x shift of the band per unit of height

double Size(double value);
double HalfWidth(double width);
// How far left of a box's centre a band must start, and right of it end, to be clear of the box.
double Reach(double width, double height);
double Reach(double width, double height, double slope);
// The band's light at a point, 0..1: a raised cosine across |x + y·slope − centre| < halfWidth.
double Weight(double x, double y, double centre, double halfWidth);
double Weight(double x, double y, double centre, double halfWidth, double slope);
bool LightsBox(double minX, double minY, double maxX, double maxY, double centre, double halfWidth);
bool LightsBox(double minX, double minY, double maxX, double maxY, double centre, double halfWidth, double slope);
// A shine track sweeps during its first tween: 0 before, 1 after.
double Progress(const MotionTrack* track, double seconds);
double SweepCentre(double progress, double minX, double minY, double maxX, double maxY, double halfWidth, double slope);
std::uint8_t Blend(std::uint8_t rest, std::uint8_t shine, double weight);
}  // namespace TextShineBand

namespace TextWave {
double Delay(double x, double minX, double maxX, double span);
}  // namespace TextWave

}  // namespace game
