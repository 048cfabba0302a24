// Shows the bounty of a fallen elite and grants it exactly once, whatever becomes of the show. Where it can, the
// bounty drops on the lawn to be tapped; otherwise it flies straight to its counter.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace game {

class BountyFlowerWidget;
class EliteBountyDropItem;
struct EliteBountyResult;

// Whether the economy pays what an elite dropped, and so whether it is shown.
bool EliteBountyPays(const EliteBountyResult& bounty);
// Pays it through the economy, and the applier brings it into the player's state; false when nothing was paid.
bool PayEliteBounty(const EliteBountyResult& bounty);

class BrekEliteBountyPresenter : public engine::Component {
public:
    FIELDS(_flowerWidget, _flowerIcon, _flowerDropScale, _dropLingerSeconds);

    static BrekEliteBountyPresenter* Instance();  // made on first use; null without its template

    void PresentFlower(const EliteBountyResult& bounty, Vec2 deathPosition);
    void PresentPowerUp(const EliteBountyResult& bounty, Vec2 deathPosition);
    void FlushPending();

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { FlushPending(); }
    void OnDestroy() override { FlushPending(); }

private:
    class PendingGrant;
    using Pending = std::shared_ptr<PendingGrant>;

    void Present(const EliteBountyResult& bounty, Vec2 deathPosition);
    std::string IconOf(const EliteBountyResult& bounty) const;
    bool TryDropOnGround(const Pending& pending, Vec2 deathPosition);
    void FlyDirectly(const Pending& pending, Vec2 deathPosition);
    Node* OpenTarget(const PendingGrant& pending);
    void Arrive(const Pending& pending);
    void Settle(const Pending& pending);

    Ref<BountyFlowerWidget> _flowerWidget;
    std::string _flowerIcon;
    float _flowerDropScale = 0.62f;  // of the widget's icon
    float _dropLingerSeconds = 0.25f;

    std::vector<Pending> _pending;
};

}  // namespace game
