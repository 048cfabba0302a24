/*
 * Sorts reported failures by substring: a failure that holds an allowed text marks that allowance
 * as met, and the others are kept, once per distinct text, until they are taken.
 */
#include "play/failure_watch.h"

#include "base/event.h"
#include "base/log.h"
#include "base/strings.h"

namespace play {

void FailureWatch::Listen() {
    base::OnFailure().Subscribe(
        this, [this](std::string_view place, std::string_view what) { Note(fmt::format("{}: {}", place, what)); });
}

void FailureWatch::Allow(std::string text) {
    _allowances.push_back({std::move(text)});
}

void FailureWatch::Note(const std::string& failure) {
    bool expected = false;
    // The loop runs to the end because one failure may meet several allowances.
    for (Allowance& allowance : _allowances) {
        if (base::Contains(failure, allowance.text)) expected = allowance.met = true;
    }
    if (!expected && std::ranges::find(_unexpected, failure) == _unexpected.end()) _unexpected.push_back(failure);
}

std::string FailureWatch::TakeUnexpected() {
    // The exchange empties the list, so the next call returns what came since.
    return base::Join(std::exchange(_unexpected, {}), "\n");
}

std::string FailureWatch::UnmetAllowances() const {
    std::vector<std::string> lines;
    for (const Allowance& allowance : _allowances) {
        if (!allowance.met) lines.push_back(fmt::format("the allowed failure \"{}\" never happened", allowance.text));
    }
    return base::Join(lines, "\n");
}

}  // namespace play
