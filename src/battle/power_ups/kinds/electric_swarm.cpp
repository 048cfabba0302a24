// Electrical Swarm: leaves a cloud over the spot that strikes and stuns whatever is under it, three times.
#include "battle/power_ups/power_up_controller.h"
#include "battle/power_ups/power_up_targets.h"
#include "core/units/asset.h"
#include "core/units/power_up_skill_tree_level.h"
#include "engine/physics/queries.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/register.h"
#include "engine/time/routine.h"

namespace game {

// The cloud, inside the pooled hit effect. It works from data of its own, which no skill widens.
class BrekElectricSwarmInstance : public engine::Component {
public:
    FIELDS(_data, _targetMask, _particles, TimeBeforeDealDamage, TimeBeforeLogic, TimeBeforeRestart, _strikeCount,
           _autoDespawnPadding);

    // Seconds of game time.
    float TimeBeforeLogic = 0.5f;       // before the first strike
    float TimeBeforeDealDamage = 0.1f;  // from the flash to the damage
    float TimeBeforeRestart = 1.5f;     // between strikes

    void OnCreate() override { _dataForReference = *_data; }

    void OnEnable() override {
        ApplySkillTree();
        StopRoutines();
        Run(Strike());
    }

    float GetAutoDespawnDelay() const {
        const auto strikes = static_cast<float>(Strikes());
        return _autoDespawnPadding + TimeBeforeLogic + TimeBeforeDealDamage * strikes +
               TimeBeforeRestart * (strikes - 1);
    }

private:
    int Strikes() const { return std::max(_strikeCount, 1); }

    void ApplySkillTree() {
        using enum BrekPowerUpModifier::Kind;
        const std::string& code = _dataForReference.powerUpCode;
        if (!PlayersPowerUpSkillTree(code)) return;
        _dataForReference.TotalIncreaseAttack = SumOfBoughtModifiers(code, BrekPUIncreaseAttack);
        _dataForReference.TotalIncreaseDuration = SumOfBoughtModifiers(code, BrekPUIncreaseBaseDuration);
    }

    engine::Routine Strike() {
        for (int strike = 0; strike < Strikes(); ++strike) {
            co_await engine::GameSeconds(strike == 0 ? TimeBeforeLogic : TimeBeforeRestart);
            PlayParticles();
            co_await engine::GameSeconds(TimeBeforeDealDamage);
            CheckTargetsAndDealDamage();
        }
    }

    void PlayParticles() const {
        for (const auto& particles : _particles) particles->Play();
    }

    void CheckTargetsAndDealDamage() const {
        const float radius = _dataForReference.GetCurrentDamageSize() / 2;
        for (const engine::Collider* other : engine::OverlapCircle(GetNode()->Position(), radius, _targetMask)) {
            const PowerUpTarget target(*other);
            if (target.IsNest() || !target.TakesDamageAndEffects()) continue;
            target.TakeDamage(_dataForReference.GetCurrentAttack());
            target.TakeEffect(MakeEffect<Stun>(_dataForReference.GetCurrentDuration()));
        }
    }

    Asset<BrekPowerUp> _data;
    engine::LayerMask _targetMask;
    std::vector<Ref<engine::ParticleSystem>> _particles;
    int _strikeCount = 3;
    float _autoDespawnPadding = 0.5f;
    BrekPowerUp _dataForReference;
};

class BrekPowerUpElectricSwarm : public BrekPowerUpController {
    void OverlapCollisions() override {}
    void UsePowerUpItem(engine::Collider* /*other*/) override {}

    void ScanAndUseItem() override {
        if (!IsOnGrid() || !TakeUse()) return;
        DoPowerUpVibrationEffect(GetNode());
        PlaySound();
        OnUsage.Raise();
    }

    float GetHitEffectLifetime(const Node& hitEffect) const override {
        const auto* swarm = hitEffect.GetInChildren<BrekElectricSwarmInstance>(true);
        return swarm ? swarm->GetAutoDespawnDelay() : HIT_EFFECT_LIFETIME;
    }

    // The strikes' own clock, or a pause would take the cloud away before it has struck.
    engine::Clock HitEffectClock() const override { return engine::Clock::Game; }
};

REGISTER_COMPONENT(BrekElectricSwarmInstance);
REGISTER_COMPONENT(BrekPowerUpElectricSwarm);

}  // namespace game
