// The pickups that fall into the arena: energy for the shield, nectar, a health pack, and power-ups that give Bumble a
// timed status, wipe out every creep or build him a platform. One is taken when Bumble or his collector pet touches
// it; on the ground it lasts `disappearTime`, blinking in its last two seconds. The magnet, the drone, the collector,
// the bomb destroyer and the taro tuber stop the game with a hint the first time they are met.
#pragma once

#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigid_body2d.h"
#include "minigames/hub/framework/agent_animation.h"
#include "minigames/hub/framework/agent_state_machine.h"
#include "minigames/stingfall/sf_misc.h"
#include "minigames/stingfall/sf_pet.h"
#include "minigames/stingfall/sf_types.h"

namespace game::stingfall {

class PlayerStats;

NAMED_ENUM(CollectibleType, None, Energy, Nectar, TimeSlow, HealthPack, Platform, Magnet, DoubleNectar, BombDestroyer,
           BigEnergy, NectarBag, TaroTuber, Drone, Collector, FlowerSeed, WaterCan, Placebo);

class SFCollectible final : public engine::Component, public engine::ContactListener2D {
public:
    CollectibleType type = CollectibleType::Nectar;
    int level = 1;  // what it is worth: energy points, nectar
    float disappearTime = 6;
    engine::LayerMask startDisappearMask;
    std::string pickupEffect;
    Ref<BlinkGameObject> blinkEffect;
    FIELDS(type, level, disappearTime, startDisappearMask, pickupEffect, blinkEffect);

    void Visit(PlayerStats& stats) { OnCollected(stats); }
    void OnCollected(PlayerStats& stats);
    static int CalculateCollectedNectar(int level, bool doubled) { return doubled ? level * 2 : level; }
    static const char* PlatformFor(int stage);  // "TaroTuber", "Mushroom", "FlowerPlatform"

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    void OnDroppedOnGround();
    void Finish(bool withEffect);
    void Gate(int flag, Action onConfirm);
    void SpawnPlatform();
    std::vector<float> _lifetimes;  // one countdown a touch of the ground
    int _blinking = 0;
};

// ---- The collector pet: it hovers about Bumble and flies to the nearest pickup ----

class CollectorAgent final : public engine::Component {
public:
    Ref<minigame::AgentAnimation> anim;
    FIELDS(anim);

    std::vector<Ref<SFCollectible>> Collectibles;
    void Scan();
    void Face(float targetX, float offsetX = 0);
    void OnEnable() override;
    void OnDisable() override {
        Collectibles.clear();
        _touching.clear();
    }
    void Update() override;

private:
    float _count = 0;
    std::vector<Ref<engine::Collider2D>> _touching;  // in the last frame
};

class Collector final : public PetFSM<CollectorAgent> {
public:
    FIELDS(meshAgent);
    void OnEnable() override;

protected:
    void OnStart() override;
};

}  // namespace game::stingfall
