/*
 * Runs the beetles' decisions from a table. The constructor turns the names of child decisions
 * into indices once, so an unknown name fails at loading and not in play. After that the graph
 * stays unchanged, and what differs from beetle to beetle lives in the BeetleMind that the caller
 * passes in. Begin must prepare a mind first; each Perform then walks its current decision, whose
 * parts set the horizontal input or switch to another decision.
 */
#include "minigames/cyclopuff/logic/decisions.h"

#include <stdexcept>

#include "base/weighted_choice.h"

namespace game::cyclopuff {

DecisionGraph::DecisionGraph(BeetleTable table) : _table(std::move(table)) {
    const auto need = [this](const std::string& name, const std::string& by) {
        const int found = Find(name);
        if (found < 0) throw std::invalid_argument(by + " names the unknown decision \"" + name + "\"");
        return found;
    };
    for (const DecisionData& decision : _table.decisions) {
        // Every decision gets an entry, even an empty one, so one index serves both
        // _table.decisions and _children. For a Change the children also follow the order of its
        // choices, which the weighted pick relies on.
        std::vector<int> children;
        if (decision.kind == DecisionKind::Composite) {
            for (const std::string& child : decision.decisions) children.push_back(need(child, decision.name));
        } else if (decision.kind == DecisionKind::Change) {
            for (const WeightedDecision& choice : decision.choices) {
                children.push_back(need(choice.decision, decision.name));
            }
        }
        if (decision.kind == DecisionKind::MoveRandom && decision.directions.empty()) {
            throw std::invalid_argument(decision.name + " has no direction to pick");
        }
        _children.push_back(std::move(children));
    }
    for (const BeetleKind& beetle : _table.beetles) {
        // Called only for its check: the index is dropped, and Begin looks the name up again.
        need(beetle.decision, beetle.name);
        if (beetle.MaxHealth < 2) throw std::invalid_argument(beetle.name + " must take two bumps at least");
    }
}

const BeetleKind* DecisionGraph::Beetle(std::string_view name) const {
    for (const BeetleKind& beetle : _table.beetles) {
        if (beetle.name == name) return &beetle;
    }
    return nullptr;
}

int DecisionGraph::Find(std::string_view decision) const {
    for (size_t i = 0; i < _table.decisions.size(); ++i) {
        if (_table.decisions[i].name == decision) return static_cast<int>(i);
    }
    return -1;
}

void DecisionGraph::Begin(BeetleMind& mind, const BeetleKind& kind, base::RandomGenerator& random) const {
    // Everything left from an earlier life is wiped before the first decision is set. If the
    // kind's decision is not in this table, current becomes -1, and Set and Perform do nothing.
    mind = {};
    mind.current = Find(kind.decision);
    Set(mind.current, mind, random);
}

void DecisionGraph::UpdateDecision(BeetleMind& mind, int next, base::RandomGenerator& random) const {
    if (next < 0) return;
    // Releasing does nothing for any decision of the graph.
    mind.current = next;
    Set(next, mind, random);
}

void DecisionGraph::Set(int decision, BeetleMind& mind, base::RandomGenerator& random) const {
    if (decision < 0) return;
    const DecisionData& data = _table.decisions[decision];
    switch (data.kind) {
        case DecisionKind::Composite:
            // Each child is set on the same mind, which has one pair of timers for Change and one
            // for MoveRandom. Two children of the same kind in one composite would therefore share
            // them.
            for (int child : _children[decision]) Set(child, mind, random);
            break;
        case DecisionKind::Change:
            mind.CurrentChangeInterval = random.Float(data.minInterval, data.maxInterval);
            mind.CurrentChangeCount = 0;
            break;
        case DecisionKind::MoveRandom:
            // The first perform picks at once.
            mind.CurrentMoveRandomInterval = random.Float(data.minInterval, data.maxInterval);
            // The count starts full: with an interval of 2, a first step of 0.016 gives 2.016,
            // which is over it. A Change starts at 0 instead and waits out its whole interval.
            mind.CurrentMoveRandomCount = mind.CurrentMoveRandomInterval;
            break;
        case DecisionKind::Attack: break;  // the player's hitbox is looked up by the beetle every frame
    }
}

void DecisionGraph::Perform(BeetleMind& mind, float dt, const BeetleSight& sight, base::RandomGenerator& random) const {
    Perform(mind.current, mind, dt, sight, random);
}

void DecisionGraph::Perform(int decision, BeetleMind& mind, float dt, const BeetleSight& sight,
                            base::RandomGenerator& random) const {
    if (decision < 0) return;
    const DecisionData& data = _table.decisions[decision];
    switch (data.kind) {
        case DecisionKind::Composite:
            for (int child : _children[decision]) Perform(child, mind, dt, sight, random);
            break;
        case DecisionKind::Change:
            mind.CurrentChangeCount += dt;
            if (mind.CurrentChangeCount > mind.CurrentChangeInterval) {
                mind.CurrentChangeCount = 0;
                mind.CurrentChangeInterval = random.Float(data.minInterval, data.maxInterval);
                const auto picked =
                    base::PickWeightedIndex(data.choices, [](const WeightedDecision& d) { return d.Weight; }, random);
                // The switch takes effect at once in mind.current, but a composite being walked
                // still performs its remaining children in this step; the new decision is first
                // walked in the next. With no pick the beetle keeps its decision and waits again.
                if (picked) UpdateDecision(mind, _children[decision][*picked], random);
            }
            break;
        case DecisionKind::MoveRandom:
            mind.CurrentMoveRandomCount += dt;
            if (mind.CurrentMoveRandomCount > mind.CurrentMoveRandomInterval) {
                mind.CurrentMoveRandomInterval = random.Float(data.minInterval, data.maxInterval);
                mind.CurrentMoveRandomCount = 0;
                const auto picked =
                    base::PickWeightedIndex(data.directions, [](const Direction& d) { return d.Weight; }, random);
                // The input holds until the next pick or until another decision overwrites it, so
                // the beetle keeps its direction between picks.
                if (picked) mind.HorizontalInput = mind.CachedMoveRandomInput = float(data.directions[*picked].Dir);
            }
            break;
        case DecisionKind::Attack: {
            if (!sight.playerHitbox) break;
            const float dx = sight.playerHitbox->x - sight.position.x;
            const float toward = dx > 0 ? 1.0f : -1.0f;
            // The product is negative when the beetle moves away from the player: with the player
            // 3 to the right and a velocity of -1 it is -3, and the input becomes 1. At rest it is
            // 0, which goes to the other branch.
            if (dx * sight.velocityX < 0) {
                mind.HorizontalInput = toward;  // moving away sideways: turn back
            } else {
                // Input is given only while the player is higher; level with it or above it, the
                // beetle gets 0.
                mind.HorizontalInput = sight.playerHitbox->y > sight.position.y ? toward : 0;  // sink onto it
            }
            break;
        }
    }
}

}  // namespace game::cyclopuff
