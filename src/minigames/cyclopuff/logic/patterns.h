// What enters the Cyclopuff field, from its fixed spawn points: a graph of patterns. A random pattern spawns weighted
// picks at random intervals from every point, a composite runs several at once, and a change pattern switches the
// whole spawner to its next pattern after a set time, so a run moves through the phases of its chain. Constraints
// veto single spawns: no more than a set number of beetles at once, no clover while the player is at full health.
// The runner is driven only while the game is Running, so nothing spawns and no phase time passes otherwise.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "base/named_enum.h"
#include "base/random.h"

namespace game::cyclopuff {

NAMED_ENUM(PatternKind, Random, Composite, Change);
NAMED_ENUM(ConstraintKind, Composite, MaxBeetle, MaxHP);

struct SpawnItem {
    std::string SpawnGO;  // the pool template; empty spawns nothing
    float Weight = 1;
    FIELDS(SpawnGO, Weight);
};

struct ConstraintData {
    std::string name;
    ConstraintKind kind = ConstraintKind::MaxBeetle;
    float maxBeetle = 9;
    std::vector<std::string> constraints;  // a composite's members
    FIELDS(name, kind, maxBeetle, constraints);
};

struct PatternData {
    std::string name;
    PatternKind kind = PatternKind::Random;
    float MinInterval = 1, MaxInterval = 2;  // a random pattern's seconds between spawns at one point
    std::vector<SpawnItem> Items;
    std::string Constraint;             // may be empty
    std::vector<std::string> patterns;  // a composite's members
    float activeTime = 0;               // a change pattern's
    std::string nextPattern;
    FIELDS(name, kind, MinInterval, MaxInterval, Items, Constraint, patterns, activeTime, nextPattern);
};

struct PatternTable {
    std::string first;
    float TimeSaved = 0;  // seconds the spawner starts into its chain of change patterns
    std::vector<PatternData> patterns;
    std::vector<ConstraintData> constraints;
    FIELDS(first, TimeSaved, patterns, constraints);
};

class PatternRunner {
public:
    // Every name must exist; a table that does not is refused whole.
    PatternRunner(PatternTable table, int spawnPoints, base::RandomGenerator& random);  // throws

    // ---- What it asks and tells the scene ----
    std::function<void(const std::string& item, int point)> spawn;
    std::function<void()> bubbleFlies;     // a bubble was picked, spawned or not
    std::function<int()> beetlesSpawned;   // listed spawned objects with "June" in their name
    std::function<bool()> playerBelowMax;  // none: no game to ask, and a clover is allowed

    void Start();           // activates the first pattern, skipping `TimeSaved` through the change patterns
    void Update(float dt);  // only while the game is Running
    void UpdatePattern(int next);

    const std::string& CurrentName() const;
    float TimeSaved() const { return _timeSaved; }

private:
    struct Counter {
        float MinInterval = 0, MaxInterval = 0, CurrentInterval = 0, countInterval = 0;
    };
    struct Runtime {
        std::vector<int> members;  // a composite's
        int next = -1;             // a change's
        int constraint = -1;
        std::vector<Counter> countHelpers;  // a random pattern's, one a spawn point
        float countActive = 0;
    };

    void Activate(int pattern);
    void Perform(int pattern, float dt);
    void Attempt(int pattern, int point);
    bool Valid(int constraint, const std::string& item) const;
    int FindPattern(const std::string& name, const std::string& by) const;
    void ResetCounter(Counter& counter);

    PatternTable _table;
    int _points;
    base::RandomGenerator& _random;
    std::vector<Runtime> _runtime;
    std::vector<std::vector<int>> _constraintMembers;
    int _current = -1;
    float _timeSaved = 0;
};

}  // namespace game::cyclopuff
