// What a tower's skills spread, once a second, over itself and its four neighbours.
#pragma once

namespace game {

class BrekTowerController;

void SpreadAuras(BrekTowerController& source);

}  // namespace game
