/*
 * Picks a grid cell by asking the caller's predicate, first about the preferred cell and then
 * along the Caterpillar's row.
 */
#include "core/tutorials/logic/tutorial_l2_deploy_anchor.h"

#include <fmt/format.h>

namespace game {

std::string TutorialGridCell::ToString() const {
    return fmt::format("({}, {})", X, Y);
}

bool TutorialL2DeployAnchor::TryResolveDeployCell(TutorialGridCell preferred,
                                                  std::optional<TutorialGridCell> caterpillar,
                                                  const std::function<bool(int x, int y)>& isCellFree,
                                                  TutorialGridCell& cell) {
    // Set before any return, so each failure leaves the preferred cell in place.
    cell = preferred;
    if (!isCellFree) return false;
    if (isCellFree(preferred.X, preferred.Y)) return true;
    if (!caterpillar) return false;
    // With the Caterpillar in column 3, columns 2, 1 and 0 are tried in that order; in column 0
    // there is nothing to try.
    for (int x = caterpillar->X - 1; x >= 0; --x) {  // behind it only: the cells in front are in the pests' way
        if (isCellFree(x, caterpillar->Y)) {
            cell = {x, caterpillar->Y};
            return true;
        }
    }
    return false;
}

}  // namespace game
