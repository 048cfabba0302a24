// A power-up under the player's finger. Let go on the garden, it looks for the units in its area and is used on them;
// what that does is up to its kind (kinds/). Whatever lasts longer than the drop is handed to the units or the pool.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/units/power_up.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {
class Collider;
class Sprite;
}  // namespace engine

namespace game {

// The levels whose tutorials teach a power-up.
inline constexpr int kMedicineTutorialLevel = 6;
inline constexpr int kPoppingSeedTutorialLevel = 7;

class BrekPowerUpController : public engine::Component {
public:
    static constexpr float HIT_EFFECT_LIFETIME = 1;  // seconds

    FIELDS(_targetSprite, _sprRenderer, _targetMask, _spritesTarget);

    Event<> OnUsage;

    // ---- For the drag input ----
    // As soon as it is made. It takes its own copy, to which the skill tree adds when it starts.
    void SetPowerUpData(const BrekPowerUp& data);
    // Once, when the finger lifts. Whatever comes of it, the top bar is free afterwards.
    void UsePowerUpItem();

    // ---- For the skill tree ----
    BrekPowerUp& DataForReference() { return _dataForReference; }
    const BrekPowerUp& DataForReference() const { return _dataForReference; }
    engine::LayerMask TargetMask() const { return _targetMask; }
    Node* HitEffect() const;  // the last one, while it shows
    void SetTargetSprite(float size);

    void Start() override;
    void OnDestroy() override;

protected:
    // The radius of the scan, as a share of the size.
    static constexpr float kAreaReach = 0.5f;
    static constexpr float kSingleTargetReach = 0.25f;

    // ---- What a kind decides ----
    virtual void ScanAndUseItem();
    virtual void OverlapCollisions() = 0;
    virtual void UsePowerUpItem(engine::Collider* other) = 0;  // null when the scan found nothing
    virtual float GetHitEffectLifetime(const Node& /*hitEffect*/) const { return HIT_EFFECT_LIFETIME; }
    virtual engine::Clock HitEffectClock() const { return engine::Clock::Real; }

    // ---- The steps that kinds share ----
    void Scan(float reach);
    const std::vector<engine::Collider*>& HitColliders() const { return _hitColliders; }
    engine::Collider* NearestHit() const;  // the first wins a tie
    bool IsOnGrid() const;
    void DoPowerUpEffect(const Node* target);
    void DoPowerUpVibrationEffect(const Node* target);
    void PlaySound() const;
    // Takes the use from the player's stock and starts the card's recharge, once a drop; called again in the same drop
    // it answers as it did. False when the stock refused the use: the kind then does nothing at all.
    [[nodiscard]] bool TakeUse();
    void ShowRefusal(std::string_view key) const;  // at its button

private:
    Ref<engine::Sprite> _targetSprite;  // the area
    Ref<engine::Sprite> _sprRenderer;   // the avatar
    engine::LayerMask _targetMask;
    std::vector<std::string> _spritesTarget;  // each has in its name the size that it is drawn for

    BrekPowerUp _dataForReference;
    Ref<Node> _hitEffect;
    std::vector<engine::Collider*> _hitColliders;  // good for the frame of the drop
    std::optional<bool> _useTaken;                 // of this drop, once asked
};

}  // namespace game
