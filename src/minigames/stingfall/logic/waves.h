// What falls on Bumble: a chain of timed wave composites, each running a list of patterns every frame while the game
// runs. A pattern fires on its own timer and places what it draws (by weight) from its entries: a row, an even row,
// a ladder, a zigzag, one at random, one over Bumble, a pickup at random, or another pattern picked by weight. This
// file holds the authored data and the geometry of each kind; the scene spawns the objects from its pool.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "base/named_enum.h"

namespace game::stingfall {

NAMED_ENUM(PatternKind, Horizontal, Alternating, Ladder, ZigZag, Random, DropOnPlayer, RandomCollectible, InvokeOne);

struct SpawnObject {
    std::string objToSpawn;  // a template the pool holds
    float weight = 1;
    FIELDS(objToSpawn, weight);
};

struct PatternChoice {
    std::string pattern;
    float weight = 1;
    FIELDS(pattern, weight);
};

struct PatternData {
    PatternKind kind = PatternKind::Random;
    float repeatIntervalMin = 1, repeatIntervalMax = 1;
    float invokePercentage = 1;
    std::vector<SpawnObject> spawnObjects;
    float emptyRate = 0.2f;
    float spawnHeight = 20;
    std::optional<float> padding;  // rows 2, the even row 3, the ladder's step across 2
    float paddingY = 0.5f;         // the ladder's step up
    int spawnNum = 5;              // the zigzag's
    float heightToPlayer = 20;
    std::optional<float> offsetX, offsetY;  // the zigzag's steps (6, 3), or the drop's place over Bumble (0, 20)
    float widthRange = 16;
    // InvokeOne
    float minInterval = 1, maxInterval = 1;
    std::vector<PatternChoice> patternsToChoose;
    bool useConsistency = false;
    FIELDS(kind, repeatIntervalMin, repeatIntervalMax, invokePercentage, spawnObjects, emptyRate, spawnHeight, padding,
           paddingY, spawnNum, heightToPlayer, offsetX, offsetY, widthRange, minInterval, maxInterval, patternsToChoose,
           useConsistency);

    float Padding() const;
    float OffsetX() const;
    float OffsetY() const;
};

struct NamedPattern {
    std::string name;
    PatternData data;
    FIELDS(name, data);
};

struct CompositeData {
    std::string name;
    bool isInfinite = false;
    float validTime = 0;  // 0 or less never times out
    std::vector<std::string> patterns;
    bool useOverrideSpeed = false;
    float normalBombDropSpeed = 6, fatBombDropSpeed = 7;
    std::string nextWave;
    FIELDS(name, isInfinite, validTime, patterns, useOverrideSpeed, normalBombDropSpeed, fatBombDropSpeed, nextWave);
};

struct WaveTable {
    std::vector<NamedPattern> patterns;
    std::vector<CompositeData> composites;  // the first starts the run
    FIELDS(patterns, composites);

    const PatternData* Pattern(std::string_view name) const;
    int IndexOf(std::string_view composite) const;  // -1 when there is none
};

// A coin between the two bounds, never a value between them: `roll` above 0.5 picks the first.
float PickInterval(float first, float second, float roll);

// Whether a firing places anything: a `roll` in [0, 1] above the pattern's chance places nothing.
bool Invokes(float roll, float invokePercentage);

// The firing timer the spawning patterns share: a new threshold is drawn each frame.
struct FiringTimer {
    float count = 0;
    bool Step(float seconds, float threshold);
};

// The composite that is current and its time. A composite that times out without a next one starts over.
class WaveChain {
public:
    explicit WaveChain(const WaveTable* table) : _table(table) {}
    const CompositeData& Current() const { return _table->composites.at(_index); }
    int CurrentIndex() const { return _index; }
    // Adds a frame's time; true when the current composite ran out and the next one (or itself again) is current.
    bool Step(float seconds);

private:
    const WaveTable* _table;
    int _index = 0;
    float _countValid = 0;
};

struct Point {
    float x = 0, y = 0;
};

using ValidX = std::function<bool(float)>;

// A row over Bumble at x = px + k·padding for every k whose x is valid: `left` from the slot above him outwards
// (k ≤ 0), `right` from the next slot outwards (k ≥ 1). Empty slots are left to the caller.
struct Row {
    std::vector<float> left, right;
};
Row RowSlots(float px, float padding, const ValidX& valid);

// A diagonal from (px, height) down-left and from one step up-right of it onwards, while x is valid.
struct Ladder {
    std::vector<Point> left, right;
};
Ladder LadderPoints(float px, float height, float stepX, float stepY, const ValidX& valid);

// spawnNum/2 either side of Bumble, stepping across and up; invalid points are skipped.
std::vector<Point> ZigZagPoints(float px, float py, int spawnNum, float heightToPlayer, float offsetX, float offsetY,
                                const ValidX& valid);

// The starting velocities of a fan of `count`: an odd fan has a middle one, an even fan none.
std::vector<Point> FanVelocities(int count, float startVelX, float startVelY);

// How many a burst throws: from `minNumber` up to `maxNumber` − 1 (equal bounds give minNumber).
int BurstCount(int minNumber, int maxNumber, float roll);

}  // namespace game::stingfall
