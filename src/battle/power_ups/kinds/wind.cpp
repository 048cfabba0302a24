// Wind: two gusts sweep the lane from the cell of the drop, one each way, hurting and stunning all that they pass.
#include "base/log.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/power_ups/power_up_controller.h"
#include "battle/power_ups/power_up_targets.h"
#include "battle/towers/tower_targets.h"
#include "engine/render/sprite.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"

namespace game {

namespace {

Node* InstantiateAt(const std::string& name, Vec2 position) {
    return engine::Instantiate(name, nullptr, [position](Node& made) { made.SetPosition(position); });
}

}  // namespace

// One gust. It moves by itself and hits whatever its trigger enters; a hit does not stop it, so it
// ends only when its time is up. Init must follow its creation, since without a direction it stays
// where it is.
class BrekPowerUpWindInstance : public engine::Component, public engine::TriggerListener {
public:
    FIELDS(_vfxHit, _moveSpeed);

    void Init(Vec2 direction, engine::LayerMask targetMask, float damage, float size) {
        _direction = direction;
        _targetMask = targetMask;
        _damage = damage;
        // Two widths only: a size of 1 or less gives the scale 0.25, and anything above, such as
        // 1.5, gives 0.6.
        GetNode()->SetScale(size > 1 ? kThreeLaneScale : kOneLaneScale);
    }

    void OnEnable() override {
        After(kLifeSeconds, [this] { GetNode()->Destroy(); }, engine::Clock::Game);
    }

    // A step a frame, at either game speed. Under a pause it would fly past the pests without touching them.
    void LateUpdate() override {
        if (engine::TimeScale() > 0) GetNode()->Translate(_direction * _moveSpeed * engine::kFixedStepSeconds);
    }

    void OnTriggerEnter(engine::Collider& other) override {
        // The trigger can meet anything, so the layers that the power-up does not aim at are
        // dropped here.
        if (!_targetMask.Has(other.GetNode()->Layer())) return;
        const PowerUpTarget target(other);
        if (target.IsNest()) return;
        // Read before the damage, so that the hit shows where the target was struck, whatever the
        // damage does to it.
        const Vec2 place = other.GetNode()->Position();
        if (BrekEnemyController* pest = PestOf(&other)) {
            pest->TakeDamage(_damage, true);
            // Pests are stunned for 2 seconds; the other targets that take both damage and
            // effects, in the next branch, for 0.75.
            pest->TakeEffect(MakeEffect<Stun>(kPestStunSeconds));
        } else if (target.TakesDamageAndEffects()) {
            target.TakeDamage(_damage);
            target.TakeEffect(MakeEffect<Stun>(kBossStunSeconds));
        } else {
            return base::LogError("Could not find: BrekEnemyController or IDamagable in {}", target.Name());
        }
        ShowHit(place);
    }

private:
    static constexpr float kOneLaneScale = 0.25f;
    static constexpr float kThreeLaneScale = 0.6f;
    static constexpr float kLifeSeconds = 10;
    static constexpr float kPestStunSeconds = 2;
    static constexpr float kBossStunSeconds = 0.75f;
    static constexpr float kHitEffectSeconds = 3;

    void ShowHit(Vec2 place) const {
        if (_vfxHit.empty()) return;
        Node* effect = InstantiateAt(_vfxHit, place);
        // The call captures only the effect, so it still works when the gust is gone before the 3
        // seconds are over.
        engine::DelayedCall(effect, kHitEffectSeconds, [effect] { effect->Destroy(); }, engine::Clock::Game);
    }

    std::string _vfxHit;  // a template
    float _moveSpeed = 5;
    engine::LayerMask _targetMask;
    Vec2 _direction{};
    float _damage = 0;
};

// Spawns the two gusts and leaves the hitting to them. They get copies of the numbers and the
// mask, so they do not need this object after the drop.
class BrekPowerUpWindController : public BrekPowerUpController {
public:
    FIELDS_WITH_BASE(BrekPowerUpController, _windTemplate);

private:
    // Nothing to scan: the gusts find their targets by touch as they fly.
    void OverlapCollisions() override {}

    // Replaces the base's steps, which would take the empty scan for a miss and never raise
    // OnUsage. A drop off the grid ends before TakeUse and costs nothing.
    void ScanAndUseItem() override {
        if (!IsOnGrid() || !TakeUse()) return;
        UsePowerUpItem(nullptr);
        PlaySound();
        OnUsage.Raise();
    }

    void UsePowerUpItem(engine::Collider* /*other*/) override {
        const Vec2 position = GetSpawnPosition();
        SpawnVfx(position);
        SpawnWindInstances(position);
    }

    Vec2 GetSpawnPosition() const {
        const Vec2 drop = GetNode()->Position();
        // Snaps the drop to whole coordinates: 3.4 becomes 3 and 3.6 becomes 4. A half goes to the
        // even neighbour, so 2.5 becomes 2 and 3.5 becomes 4.
        return {base::RoundHalfEven(drop.x), base::RoundHalfEven(drop.y)};
    }

    void SpawnVfx(Vec2 position) const {
        if (!DataForReference().hitEffect.empty()) InstantiateAt(DataForReference().hitEffect, position);
    }

    void SpawnWindInstances(Vec2 position) const {
        const BrekPowerUp& data = DataForReference();
        // The sign is the x of the direction: -1 flies left and 1 flies right, from the same
        // point.
        for (const float side : {-1.0f, 1.0f}) {
            InstantiateAt(_windTemplate, position)
                ->Get<BrekPowerUpWindInstance>()
                ->Init({side, 0}, TargetMask(), data.GetCurrentAttack(), data.GetCurrentDamageSize());
        }
    }

    std::string _windTemplate;
};

REGISTER_COMPONENT(BrekPowerUpWindInstance);
REGISTER_COMPONENT(BrekPowerUpWindController);

}  // namespace game
