// The bellflower that hangs from the top of Cyclopuff's field: at its own random intervals it opens its mouth and
// spits a thorn, or now and then pollen, in a fan downward; after three minutes of play each thorn volley is two.
#pragma once

#include "minigames/cyclopuff/agents.h"
#include "minigames/hub/framework/agent_animation.h"
#include "minigames/hub/framework/agent_state_machine.h"

namespace game::cyclopuff {

struct FlowerInitStats {
    float MinIntervalThorn = 6, MaxIntervalThorn = 10;
    float MinIntervalPollen = 12, MaxIntervalPollen = 20;
    float PercentSpawnPollen = 0.4f;
    FIELDS(MinIntervalThorn, MaxIntervalThorn, MinIntervalPollen, MaxIntervalPollen, PercentSpawnPollen);
};

enum class FlowerPellet { None, Thorn, Pollen };

class FlowerAgent final : public engine::Component {
public:
    FlowerInitStats intervals;
    Ref<minigame::AgentAnimation> anim, skeletonBody;
    Ref<Node> mouth;  // where the pellets leave
    FIELDS(intervals, anim, skeletonBody, mouth);

    float timeTracker = 0;  // seconds of running play since it started
    FlowerPellet Pellet = FlowerPellet::None;

    void Init();
    void Shoot(int spawnNum);

    void OnEnable() override { Init(); }
    void Update() override;
};

class FlowerBrain final : public minigame::BaseFSM<FlowerAgent, StateType> {
public:
    void OnStart() override;
};

}  // namespace game::cyclopuff
