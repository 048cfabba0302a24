// An elite's bounty on the lawn. It is tossed out, throbs where it lands, blinks as its time runs out, and ends by
// being either tapped or left to expire. All of that is on game time.
#pragma once

#include <string_view>

#include "battle/core/collectable_item.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"

namespace game {

class EliteBountyDropItem : public CollectableItem {
public:
    FIELDS_WITH_BASE(CollectableItem, _icon, _iconLocalSize, _pulseAlpha, _pulseScale, _pulseHalfDuration);

    void Bind(std::string_view icon, Vec2 landingPlace, Action onCollected, Action onExpired);
    void CollectedItem(bool isClaimFromOther) override;

    void OnDisable() override;

protected:
    engine::Picture ResolveFlightSprite(Node* /*uiTarget*/) override { return _icon->picture; }

private:
    void Land();
    void Blink();
    void Expire();
    void Rest();
    Action Claim(Action outcome);

    Ref<engine::Sprite> _icon;
    float _iconLocalSize = 1;  // of its longer side
    float _pulseAlpha = 0.35f;
    float _pulseScale = 0.86f;
    float _pulseHalfDuration = 0.28f;

    float _iconScale = 1;
    Vec2 _restingScale{1, 1};
    engine::Tween _motion;  // the toss, the throb or the blink
    engine::Job _blinkTimer;
    engine::Job _expiryTimer;
    Action _onCollected;
    Action _onExpired;
    bool _claimed = true;
};

}  // namespace game
