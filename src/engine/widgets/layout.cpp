/*
 * Runs the enabled layout rules until they agree. Rules add themselves to a global list when
 * enabled; the frame's Layout phase settles that list, and RebuildLayout settles one tree on
 * demand. Each rule compares its inputs with those it last applied, which is what lets the rounds
 * come to an end.
 */
#include "engine/widgets/layout.h"

#include <algorithm>

#include "base/global.h"
#include "base/log.h"
#include "engine/scene/frame.h"
#include "engine/scene/register.h"

namespace engine {
namespace {

// Widths flow down the tree and heights flow back up, so nested rules settle over a few rounds.
constexpr int kMostRounds = 8;

struct Layouts {
    std::vector<Ref<LayoutRule>> enabled;
};

void Settle(std::vector<LayoutRule*> rules) {
    for (int round = 0; round < kMostRounds; ++round) {
        bool changed = false;
        for (LayoutRule* rule : rules) changed |= rule->ApplyIfNeeded();
        if (!changed) return;
        // Turning the order round lets sizes travel both up and down the tree. The rounds end
        // early once one of them changes nothing.
        std::ranges::reverse(rules);
    }
}

void ApplyAllRules() {
    std::vector<LayoutRule*> rules;
    for (const Ref<LayoutRule>& rule : base::Global<Layouts>().enabled) {
        if (rule) rules.push_back(rule.Get());
    }
    Settle(std::move(rules));
}

const FrameSystem kLayoutSystem(Phase::Layout, &ApplyAllRules);

}  // namespace

REGISTER_COMPONENT(LayoutItem);

void RebuildLayout(Node& root) {
    auto rules = root.GetAllInChildren<LayoutRule>();
    std::erase_if(rules, [](const LayoutRule* rule) { return !rule->IsEnabled(); });
    Settle(std::move(rules));
}

bool LayoutRule::ApplyIfNeeded() {
    std::vector<float> inputs;
    inputs.reserve(_appliedInputs.size());
    ListInputs(inputs);
    if (inputs == _appliedInputs) return false;
    // Stored before Apply, so if Apply alters one of its own inputs, such as the node's size, the
    // next round sees a difference and runs it again.
    _appliedInputs = std::move(inputs);
    Apply();
    return true;
}

void LayoutRule::OnEnable() {
    // With nothing remembered, a rule that lists inputs applies afresh after it is enabled, even
    // if they are the same as before.
    _appliedInputs.clear();
    base::Global<Layouts>().enabled.emplace_back(this);
}

void LayoutRule::OnDisable() {
    std::erase(base::Global<Layouts>().enabled, Ref<LayoutRule>(this));
}

void LayoutRule::FitOwnSize(Fit fit, Vec2 wanted) const {
    // A side that the fit does not name keeps its present size.
    Vec2 size = GetNode()->Size();
    if (fit == Fit::Width || fit == Fit::Both) size.x = wanted.x;
    if (fit == Fit::Height || fit == Fit::Both) size.y = wanted.y;
    if (size != GetNode()->Size()) GetNode()->SetSize(size);
}

}  // namespace engine
