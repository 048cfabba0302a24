// How a June beetle flies: a graph of decisions shared by every beetle of a kind. Leaves write the beetle's steering
// (negative left, positive right, 0 sinks): a random pick at random intervals, or the hunt that steers toward the
// player's hitbox and sinks onto it from above. A change decision swaps the beetle's whole current decision for a
// weighted pick at random intervals, and a composite runs several at once, so the graph moves from behaviour to
// behaviour. The graph keeps no per-beetle state: each beetle's timers and last pick are its own `BeetleMind`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "base/math.h"
#include "base/named_enum.h"
#include "base/random.h"

namespace game::cyclopuff {

NAMED_ENUM(BeetleType, Normal, Smart, Tough);
NAMED_ENUM(DecisionKind, Composite, Change, MoveRandom, Attack);

struct WeightedDecision {
    float Weight = 1;
    std::string decision;
    FIELDS(Weight, decision);
};

struct Direction {
    float Weight = 1;
    int Dir = 0;
    FIELDS(Weight, Dir);
};

struct DecisionData {
    std::string name;
    DecisionKind kind = DecisionKind::MoveRandom;
    std::vector<std::string> decisions;      // a composite's children
    float minInterval = 1, maxInterval = 2;  // a change's or a random move's
    std::vector<WeightedDecision> choices;   // a change's
    std::vector<Direction> directions;       // a random move's
    FIELDS(name, kind, decisions, minInterval, maxInterval, choices, directions);
};

// A beetle template's stats and the entry of its graph.
struct BeetleKind {
    std::string name;  // the pool template
    BeetleType type = BeetleType::Normal;
    int MaxHealth = 2;
    float MoveSpeed = 3, Acceleration = 6, RecoverTime = 5;
    std::string decision;
    FIELDS(name, type, MaxHealth, MoveSpeed, Acceleration, RecoverTime, decision);
};

struct BeetleTable {
    std::vector<DecisionData> decisions;
    std::vector<BeetleKind> beetles;
    FIELDS(decisions, beetles);
};

// What a beetle's decisions may look at this frame.
struct BeetleSight {
    base::Vec2 position{};
    float velocityX = 0;
    std::optional<base::Vec2> playerHitbox;  // none while there is no player to hunt
};

struct BeetleMind {
    int current = -1;  // the decision in force
    float CurrentChangeInterval = 0, CurrentChangeCount = 0;
    float CurrentMoveRandomInterval = 0, CurrentMoveRandomCount = 0, CachedMoveRandomInput = 0;
    float HorizontalInput = 0;
};

class DecisionGraph {
public:
    // Every name a decision or a beetle gives must exist; a graph that does not is refused whole.
    explicit DecisionGraph(BeetleTable table);  // throws std::invalid_argument

    const BeetleKind* Beetle(std::string_view name) const;
    int Find(std::string_view decision) const;  // -1 for none

    // A new beetle (or one back from the pool) starts on its kind's entry.
    void Begin(BeetleMind& mind, const BeetleKind& kind, base::RandomGenerator& random) const;
    // Swaps the current decision: releases the old one, sets the new; -1 is ignored.
    void UpdateDecision(BeetleMind& mind, int next, base::RandomGenerator& random) const;
    // Every frame while the beetle flies or sinks.
    void Perform(BeetleMind& mind, float dt, const BeetleSight& sight, base::RandomGenerator& random) const;

private:
    void Set(int decision, BeetleMind& mind, base::RandomGenerator& random) const;
    void Perform(int decision, BeetleMind& mind, float dt, const BeetleSight& sight,
                 base::RandomGenerator& random) const;

    BeetleTable _table;
    std::vector<std::vector<int>> _children;  // resolved names, by decision
};

}  // namespace game::cyclopuff
