/*
 * Decides three things for the menu tutorials without touching a screen. The gate turns a repeated
 * active flag into single on and off transitions, and the generation number makes older captures
 * stale. The collector walks the links of chain steps, and the head lookup runs that walk once per
 * registry entry to find which coded chain holds a step.
 */
#include "core/tutorials/logic/menu_tutorial_rules.h"

#include <algorithm>
#include <limits>

namespace game {

using Transition = BackButtonSuppressionGate::Transition;

Transition BackButtonSuppressionGate::Reconcile(bool tutorialActive) {
    if (tutorialActive == _suppressed) return Transition::None;
    _suppressed = tutorialActive;
    return tutorialActive ? Transition::Disable : Transition::Enable;
}

// Gives back Enable only if the gate had switched the key off, so a second call does nothing.
Transition BackButtonSuppressionGate::Release() {
    if (!_suppressed) return Transition::None;
    _suppressed = false;
    return Transition::Enable;
}

int TutorialSkipGeneration::Bump() {
    // Wraps round, and never lands on the value that nothing captured.
    _current = _current == std::numeric_limits<int>::max() ? std::numeric_limits<int>::min() : _current + 1;
    // From -1 the increment gives 0, which is NeverCaptured, so the number moves on to 1.
    if (_current == NeverCaptured) _current = 1;
    return _current;
}

namespace TutorialMenuChainCollector {

std::vector<const ITutorialMenuChainNode*> Collect(const std::vector<const ITutorialMenuChainNode*>& registry,
                                                   int level) {
    std::vector<const ITutorialMenuChainNode*> result;
    std::unordered_set<const ITutorialMenuChainNode*> visited;
    std::vector<const ITutorialMenuChainNode*> stack;
    for (const ITutorialMenuChainNode* root : registry) {
        if (!root || root->ChainRequiredLevel() != level || visited.contains(root)) continue;
        stack.assign(1, root);
        while (!stack.empty()) {
            const ITutorialMenuChainNode* node = stack.back();
            stack.pop_back();
            // A step can be on the stack twice before it is visited: with A linking to B and C,
            // and B to C, the order is A, B, C and the second C is dropped here. This also ends
            // cycles.
            if (!visited.insert(node).second) continue;
            result.push_back(node);
            const auto pushedFrom = stack.size();
            for (const ITutorialMenuChainNode* link : node->Links()) {
                if (link && !visited.contains(link)) stack.push_back(link);
            }
            // The stack pops from its end, so the new links are reversed to be visited in their
            // listed order.
            std::reverse(stack.begin() + static_cast<std::ptrdiff_t>(pushedFrom), stack.end());
        }
    }
    return result;
}

}  // namespace TutorialMenuChainCollector

namespace TutorialMenuTrackedChain {

const ITutorialMenuChainNode* FindHead(const std::vector<const ITutorialMenuChainNode*>& registry,
                                       const ITutorialMenuChainNode* step, const CodeOf& codeOf) {
    if (!step || !codeOf) return nullptr;
    for (const ITutorialMenuChainNode* entry : registry) {
        if (!entry || codeOf(*entry).empty()) continue;
        // Passing the entry's own level lets it through the root filter; the levels of linked
        // steps are not checked. If chains share a step, the earlier entry wins.
        const auto chain = TutorialMenuChainCollector::Collect({entry}, entry->ChainRequiredLevel());
        if (std::ranges::find(chain, step) != chain.end()) return entry;
    }
    return nullptr;
}

}  // namespace TutorialMenuTrackedChain

}  // namespace game
