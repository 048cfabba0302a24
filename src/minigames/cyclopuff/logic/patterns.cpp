/*
 * Drives the spawner by walking a graph of patterns from the one in force. The constructor turns
 * the names into indexes, so a run follows numbers only. Start activates the first pattern, and
 * each Update performs the current one: random patterns count down per spawn point and call
 * Attempt, which asks the constraints before spawning, while change patterns replace _current
 * through UpdatePattern. Before Start, _current is -1 and Update does nothing.
 */
#include "minigames/cyclopuff/logic/patterns.h"

#include <cmath>
#include <stdexcept>

#include "base/strings.h"
#include "base/weighted_choice.h"

namespace game::cyclopuff {

// _constraintMembers and _runtime are filled in table order, so one index serves both an entry and
// its resolved data. Of two entries with the same name, lookups find the first.
PatternRunner::PatternRunner(PatternTable table, int spawnPoints, base::RandomGenerator& random)
    : _table(std::move(table)), _points(spawnPoints), _random(random) {
    const auto constraintOf = [this](const std::string& name, const std::string& by) {
        for (size_t i = 0; i < _table.constraints.size(); ++i) {
            if (_table.constraints[i].name == name) return static_cast<int>(i);
        }
        throw std::invalid_argument(by + " names the unknown constraint \"" + name + "\"");
    };
    for (const ConstraintData& constraint : _table.constraints) {
        std::vector<int> members;
        for (const std::string& member : constraint.constraints)
            members.push_back(constraintOf(member, constraint.name));
        _constraintMembers.push_back(std::move(members));
    }
    for (const PatternData& pattern : _table.patterns) {
        Runtime runtime;
        for (const std::string& member : pattern.patterns) runtime.members.push_back(FindPattern(member, pattern.name));
        if (pattern.kind == PatternKind::Change) runtime.next = FindPattern(pattern.nextPattern, pattern.name);
        if (!pattern.Constraint.empty()) runtime.constraint = constraintOf(pattern.Constraint, pattern.name);
        _runtime.push_back(std::move(runtime));
    }
    // The index is dropped; the call makes an unknown first pattern throw here rather than in
    // Start.
    FindPattern(_table.first, "the spawner");
}

int PatternRunner::FindPattern(const std::string& name, const std::string& by) const {
    for (size_t i = 0; i < _table.patterns.size(); ++i) {
        if (_table.patterns[i].name == name) return static_cast<int>(i);
    }
    throw std::invalid_argument(by + " names the unknown pattern \"" + name + "\"");
}

const std::string& PatternRunner::CurrentName() const {
    static const std::string kNone;
    return _current < 0 ? kNone : _table.patterns[_current].name;
}

void PatternRunner::Start() {
    _timeSaved = _table.TimeSaved;
    // Set directly, because UpdatePattern ignores the pattern already in force and a restart must
    // activate it again.
    _current = FindPattern(_table.first, "the spawner");
    Activate(_current);
}

void PatternRunner::Update(float dt) {
    if (_current >= 0) Perform(_current, dt);
}

void PatternRunner::UpdatePattern(int next) {
    if (next < 0 || next == _current) return;
    // Set before Activate, which may call UpdatePattern again while skipping saved time; set
    // afterwards, it would overwrite the later pattern with this one.
    _current = next;  // deactivating does nothing for any pattern
    Activate(next);
}

void PatternRunner::ResetCounter(Counter& counter) {
    counter.countInterval = 0;
    counter.CurrentInterval = _random.Float(counter.MinInterval, counter.MaxInterval);
}

void PatternRunner::Activate(int pattern) {
    const PatternData& data = _table.patterns[pattern];
    Runtime& runtime = _runtime[pattern];
    switch (data.kind) {
        case PatternKind::Random:
            if (runtime.countHelpers.empty()) {
                for (int i = 0; i < _points; ++i) {
                    Counter counter{data.MinInterval, data.MaxInterval, 0, 0};
                    counter.CurrentInterval = _random.Float(data.MinInterval, data.MaxInterval);
                    runtime.countHelpers.push_back(counter);
                }
            }
            // A first activation draws each interval twice, and this second draw is the one that
            // holds. Later activations reuse the counters, so no point keeps time from an earlier
            // phase.
            for (Counter& counter : runtime.countHelpers) ResetCounter(counter);
            break;
        case PatternKind::Composite:
            for (int member : runtime.members) Activate(member);
            break;
        case PatternKind::Change:
            runtime.countActive = _timeSaved;
            // Skips a phase that the saved time covers whole. With 50 seconds saved and two phases
            // of 30, the first is skipped and leaves 20, and the second starts at 20 with 10 to
            // go. The zero test keeps the division valid; a phase of 0 seconds ends at its first
            // Perform instead.
            if (data.activeTime != 0 && std::floor(_timeSaved / data.activeTime) >= 1) {
                _timeSaved -= data.activeTime;
                UpdatePattern(runtime.next);
            } else {
                _timeSaved = 0;
            }
            break;
    }
}

void PatternRunner::Perform(int pattern, float dt) {
    const PatternData& data = _table.patterns[pattern];
    Runtime& runtime = _runtime[pattern];
    switch (data.kind) {
        case PatternKind::Random:
            for (int point = 0; point < static_cast<int>(runtime.countHelpers.size()); ++point) {
                Counter& counter = runtime.countHelpers[point];
                counter.countInterval += dt;
                // The excess over the interval is dropped by the reset, so a long frame gives one
                // attempt a point, not several.
                if (counter.CurrentInterval < counter.countInterval) {
                    ResetCounter(counter);
                    Attempt(pattern, point);
                }
            }
            break;
        case PatternKind::Composite:
            // When a change member switches the pattern, the members after it still perform for
            // this frame. The loop stays valid because _runtime is not resized after construction.
            for (int member : runtime.members) Perform(member, dt);
            break;
        case PatternKind::Change:
            runtime.countActive += dt;
            if (runtime.countActive >= data.activeTime) UpdatePattern(runtime.next);
            break;
    }
}

void PatternRunner::Attempt(int pattern, int point) {
    const PatternData& data = _table.patterns[pattern];
    const auto picked = base::PickWeightedIndex(data.Items, [](const SpawnItem& item) { return item.Weight; }, _random);
    if (!picked) return;
    const std::string& item = data.Items[*picked].SpawnGO;
    if (item.empty()) return;
    // Told before the constraint is asked, so a vetoed bubble is reported too.
    if (base::ToLower(item) == "bubble" && bubbleFlies) bubbleFlies();
    const int constraint = _runtime[pattern].constraint;
    // A vetoed pick is not replaced by another; the point waits out its next interval.
    if ((constraint < 0 || Valid(constraint, item)) && spawn) spawn(item, point);
}

bool PatternRunner::Valid(int constraint, const std::string& item) const {
    const ConstraintData& data = _table.constraints[constraint];
    switch (data.kind) {
        case ConstraintKind::Composite: {
            bool valid = true;
            for (int member : _constraintMembers[constraint]) valid = Valid(member, item) && valid;  // all are asked
            return valid;
        }
        case ConstraintKind::MaxBeetle:
            // Asked before the spawn, so the limit is strict: with maxBeetle 9, a beetle is let in
            // at 8 and refused at 9. Items without "June" in their name, case included, pass
            // freely.
            return item.find("June") == std::string::npos || !beetlesSpawned ||
                   static_cast<float>(beetlesSpawned()) < data.maxBeetle;
        case ConstraintKind::MaxHP: return item != "Heart" || !playerBelowMax || playerBelowMax();
    }
    return true;
}

}  // namespace game::cyclopuff
