/*
 * Prices the grades and walks the laps by name. The constructor follows the links once, so Next
 * and Advance can use the lap they find without a check.
 */
#include "minigames/hoopgrub/logic/laps.h"

#include <stdexcept>

namespace game::hoopgrub {

int PointsOf(Score score) {
    switch (score) {
        case Score::Good: return 100;
        case Score::Great: return 200;
        case Score::Perfect: return 300;
        case Score::Unstoppable: return 600;
        default: return 0;
    }
}

LapChain::LapChain(LapTable table) : _table(std::move(table)) {
    _default = IndexOf(_table.defaultLap);
    if (_default == _table.laps.size()) throw std::invalid_argument("no lap named \"" + _table.defaultLap + "\"");
    std::vector<bool> seen(_table.laps.size());
    // Ends at the first lap met twice, so a chain A, B, B visits two laps. Laps the default does
    // not lead to are not checked.
    for (size_t at = _default; !seen[at];) {
        seen[at] = true;
        const LapData& lap = _table.laps[at];
        if (lap.numOfLaps < 1) throw std::invalid_argument("lap \"" + lap.name + "\" has no laps to play");
        const size_t next = IndexOf(lap.nextLap);
        if (next == _table.laps.size()) {
            throw std::invalid_argument("lap \"" + lap.name + "\" names no next lap \"" + lap.nextLap + "\"");
        }
        at = next;
    }
    _current = _default;
}

size_t LapChain::IndexOf(const std::string& name) const {
    for (size_t i = 0; i < _table.laps.size(); ++i) {
        // Of two laps with the same name, the first is used.
        if (_table.laps[i].name == name) return i;
    }
    return _table.laps.size();
}

const LapData& LapChain::Next() const {
    return _table.laps[IndexOf(Current().nextLap)];
}

void LapChain::Restart() {
    _current = _default;
}

void LapChain::Advance() {
    _current = IndexOf(Current().nextLap);
}

}  // namespace game::hoopgrub
