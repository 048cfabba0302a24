// A clump of pollen on the map. Left alone it flashes and then blows away, on real time, even while the game is paused.
#pragma once

#include "battle/core/collectable_item.h"

namespace game {

class PollenCollectableItem : public CollectableItem {
public:
    static constexpr int kValue = 35;

    bool isGetSuckedByMagnet = false;  // an oil beetle is pulling it away
    bool isReadyToMagnet = false;      // it has lain long enough for one to try
    bool isCollected = false;

    void OnEnable() override;
    void OnDisable() override;

    // A tap also takes the clumps that lie under this one.
    void CollectedItem(bool isClaimFromOther) override;
    void AutoCollect();
    void StopAllTweens();

    static Node* ResolvePollenFlyTarget();  // the top bar's pollen icon; null without one

private:
    void Collect();
    void CollectNeighbours(Vec2 position);

    engine::Job _settling;
    engine::Job _flashing;
    engine::Job _disappearing;
    engine::Job _autoCollecting;
};

}  // namespace game
