// Two allies of Bumble with bodies of their own: the drone, which hovers about him, watches a square above him and
// flies at any creep that enters it to strike it out (never the queen hornet), and the platform that the taro tuber
// grows under him: it carries him for five seconds of play, blinks in its last two and sinks away.
#pragma once

#include "minigames/hub/framework/agent_animation.h"
#include "minigames/hub/framework/agent_state_machine.h"
#include "minigames/stingfall/sf_pet.h"

namespace game::stingfall {

class DroneAgent final : public engine::Component {
public:
    Ref<minigame::AgentAnimation> anim;
    float protectSize = 5;
    FIELDS(anim, protectSize);

    Ref<Node> AttackTarget;
    void ScanAround(Vec2 player);
    void Face(float targetX);
    float GetProtectSize() const { return protectSize; }

private:
    float _countCheckTarget = 0;
};

class Drone final : public PetFSM<DroneAgent> {
public:
    FIELDS(meshAgent);
    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnStart() override;
};

class TaroTuberAgent final : public engine::Component {
public:
    Ref<minigame::AgentAnimation> anim;
    Ref<Node> goCollider;  // what Bumble stands on
    Ref<engine::Rig> meshRenderer;
    FIELDS(anim, goCollider, meshRenderer);

    void ToggleCollider(bool value);
    void ToggleBlink(bool value);

private:
    engine::Job _blink;
};

class TaroTuber final : public minigame::BaseFSM<TaroTuberAgent, StateType> {
public:
    static constexpr float GetExistTime() { return 5; }
    void OnEnable() override;

protected:
    void OnStart() override;
};

}  // namespace game::stingfall
