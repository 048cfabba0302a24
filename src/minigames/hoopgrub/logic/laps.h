// Hoopgrub's laps: the chain of lap settings a run walks through (speed, hit window, whether the circle shows, the
// break lap owed at the end), the grades of a lap and what each is worth.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "base/named_enum.h"

namespace game::hoopgrub {

NAMED_ENUM(Score, Normal, Miss, Unstoppable, Good, Great, Perfect);

// Points of one graded lap: the HUD's running score and the run's result add these up.
int PointsOf(Score score);

// A short tapping challenge between two lap settings: `requiredTap` taps within `validTime` seconds.
struct BreakLapData {
    int requiredTap = 10;
    float validTime = 4;
    FIELDS(requiredTap, validTime);
};

struct LapData {
    std::string name;
    bool visible = true;
    int numOfLaps = 1;
    float timePointToPoint = 1;  // 1: a quarter turn a second; 0: twice as fast
    float minDeviation = 20;     // degrees past the target a tap still hits
    float maxDeviation = 20;     // degrees before the target a tap already hits; also when a point is missed
    std::optional<BreakLapData> breakLap;
    std::string nextLap;
    FIELDS(name, visible, numOfLaps, timePointToPoint, minDeviation, maxDeviation, breakLap, nextLap);

    float GlobalTimeScale() const { return (1 - timePointToPoint) + 1; }
};

// Where the points of a lap change over, in degrees of the circle.
struct IndexDeviationData {
    float degreeCheckHitFromLastPoint = -20;  // the last point is missed at or below this (read as angle - 360)
    float degreeCheckChangeIndex = 45;        // how far before its target a point becomes the one to tap
    FIELDS(degreeCheckHitFromLastPoint, degreeCheckChangeIndex);
};

struct LapTable {
    std::string defaultLap;
    IndexDeviationData dataIndex;
    std::vector<LapData> laps;
    FIELDS(defaultLap, dataIndex, laps);
};

// Walks the table from its default lap. Every lap reachable from it must name an existing next one; a table that
// does not is refused whole with the name of the broken link.
class LapChain {
public:
    explicit LapChain(LapTable table);  // throws std::invalid_argument

    const LapData& Current() const { return _table.laps[_current]; }
    const LapData& Next() const;
    const IndexDeviationData& DataIndex() const { return _table.dataIndex; }
    void Restart();
    void Advance();

private:
    size_t IndexOf(const std::string& name) const;  // laps.size() when missing

    LapTable _table;
    size_t _default = 0;
    size_t _current = 0;
};

}  // namespace game::hoopgrub
