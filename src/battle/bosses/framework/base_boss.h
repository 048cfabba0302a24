// A boss's mind: a state machine that takes one step a frame, and its reactions to status effects. It sits on the root
// of the boss's template, above the body, so that the preview can take the body alone.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "battle/bosses/framework/base_boss_state.h"

namespace game {

class BrekUnitDOTController;
class BrekUnitVFXController;

class BaseBoss : public engine::Component {
public:
    Ref<BaseBossEntity> Entity;
    FIELDS(Entity, _dotController, _vfxController);

    void OnCreate() final;
    void Start() final;
    void Update() final;

    BossState CurrentState() const { return _current; }  // by the name that it is registered under

protected:
    using State = BossState;

    virtual void InitStates() = 0;  // one of them under Appear
    virtual std::string AvatarName() const = 0;
    virtual void LowerDefense(const CharacterEffect& effect);
    virtual void RestoreDefense(const CharacterEffect& effect);

    template <class T, class... Args>
    void Add(State name, Args&&... args) {
        _states[name] = std::make_unique<T>(std::forward<Args>(args)...);
    }
    template <class T>
    T& BodyAs() const {
        return dynamic_cast<T&>(*Entity);
    }

private:
    BaseBossState& Current() const { return *_states.at(_current); }
    engine::Routine SetupProgressBar();

    // boss_reactions.cpp
    void OnEffectReceived(const CharacterEffect& effect);
    void OnEffectRefreshed(const CharacterEffect& effect);
    void OnEffectExpired(const CharacterEffect& effect);
    void SetAttackSpeed(float speed);
    void HideEffectVisuals();

    Ref<BrekUnitDOTController> _dotController;
    Ref<BrekUnitVFXController> _vfxController;

    std::map<State, std::unique_ptr<BaseBossState>> _states;
    State _current = State::Appear;
};

}  // namespace game
