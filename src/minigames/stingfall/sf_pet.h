// What Bumble's two pets share: the state machine of their body under a root, and the pet's side that his statuses
// drive (where it is, its blinking near the end of its status, going back to the pool).
#pragma once

#include "engine/rig/rig.h"
#include "minigames/hub/framework/agent_state_machine.h"
#include "minigames/stingfall/sf_types.h"

namespace game::stingfall {

template <class Agent>
class PetFSM : public minigame::BaseFSM<Agent, StateType>, public IPet {
public:
    Ref<engine::Rig> meshAgent;

    Vec2 GetPosition() const override {
        return this->agent ? this->agent->GetNode()->Position() : this->GetNode()->Position();
    }
    // Its body toggles every 0.05 s until stopped.
    void StartBlinking() override {
        _blink.Stop();
        _blink = this->Repeat(0, 0.05f, [this] {
            if (meshAgent) meshAgent->SetAlpha(meshAgent->color.a > 0.5f ? 0 : 1);
        });
    }
    void StopBlinking() override {
        _blink.Stop();
        if (meshAgent) meshAgent->SetAlpha(1);
    }
    bool IsActive() const override { return this->GetNode()->IsActive(); }
    void Despawn() override { this->GetNode()->SetActive(false); }

protected:
    Agent* AgentUnderRoot() const {
        Node* child = this->GetNode()->Find("Agent");
        return child ? child->template Get<Agent>() : nullptr;
    }

private:
    engine::Job _blink;
};

}  // namespace game::stingfall
