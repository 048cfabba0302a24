// Where the level-2 lesson points once the pollenizer is in hand: the preferred cell, or else the nearest free cell
// behind the Caterpillar in its row.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace game {

struct TutorialGridCell {
    int X = 0;  // column, 0 innermost
    int Y = 0;  // row
    std::string ToString() const;
    bool operator==(const TutorialGridCell&) const = default;
};

namespace TutorialL2DeployAnchor {

// False, with `cell` left at `preferred`, when no cell will do.
bool TryResolveDeployCell(TutorialGridCell preferred, std::optional<TutorialGridCell> caterpillar,
                          const std::function<bool(int x, int y)>& isCellFree, TutorialGridCell& cell);

}  // namespace TutorialL2DeployAnchor
}  // namespace game
