// The three characters beside the turning circle: the thrower, the ball and the hoop (a back and a front half, so
// that the ball drops through it). They act out each graded lap on their rigs: after a scoring lap the thrower throws
// and the ball drops through the hoop; after the missed lap he throws badly, the ball bounces off the rim and goes,
// and he cries until the next run. Each has its own state machine; its timed states last a fixed time and stand
// still while the game is paused. Also here: the scene's backgrounds
// and a switch that turns an object off after a while.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/config/hoopgrub_tables.h"
#include "engine/time/clock.h"
#include "engine/widgets/image.h"
#include "minigames/hoopgrub/framework.h"
#include "minigames/hoopgrub/logic/scoring.h"
#include "minigames/hub/framework/agent_animation.h"

namespace game::hoopgrub {

// The clip of each state, by name.
struct PlayerAnimSet {
    int Id = 0;
    std::string Idle = "Idle", Cry = "Cry", ThrowScore = "ThrowScore", ThrowFail = "ThrowFail";
    FIELDS(Id, Idle, Cry, ThrowScore, ThrowFail);
};

class BaseAgent : public engine::Component {
public:
    Ref<minigame::AgentAnimation> skeletonAnim;  // its rig, on its node when not given

    Event<> OnAnimationComplete;
    Event<const std::string&> OnAnimationEvent;
    std::string currentAnimName;

    void PlayAnimation(const std::string& animName, bool isLoop, float mixDuration);
    void SetAnimSpeed(float value);
    void SetSkin(const std::string& skinName);
    std::string GetAnimation(StateType type) const;

    PlayerAnimSet set;
    State gameState = State::None;

    void Start() override;
    void OnDestroy() override;

protected:
    virtual void OnStart() {}
    virtual void Destroy() {}
};

class PlayerAgent final : public BaseAgent {
public:
    FIELDS(skeletonAnim, set);
    Event<> OnPlayerScore, OnPlayerFail;
    Event<float> OnSetAnimSpeed;

protected:
    void OnStart() override;
};

class BallAgent final : public BaseAgent {
public:
    FIELDS(skeletonAnim, set);
    Event<> OnBallScore, OnBallFail;

protected:
    void OnStart() override;
};

class HoopAgent final : public BaseAgent {
public:
    Ref<HoopAgent> hoopBack;  // on the front half only: the back half mirrors it
    FIELDS(skeletonAnim, set, hoopBack);
    Event<> OnThrowScore, OnThrowFail;

    HoopAgent* HoopBack() const { return hoopBack.Get(); }
    void PlayBoth(const std::string& animName, bool isLoop);

protected:
    void OnStart() override;
};

// ---- Their machines ----

// A state that asks for the next once it has lasted `duration` of game time, whatever its clip does meanwhile (a
// sped-up clip holds its last pose, a looping one goes round again), so a pause holds it too.
template <class Agent>
class TimedState : public BaseState<Agent> {
public:
    TimedState(float seconds, StateType next) : duration(seconds), _next(next) {}
    float duration, count = 0;

    void OnUpdate() override {
        count += engine::DeltaTime();
        if (count <= duration) return;
        count = 0;
        this->SetForceState(_next);
    }

protected:
    StateType _next;
};

template <class Agent>
class AgentController : public BaseFSM<Agent> {
public:
    Ref<Agent> owner;  // the agent it drives; on its node when not given
    FIELDS(owner);

    void RequestScore() { Request(StateType::ThrowScore); }
    void RequestFail() { Request(StateType::ThrowFail); }

protected:
    void Request(StateType type) {
        if (auto* current = this->CurrentState()) current->SetForceState(type);
    }
    void OnStart() override;
    void Destroy() override;
    virtual void AddStates() = 0;
    virtual void Listen(Agent& agent) = 0;
};

class PlayerController final : public AgentController<PlayerAgent> {
protected:
    void AddStates() override;
    void Listen(PlayerAgent& agent) override;
};

class BallController final : public AgentController<BallAgent> {
protected:
    void AddStates() override;
    void Listen(BallAgent& agent) override;
};

class HoopController final : public AgentController<HoopAgent> {
protected:
    void AddStates() override;
    void Listen(HoopAgent& agent) override;
};

// ---- Backgrounds ----

class BackgroundResources final : public engine::Component {
public:
    NESTED_ENUM(Background, Default, Beach, Circus, MapleForest, Space, Stadium, Waterfall);
    struct BackgroundPackage {
        std::string Back, Front;          // pictures: the backdrop and the grass in front of the court
        std::string HoopBack, HoopFront;  // rigs of the hoop's halves
        FIELDS(Back, Front, HoopBack, HoopFront);
    };
    std::vector<BackgroundPackage> backgrounds;  // by Background value
    FIELDS(backgrounds);

    static BackgroundResources* Instance();
    const BackgroundPackage* GetBackgrounds(std::string_view name) const;  // an unknown name is Default
    const BackgroundPackage* GetBackgrounds(Background background) const;

    void OnCreate() override;
    void OnDestroy() override;

private:
    std::map<Background, BackgroundPackage> _dictBackgrounds;
};

class BackgroundController final : public engine::Component {
public:
    Ref<engine::Image> skeletonBackground, skeletonFrontground;
    Ref<engine::Rig> skeletonHoopBack, skeletonHoopFront;
    FIELDS(skeletonBackground, skeletonFrontground, skeletonHoopBack, skeletonHoopFront);

    void UpdateBackgrounds(const std::string& backgroundName);
};

// Turns its object off `activeTime` seconds after it was turned on (a tap's ring).
class GameobjectAutoDisable final : public engine::Component {
public:
    float activeTime = 2;
    FIELDS(activeTime);

    void OnEnable() override { _count = 0; }
    void Update() override;

private:
    float _count = 0;
};

}  // namespace game::hoopgrub
