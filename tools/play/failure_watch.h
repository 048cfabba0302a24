// Collects the failures that the engine and the game report, and sets apart those that a test expects.
#pragma once

#include <string>
#include <vector>

#include "base/ref.h"

namespace play {

class FailureWatch : public base::Tracked {
public:
    void Listen();  // again for each run

    // From now on, failures whose place or text holds this are expected; at least one must come.
    void Allow(std::string text);

    std::string TakeUnexpected();         // one a line; empty for none
    std::string UnmetAllowances() const;  // likewise

private:
    struct Allowance {
        std::string text;
        bool met = false;
    };

    void Note(const std::string& failure);

    std::vector<Allowance> _allowances;
    std::vector<std::string> _unexpected;
};

}  // namespace play
