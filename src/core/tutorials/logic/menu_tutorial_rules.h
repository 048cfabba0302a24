// The rules of the menu tutorials that need no screen: when the back key is switched off, which callbacks of a
// skipped chain are stale, and which steps a chain walks through.
#pragma once

#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/named_enum.h"

namespace game {

// Switches the back key off while a step is on screen, and on again once none is, each change once.
class BackButtonSuppressionGate {
public:
    NESTED_ENUM(Transition, None, Disable, Enable);

    bool IsSuppressed() const { return _suppressed; }
    Transition Reconcile(bool tutorialActive);
    Transition Release();  // the overlay goes away

private:
    bool _suppressed = false;
};

// A number that changes whenever a chain is skipped, so that what a step left pending sees that it is stale.
class TutorialSkipGeneration {
public:
    static constexpr int NeverCaptured = 0;

    int Current() const { return _current; }
    int Bump();
    bool IsStale(int captured) const { return captured != _current; }

private:
    int _current = 1;
};

// A step of a chain, as the chain rules see it.
class ITutorialMenuChainNode {
public:
    virtual int ChainRequiredLevel() const = 0;
    virtual std::vector<const ITutorialMenuChainNode*> Links() const = 0;

protected:
    ~ITutorialMenuChainNode() = default;
};

namespace TutorialMenuChainCollector {

// Every step of the chains rooted at the level, depth first, each once.
std::vector<const ITutorialMenuChainNode*> Collect(const std::vector<const ITutorialMenuChainNode*>& registry,
                                                   int level);

}  // namespace TutorialMenuChainCollector

namespace TutorialMenuTrackedChain {

using CodeOf = std::function<std::string(const ITutorialMenuChainNode&)>;

// The first registry entry with a track code whose chain holds the step; null for none.
const ITutorialMenuChainNode* FindHead(const std::vector<const ITutorialMenuChainNode*>& registry,
                                       const ITutorialMenuChainNode* step, const CodeOf& codeOf);

}  // namespace TutorialMenuTrackedChain

}  // namespace game
