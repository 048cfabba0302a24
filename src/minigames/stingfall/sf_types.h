// The words Stingfall's pieces share: the game's states, the creatures' states, the timed statuses, the sounds by
// their number in the audio manager's table, and the four ways the objects of the arena act on one another.
#pragma once

#include <string_view>

#include "base/named_enum.h"
#include "engine/scene/layers.h"
#include "engine/scene/node.h"

namespace game::stingfall {

// The run's states; the values are what "OnGameStateChange" carries.
NAMED_ENUM(SFState, None, Prepare, Running, Pause, ChangingStage, Ending, End, PrepareRevive, PauseGetHit,
           PrepareStage2, PrepareStage3);

// The creatures' states.
NAMED_ENUM(StateType, None, Appear, Idle, Move, Attack, GetHit, Die, Cast, Disappear);

NAMED_ENUM(StatusType, None, Slow, Poison, DoubleNectar, Invi, Shield, Magnet, Immune, TimeSlow, Drone, Collector,
           ClickBeetle, Invincible);

// Sounds and music, by their number in the scene's audio table.
enum SFAudio {
    ButtonClick = 27,
    GetHit = 28,
    ItemCollect = 29,
    NotEnoughMoney = 30,
    Popup = 31,
    QueenAttack = 33,
    StepOnBug = 35,
    UltimateCountDown = 36,
    UltimateTrigger = 37,
    GamePlay = 6,
    GamePlayLoop = 38,
    Lose = 39,
    LoadUltimateShield = 40,
    GameplayStartXMas = 42,
    GameplayLoopXMas = 43,
    EarnCoin = 44,
    CountDown = 45,
    Pop = 9,
    Bee_Drone = 16,
    Dizzy_Hit = 18,
    Wood_Impact = 15,
};

class IDamagable {
public:
    virtual ~IDamagable() = default;
    virtual void TakeDamage(int damage) = 0;
};

class ISlowable {
public:
    virtual ~ISlowable() = default;
    virtual void OnSlow(bool activate) = 0;
};

class IBombDestroyerTarget {
public:
    virtual ~IBombDestroyerTarget() = default;
    virtual void OnBombDestroyerActivated() = 0;
};

class IPet {
public:
    virtual ~IPet() = default;
    virtual Vec2 GetPosition() const = 0;
    virtual void StartBlinking() = 0;
    virtual void StopBlinking() = 0;
    virtual bool IsActive() const = 0;
    virtual void Despawn() = 0;
};

// The layers the rules name.
int LayerOf(std::string_view name);
bool OnLayer(const Node& node, std::string_view layer);
inline bool InMask(engine::LayerMask mask, const Node& node) {
    return mask.Has(node.Layer());
}

// Moves a node straight toward a point at `speed` units a second of game time, never past it.
void MoveToward(Node& node, Vec2 target, float speed);

// The first of a kind on a node or above it.
template <class T>
T* FindUp(Node* node) {
    for (; node; node = node->Parent()) {
        for (engine::Component* component : node->Components()) {
            if (auto* found = dynamic_cast<T*>(component)) return found;
        }
    }
    return nullptr;
}

}  // namespace game::stingfall
