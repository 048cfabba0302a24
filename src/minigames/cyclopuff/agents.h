// What Cyclopuff's creatures (the player, the June beetles, the flowers) share: their states, the game's sounds by
// number, a collider that tells its agent which of its colliders was touched, the turn to face the way of travel,
// and the small look-ups every creature makes (the pool, the game, the audio).
#pragma once

#include <functional>

#include "base/named_enum.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigid_body2d.h"
#include "engine/scene/component.h"
#include "minigames/hub/framework/mini_game_flow.h"

namespace game::minigame {
class Pool;
}

namespace game::cyclopuff {

class CyclopuffGame;

NAMED_ENUM(StateType, None, Idle, Fly, Falling, GetHit, Dying, Die, Appear, Hibernate, Action);

// The game's sounds and music in its audio manager's table.
enum CPAudio {
    ButtonClick = 1,
    CountDown = 2,
    GameOver = 3,
    NectarAdding = 4,
    Score = 5,
    ScoreCalculating = 6,
    BubbleCollecting = 7,
    BubbleFlies = 8,
    CollidingObject = 9,
    DealDamage = 10,
    Die = 11,
    Eliminated = 12,
    EnemyDie = 13,
    EnemyFlies = 14,
    Injured = 15,
    Invincible = 16,
    McFlies = 17,
    Recovering = 18,
    MGamePlay = 30,
    MLose = 31,
};

// The layers the game's rules name.
struct Layers {
    static int Player();
    static int Enemy();
    static int Collectible();
    static int Projectile();
    static int Magnet();
    static int Map();
};

// On a collider's node: its contacts, for the agent that owns it.
class AgentCollider final : public engine::Component, public engine::ContactListener2D {
public:
    std::function<void(const engine::Collision2D&)> CollisionEnter, CollisionStay;
    std::function<void(engine::Collider2D&)> TriggerEnter, TriggerExit;

    engine::Collider2D* Collider() const { return Get<engine::Collider2D>(); }

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void OnDestroy() override;
};

// Turns a figure to face its way: the art faces left at scale 1.
void FaceHorizontal(Node& look, float horizontal);
// The unit direction from one point to another; zero when they are within 0.00001.
Vec2 DirectionFrom(Vec2 from, Vec2 to);
// A velocity moved toward a target by at most `step`.
Vec2 MoveTowards(Vec2 current, Vec2 target, float step);

CyclopuffGame* Game();
minigame::Pool* GamePool();
void PlaySound(int sound);
// The length of a sound of the game's table in seconds; 0 for a name without an entry or a clip.
float ClipSeconds(int sound);
Node* SpawnFromPool(std::string_view name, Vec2 position);

}  // namespace game::cyclopuff
