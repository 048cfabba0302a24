/*
 * Turns steering, collisions and pickups into the player's movement, health and effects. ReadInput
 * or the screen-half steering writes the agent's InputVector; the states read it to choose between
 * idling, flying and sinking, and set the body's velocity to match. Collisions arrive through
 * callbacks bound when the controller starts and may bump the body, cost health or hand over a
 * pickup. A change of health comes back through the callbacks in Stats, which force the hit state
 * or tell the game. The magnet and the shield run beside this on their own timers, so a state
 * change does not stop them, except that dying clears the statuses.
 */
#include "minigames/cyclopuff/player.h"

#include <cmath>
#include <utility>

#include "base/log.h"
#include "engine/input/axes.h"
#include "engine/input/input.h"
#include "engine/physics2d/queries2d.h"
#include "engine/render/screen.h"
#include "engine/scene/register.h"
#include "engine/scene/signals.h"
#include "engine/time/clock.h"
#include "minigames/cyclopuff/beetle.h"
#include "minigames/cyclopuff/collectibles.h"
#include "minigames/cyclopuff/game.h"
#include "minigames/hub/framework/audio_manager.h"

namespace game::cyclopuff {

REGISTER_COMPONENT(PlayerAgent);
REGISTER_COMPONENT(PlayerController);
REGISTER_COMPONENT(MagnetHandler);
REGISTER_COMPONENT(PlayerShieldLogic);
REGISTER_COMPONENT(CPPlayerScreenInput);
REGISTER_COMPONENT(StickArea);

namespace {

constexpr float kRightLength = 1.25f;  // the length of (1, 0.75): a full push flies at 1.25 x the move speed
constexpr float kJoystickFree = 0.6f;  // past this a touch steers freely

float LengthSquared(Vec2 v) {
    return v.x * v.x + v.y * v.y;
}

Vec2 Normalised(Vec2 v) {
    // A zero vector stays zero instead of being divided by its length; ReadInput relies on this to
    // turn a released stick into no steering.
    const float length = std::sqrt(LengthSquared(v));
    return length == 0 ? Vec2{} : v / length;
}

bool InputZero(const PlayerAgent& agent) {
    // The limit is on the squared length, so an input shorter than 0.00001 counts as none.
    return LengthSquared(agent.InputVector) < 1e-10f;
}

minigame::AudioManager* Audio() {
    return minigame::AudioManager::Instance();
}

using State = minigame::BaseState<PlayerAgent, StateType>;

// Rests under normal gravity until there is input. With health gone and no input it goes straight
// to Dying; with input it passes through Fly, whose own check then sends it to Dying.
struct PlayerIdle final : State {
    void OnEnter() override {
        agent->PlayAnimation(StateType::Idle, true, 0);
        agent->body->SetGravityScale(1);
    }
    StateType CheckTransition() override {
        // A forced state comes before the input, so a hit taken while steering still shows as a
        // hit.
        if (ForceState() != StateType::None) return ForceState();
        if (InputZero(*agent)) return agent->GetStats().CurrentHealth < 1 ? StateType::Dying : StateType::Idle;
        return StateType::Fly;
    }
};

struct PlayerFly final : State {
    void OnEnter() override {
        agent->PlayAnimation(StateType::Fly, true, 0.25f);
        // Gravity is off because OnUpdate drives the whole velocity; left on, it would pull
        // against the climb. OnExit puts it back for the states that need it.
        agent->body->SetGravityScale(0);
    }
    void OnUpdate() override {
        Stats& stats = agent->GetStats();
        // With a unit input and a move speed of 4 the target speed is 5, which stays under the 6
        // that PlayerAgent::Update allows. The velocity moves towards it by at most the
        // acceleration times the frame time, so turns are gradual.
        const Vec2 target = agent->InputVector * kRightLength * stats.MoveSpeed;
        agent->body->SetVelocity(
            MoveTowards(agent->body->Velocity(), target, stats.Acceleration * engine::DeltaTime()));
        // If the game is gone, the last known state is kept and decides whether the sound plays.
        if (auto* game = Game()) gameState = game->State();
        if (gameState != CPState::Pause && Audio()) Audio()->PlaySoundPlayer(CPAudio::McFlies);
        FaceHorizontal(*agent->look, agent->InputVector.x);
    }
    void OnExit() override {
        State::OnExit();
        agent->body->SetGravityScale(1);
        if (Audio()) Audio()->StopSoundPlayer();
    }
    StateType CheckTransition() override {
        if (ForceState() != StateType::None) return ForceState();
        // Released steering is tested before health, so a player with no health and no input
        // reaches Dying by way of Falling, which makes the same health check.
        if (InputZero(*agent)) return StateType::Falling;
        return agent->GetStats().CurrentHealth < 1 ? StateType::Dying : StateType::Fly;
    }
    CPState gameState = CPState::None;
};

// Sinks at between 0.75 and 1 times the move speed, keeping its sideways speed; a bump resets the target.
Vec2 SinkingTarget(Vec2 velocity, float moveSpeed, bool negate) {
    // On leaving flight the upward speed is mirrored into a sinking one; after a bump the real
    // speed is used. With a move speed of 4, rising at 2 becomes -2 and is clamped to -3, while a
    // bump that sends it down at 5 is held to -4. The move speed must not be negative, or the
    // clamp's bounds would be the wrong way round.
    const float y = negate ? -velocity.y : velocity.y;
    return {velocity.x, std::clamp(y, -moveSpeed, -0.75f * moveSpeed)};
}

// Sinks at a target velocity fixed on entry, with gravity off so that the fall does not speed up.
// Only a bump makes it choose a new target.
struct PlayerFalling final : State {
    void OnEnter() override {
        agent->PlayAnimation(StateType::Falling, true, 0.25f);
        agent->body->SetGravityScale(0);
        fallingVelocity = SinkingTarget(agent->body->Velocity(), agent->GetStats().MoveSpeed, true);
        bumped = false;
    }
    void OnUpdate() override {
        // OnBodyCollision raises this flag before the bump's impulse is applied, so reading the
        // velocity here, a frame later, takes the impulse into account. The exchange clears the
        // flag, so one bump gives one new target.
        if (std::exchange(bumped, false)) {
            fallingVelocity = SinkingTarget(agent->body->Velocity(), agent->GetStats().MoveSpeed, false);
        }
        const float step = agent->GetStats().Acceleration * engine::DeltaTime();
        agent->body->SetVelocity(MoveTowards(agent->body->Velocity(), fallingVelocity, step));
    }
    void OnExit() override {
        State::OnExit();
        agent->body->SetGravityScale(1);
    }
    StateType CheckTransition() override {
        if (ForceState() != StateType::None) return ForceState();
        if (!InputZero(*agent)) return StateType::Fly;
        return agent->GetStats().CurrentHealth < 1 ? StateType::Dying : StateType::Falling;
    }
    Vec2 fallingVelocity{};
    bool bumped = false;  // the body touched something: recompute next frame
};

// The half second of grace after a hit: the hitbox is off from entry to exit, so no beetle can
// hurt the player through it. The body collider stays on and can still be bumped.
struct PlayerGetHit final : State {
    explicit PlayerGetHit(PlayerController& controller) : controller(controller) {}
    void OnEnter() override {
        agent->PlayAnimation(StateType::GetHit, true, 0.25f);
        PlaySound(CPAudio::CollidingObject);
        controller.SetHitboxEnabled(false);
        count = 0;
    }
    void OnUpdate() override {
        const Vec2 v = agent->body->Velocity();
        const float speed = agent->GetStats().MoveSpeed;
        // Holds the body to the plain move speed, tighter than the 1.5 times allowed elsewhere, so
        // the knock does not carry it far.
        if (LengthSquared(v) > speed * speed) agent->body->SetVelocity(Normalised(v) * speed);
        count += engine::DeltaTime();
        if (count > duration) {
            // Idle is just a way through: if the player is still steering, its check moves on to
            // Fly.
            SetForceState(StateType::Idle);
            count = 0;
        }
    }
    void OnExit() override {
        State::OnExit();
        controller.SetHitboxEnabled(true);
    }
    PlayerController& controller;
    float duration = 0.5f, count = 0;
};

// The tumble after health runs out: the body is tossed up and away from where it was steering,
// then falls for two seconds before Die is forced.
struct PlayerDying final : State {
    explicit PlayerDying(PlayerController& controller) : controller(controller) {}
    void OnEnter() override {
        agent->PlayAnimation(StateType::Dying, true, 0.25f);
        // Cleared before the impulse, so the toss is the same however fast the player was moving.
        agent->body->SetVelocity({});
        PlaySound(CPAudio::Die);
        const float x = agent->InputVector.x;
        // Steering right throws it to the left and the other way round; with no sideways steering
        // it goes straight up.
        agent->body->AddImpulse(x > 0 ? Vec2{-3, 4.8f} : x < 0 ? Vec2{3, 4.8f} : Vec2{0, 5});
        count = 0;
        // With both colliders off the body falls past beetles and pickups, and nothing more can
        // hit it or be collected through them.
        controller.SetCollidersEnabled(false, false);
        agent->RemoveAllStatuses();
    }
    void OnUpdate() override {
        count += engine::DeltaTime();
        if (count > 2) SetForceState(StateType::Die);
    }
    PlayerController& controller;
    float count = 0;
};

// The end of the line: it only plays its clip and asks for no further state.
struct PlayerDie final : State {
    void OnEnter() override { agent->PlayAnimation(StateType::Die, true, 0.25f); }
};

}  // namespace

// ---- The agent ----

void PlayerAgent::OnCreate() {
    Init();
}

// Runs on creation and again when the controller starts, so it must be harmless to repeat. The
// tuning is copied field by field because assigning the whole Stats would also replace the
// callbacks held in it.
void PlayerAgent::Init() {
    const Stats tuning = PlayerStats();
    _stats.MoveSpeed = tuning.MoveSpeed;
    _stats.Acceleration = tuning.Acceleration;
    _stats.Reset(tuning.MaxHealth);
    _stats.clampToMax = true;
    // The square is kept so that Update can compare without a square root; it must be worked out
    // again if the move speed changes.
    _powMoveSpeed = _stats.MoveSpeed * _stats.MoveSpeed;
}

// The health callbacks capture the controller, so they are dropped here and cannot be called
// through the agent's stats after it is gone.
void PlayerAgent::OnDestroy() {
    _stats.onOutOfHealth = nullptr;
    _stats.onHealthChange = nullptr;
    _stats.onHealthChanged = nullptr;
    OnCollectedHeart.Clear();
    OnCollectedTwister.Clear();
    OnCollectedMD.Clear();
}

void PlayerAgent::Update() {
    // Past the move speed the body is held to 1.5 times it.
    const Vec2 v = body->Velocity();
    // With a move speed of 4, a body at 5 passes this test (25 is over 16) but is left alone,
    // since the cap is 6; one at 7 is scaled back to 6 with its direction kept.
    if (LengthSquared(v) > _powMoveSpeed) {
        const float cap = _stats.MoveSpeed * 1.5f;
        if (LengthSquared(v) > cap * cap) body->SetVelocity(Normalised(v) * cap);
    }
}

// Hands the status to the manager and does nothing more; PlayerShieldLogic shows the shield and
// strikes in answer to the manager's events. Without a manager the shield is simply not given.
void PlayerAgent::ReceiveShield(float seconds) {
    if (sttManager) sttManager->HandleNewStatus(std::make_unique<minigame::StatModifier>(ShieldStatus, seconds));
}

void PlayerAgent::RemoveAllStatuses() {
    if (sttManager) sttManager->Clear();
}

// The pickup decides what it does to the player, so a new kind needs no change here.
void PlayerAgent::Accept(Collectible& collectible) {
    collectible.OnCollected(*this);
}

std::string PlayerAgent::GetAnimByState(StateType state) const {
    if (animSets.empty()) return "Idle";
    // The second look is used at exactly 1 health and only if it exists. At 0 the first set is
    // used again, so the death clip comes from the healthy look.
    const PlayerAnimSet& set = animSets[_stats.CurrentHealth == 1 && animSets.size() > 1 ? 1 : 0];
    switch (state) {
        case StateType::Fly: return set.Fly;
        case StateType::Falling: return set.Falling;
        case StateType::GetHit: return set.GetHit;
        case StateType::Dying:
        case StateType::Die: return set.Die;
        default: return set.Idle;
    }
}

void PlayerAgent::PlayAnimation(StateType state, bool loop, float mix) {
    if (anim) anim->PlayAnimation(GetAnimByState(state), loop, mix);
}

// ---- The controller ----

void PlayerController::OnStart() {
    agent = Get<PlayerAgent>();
    // Health is refilled before the callbacks below are attached, so on a first start the refill
    // cannot set off a heal effect or a forced hit.
    agent->Init();
    Stats& stats = agent->GetStats();
    stats.onOutOfHealth = [] {
        if (auto* game = Game()) game->PlayerOutOfHealth();
    };
    // Healing and damage are told apart by the sign of the change. When a hit takes the last
    // health no hit state is forced, which leaves the way to Dying open to the states' own checks.
    stats.onHealthChange = [this](int current, int, int change) {
        if (change > 0 && agent->healFx) {
            agent->healFx->GetNode()->SetActive(true);
            agent->healFx->PlayAnimation("Idle", false, 0);
        }
        if (change < 0) SpawnFromPool("HitLeaf", agent->GetNode()->Position() + Vec2{0, 0.15f});
        // A hit that leaves it standing gives it its grace.
        if (change < 0 && current > 0 && CurrentState()) CurrentState()->SetForceState(StateType::GetHit);
    };
    stats.onHealthChanged = [](int current) {
        if (auto* game = Game()) game->OnHealthChanged.Raise(current);
    };
    BodyCollider->CollisionEnter = [this](const engine::Collision2D& c) { OnBodyCollision(c); };
    BodyCollider->TriggerEnter = [this](engine::Collider2D& other) { OnBodyTrigger(other); };
    HitboxCollider->CollisionEnter = [this](const engine::Collision2D& c) { OnHitboxCollision(c); };
    // While that component runs it raises an input each frame, zero included, so it overwrites
    // whatever the agent held; ReadInput leaves the stick alone for that reason.
    if (screenInput) screenInput->InputEvent.Subscribe(this, [this](Vec2 input) { agent->InputVector = input; });
    // Heard from the start to the end of the player, once: a pause, or a level just won or lost (both 3), silences
    // the flight, which the next flight step starts again unless the game is paused.
    engine::MessageStream(minigame::kOnGameStateChange).Subscribe(this, [this](const engine::Signal& signal) {
        // A signal carrying some other type is ignored, so the stored state changes only with this
        // game's own.
        if (!signal.Holds<CPState>()) return;
        agent->gameState = signal.As<CPState>();
        if (agent->gameState == CPState::Pause && dynamic_cast<PlayerFly*>(CurrentState()) && Audio()) {
            Audio()->StopSoundPlayer();
        }
    });
    AddState<PlayerIdle>(StateType::Idle);
    AddState<PlayerFly>(StateType::Fly);
    AddState<PlayerFalling>(StateType::Falling);
    // This state and Dying get the controller because they switch its colliders; the others need
    // just the agent.
    AddState<PlayerGetHit>(StateType::GetHit, *this);
    AddState<PlayerDying>(StateType::Dying, *this);
    AddState<PlayerDie>(StateType::Die);
    SetFirstState(StateType::Idle);
}

// These callbacks capture this controller, and the colliders holding them are separate components,
// so they are cut before it goes.
void PlayerController::Destroy() {
    if (BodyCollider) BodyCollider->CollisionEnter = nullptr, BodyCollider->TriggerEnter = nullptr;
    if (HitboxCollider) HitboxCollider->CollisionEnter = nullptr;
}

// The two flags are independent: the hit state touches just the hitbox, while dying turns both
// off. A missing collider is skipped.
void PlayerController::SetCollidersEnabled(bool body, bool hitbox) {
    if (BodyCollider && BodyCollider->Collider()) BodyCollider->Collider()->SetEnabled(body);
    SetHitboxEnabled(hitbox);
}

void PlayerController::SetHitboxEnabled(bool enabled) {
    if (HitboxCollider && HitboxCollider->Collider()) HitboxCollider->Collider()->SetEnabled(enabled);
}

void PlayerController::OnUpdate() {
    ReadInput();
}

// The stick while the game runs (a touch that has not dragged past 0.6 of its reach flies straight up), and the
// arrow keys. Nothing reports while no touch is down, so the last steering stays until the next.
void PlayerController::ReadInput() {
    auto* game = Game();
    const bool running = game && game->IsRunning();
    // Switched only when it differs from what is wanted. StickArea takes presses only while the
    // stick shows, so this also closes the touch field outside a running game.
    if (joystick && joystick->GetNode()->IsActiveSelf() != running) joystick->GetNode()->SetActive(running);
    if (!running) {
        _wasHeld = false;  // a touch that ends meanwhile goes unheard: the last steering stays after a resume
        return;
    }
    const float keys = engine::GetAxis("Horizontal");
    // The last value makes the release count once: with the axis at 1 the input is up and right,
    // on the first frame back at 0 it is cleared, and from the next frame the keys no longer touch
    // it, so the stick can steer.
    if (keys != 0 || _lastKeyboard != 0) {
        agent->InputVector = keys > 0 ? Normalised({1, 1}) : keys < 0 ? Normalised({-1, 1}) : Vec2{};
        _lastKeyboard = keys;
        if (keys != 0) return;
    }
    // One input steers: once the screen's halves are switched on, the stick is not read.
    if (!joystick || (screenInput && screenInput->GetNode()->IsActive())) return;
    const bool held = joystick->IsHeld();
    const bool ended = !held && _wasHeld;  // the touch's last frame still reports: the knob is home, so it sinks
    if (held && !_wasHeld) _isHoving = true;
    if (ended) _isHoving = false;
    _wasHeld = held;
    if (!held && !ended) return;
    const Vec2 direction = held ? joystick->Direction() : Vec2{};
    // Passing 0.6 ends the hover for the rest of the touch. A drag to (0.3, 0) from a fresh press
    // still flies straight up, but the same position after having gone past 0.6 steers right.
    if (LengthSquared(direction) > kJoystickFree * kJoystickFree) {
        _isHoving = false;
        agent->InputVector = Normalised(direction);
    } else {
        // On the frame a touch ends the direction is zero and the hover is off, so this writes a
        // zero input and Fly gives way to Falling.
        agent->InputVector = _isHoving ? Vec2{0, 1} : Normalised(direction);
    }
}

void PlayerController::Bump(const engine::Collision2D& collision) {
    PlaySound(CPAudio::CollidingObject);
    SpawnFromPool("CharacterCollision", collision.point);
    const Vec2 from = collision.collider->GetNode()->Position();
    agent->body->AddImpulse(DirectionFrom(from, agent->GetNode()->Position()) * kForceAmplifier);
    // Read after the impulse, so a hard push is cut down to the move speed and keeps its
    // direction.
    const Vec2 v = agent->body->Velocity();
    const float speed = agent->GetStats().MoveSpeed;
    if (LengthSquared(v) > speed * speed) agent->body->SetVelocity(Normalised(v) * speed);
}

void PlayerController::OnBodyCollision(const engine::Collision2D& collision) {
    // Set for whatever was touched, before the layer is looked at, since even a plain obstacle can
    // change the fall.
    if (auto* falling = dynamic_cast<PlayerFalling*>(CurrentState())) falling->bumped = true;
    const int layer = collision.collider->Layer();
    if (layer == Layers::Enemy()) {
        // The body bumps but takes no damage from here; health is lost through the hitbox. With
        // the shield up the bump is skipped as well.
        if (!agent->IsShieldActive()) Bump(collision);
        return;
    }
    // Pickups with solid colliders are collected the same way as those with triggers.
    if (layer == Layers::Collectible() || layer == Layers::Projectile()) OnBodyTrigger(*collision.collider);
}

void PlayerController::OnBodyTrigger(engine::Collider2D& other) {
    const int layer = other.Layer();
    if (layer == Layers::Magnet()) {
        if (auto* magnet = Get<MagnetHandler>()) magnet->SwitchOn();
        return;
    }
    if (layer != Layers::Collectible() && layer != Layers::Projectile()) return;
    // The collider may sit on a child of the pickup, so the component is looked for up the tree.
    if (auto* collectible = other.GetNode()->GetInParents<Collectible>()) agent->Accept(*collectible);
}

void PlayerController::OnHitboxCollision(const engine::Collision2D& collision) {
    if (collision.collider->Layer() != Layers::Enemy()) return PlaySound(CPAudio::CollidingObject);
    if (agent->IsShieldActive()) return;
    Bump(collision);
    const Node* parent = collision.collider->GetNode()->Parent();
    const auto* beetle = parent ? parent->GetInParents<BeetleBrain>() : nullptr;
    // A vulnerable beetle bumps the player without hurting it. If no brain is found above the
    // collider, the hit counts.
    if (!beetle || !beetle->IsVulnerable()) agent->TakeDamage(1);
}

// ---- Steering by the screen's halves ----

void CPPlayerScreenInput::OnCreate() {
    GetNode()->SetActive(false);
}

void CPPlayerScreenInput::Start() {
    _cam = engine::Camera::Main();
}

void CPPlayerScreenInput::Update() {
    // A held pointer comes before the arrow keys. Without a camera the share of the canvas width
    // is used: a pointer at 300 on a canvas 800 wide gives 0.375, so left. Exactly half also
    // counts as left.
    if (engine::Input::PointerHeld()) {
        const Vec2 pointer = engine::Input::PointerPosition();
        const float x =
            _cam ? _cam->WorldToViewport(_cam->ScreenToWorld(pointer)).x : pointer.x / engine::Screen::CanvasSize().x;
        return InputEvent.Raise(x > kHalfRight ? kRight : kLeft);
    }
    const float axis = engine::GetAxis("Horizontal");
    InputEvent.Raise(axis > 0 ? kRight : axis < 0 ? kLeft : Vec2{});
}

// ---- The floating stick ----

void StickArea::OnPointerDown(const engine::PointerEvent& event) {
    // While one finger holds the stick, a second press neither moves it nor reaches it.
    if (!Shown() || joystick->IsHeld()) return;
    Node* stick = joystick->GetNode();
    // The home is noted before the stick moves, and not again while it is away, or the carried
    // place would become its home.
    if (!_home) _home = stick->AnchoredPosition();
    stick->SetPosition(event.position);
    joystick->OnPointerDown(event);
}

void StickArea::OnPointerUp(const engine::PointerEvent& event) {
    if (!joystick) return;
    joystick->OnPointerUp(event);
    // If the stick is still held after this release, it stays where it is.
    if (!joystick->IsHeld()) GoHome();
}

void StickArea::OnBeginDrag(const engine::PointerEvent& event) {
    if (Shown()) joystick->OnBeginDrag(event);
}

void StickArea::OnDrag(const engine::PointerEvent& event) {
    if (Shown()) joystick->OnDrag(event);
}

void StickArea::GoHome() {
    // Taking the value out of _home makes a repeated call harmless: the end of a drag, the release
    // and a disable can all come here.
    if (joystick && _home) joystick->GetNode()->SetAnchoredPosition(*std::exchange(_home, std::nullopt));
}

// ---- The magnet ----

void MagnetHandler::Start() {
    SetActiveMagnetEffect(false);
}

void MagnetHandler::SetActiveMagnetEffect(bool on) {
    _on = on;
    if (area) area->SetEnabled(on);
    if (effects) effects->SetActive(on);
    if (!on) {
        // Whatever is still listed gets its slight upward drift back before the list is cleared;
        // without this it would hang where the magnet left it. Pickups that have gone in the
        // meantime are skipped.
        for (const Ref<engine::Collider2D>& pulled : _listCollider) {
            if (auto* body = pulled ? pulled->AttachedBody() : nullptr) body->SetGravityScale(-0.1f);
        }
        _listCollider.clear();
    }
}

void MagnetHandler::SwitchOn() {
    // Must come before the search below, because OnTriggerEnter2D ignores everything while the
    // magnet is off.
    SetActiveMagnetEffect(true);
    PlaySound(CPAudio::BubbleFlies);
    After(lifeTimeSuckEffect, [this] { SetActiveMagnetEffect(false); }, engine::Clock::Game);
    // What is already around it is pulled too.
    const Vec2 at = GetNode()->Position();
    const float radius = area ? area->radius : 1.8f;
    for (engine::Collider2D* near : engine::OverlapCircleAll2D(at, radius, engine::LayerMask::Of({"CPCollectible"}))) {
        OnTriggerEnter2D(*near);
    }
}

void MagnetHandler::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!_on || other.Layer() != Layers::Collectible()) return;
    // A pickup can be reported both by SwitchOn's search and by the area's own trigger, so one
    // already listed is not added twice.
    for (const Ref<engine::Collider2D>& pulled : _listCollider) {
        if (pulled.Get() == &other) return;
    }
    if (auto* body = other.AttachedBody()) {
        // Gravity and speed are taken away so that Update alone moves it.
        body->SetGravityScale(0);
        body->SetVelocity({});
    }
    _listCollider.emplace_back(&other);
}

void MagnetHandler::OnTriggerExit2D(engine::Collider2D& other) {
    if (!_on) return;
    // Leaving the area gives the pickup its drift back and drops it from the list, so it is no
    // longer pulled.
    std::erase_if(_listCollider, [&other](const Ref<engine::Collider2D>& pulled) {
        if (pulled.Get() != &other) return false;
        if (auto* body = other.AttachedBody()) body->SetGravityScale(-0.1f);
        return true;
    });
}

void MagnetHandler::Update() {
    if (!_on || !agent) return;
    const Vec2 to = agent->GetNode()->Position();
    const float step = pullSpeed * engine::DeltaTime();
    for (auto it = _listCollider.begin(); it != _listCollider.end(); ++it) {
        if (!*it || !(*it)->GetNode()->IsActive()) {
            // Erasing makes the iterator invalid, so the loop cannot go on from it; the remaining
            // pickups are pulled again next frame.
            _listCollider.erase(it);  // the first gone ends the pass
            return;
        }
        // The body's node is moved if there is one, since the collider may be on a child and would
        // otherwise leave its pickup behind. At a speed of 5 a frame of 0.02 seconds moves it 0.1.
        Node* pulled = (*it)->AttachedBody() ? (*it)->AttachedBody()->GetNode() : (*it)->GetNode();
        pulled->SetPosition(MoveTowards(pulled->Position(), to, step));
    }
}

// ---- The shield ----

void PlayerShieldLogic::Start() {
    if (vfxShield) vfxShield->SetActive(false);
    if (!sttManager) return;
    sttManager->isRunning = [] {
        auto* game = Game();
        return game && game->IsRunning();
    };
    sttManager->OnStatusReceived.Subscribe(this, [this](int) {
        _flag = true;
        _count = kInterval;  // the first strike comes next frame
        _blinking = false;
        if (vfxShield) vfxShield->SetActive(true);
    });
    // The blink may have left the picture hidden, so it is shown again. The strike timer is left
    // alone, and the rhythm goes on unbroken.
    sttManager->OnStatusRenewed.Subscribe(this, [this](int) {
        _blinking = false;
        if (vfxShield) vfxShield->SetActive(true);
    });
    sttManager->OnStatusAboutToExpire.Subscribe(this, [this](int) {
        _blinking = true;
        _blink = 0;
    });
    sttManager->OnStatusExpired.Subscribe(this, [this](int) {
        _flag = false;
        _blinking = false;
        if (vfxShield) vfxShield->SetActive(false);
    });
}

void PlayerShieldLogic::OnDestroy() {
    // Takes back the hook set in Start, so the manager does not keep it after this component.
    if (sttManager) sttManager->isRunning = nullptr;
}

void PlayerShieldLogic::Update() {
    const float dt = engine::DeltaTime();
    if (_blinking && vfxShield && (_blink += dt) > 0.1f) {
        vfxShield->SetActive(!vfxShield->IsActiveSelf());
        _blink = 0;
    }
    if (!_flag) return;
    // What is left over is dropped, not carried on: with frames of 0.04 seconds a strike comes on
    // the third, every 0.12 seconds instead of 0.1. The blink above counts the same way.
    if ((_count += dt) > kInterval) {
        _count = 0;
        Strike();
    }
}

// Each beetle within reach is struck once a strike, whichever of its colliders are inside.
void PlayerShieldLogic::Strike() {
    if (!player) return;
    const Vec2 at = player->GetNode()->Position();
    std::set<BeetleAgent*> struck;
    for (engine::Collider2D* collider : engine::OverlapCircleAll2D(at, radius, engine::LayerMask::Of({"CPEnemy"}))) {
        auto* beetle = collider->GetNode()->GetInParents<BeetleAgent>();
        if (!beetle) {
            base::LogError("No enemy agent detected despite its collider being marked as Enemy");
            continue;
        }
        // A beetle with several colliders turns up several times in the search; insert fails for
        // the repeats.
        if (!struck.insert(beetle).second) continue;
        const Vec2 spot = beetle->GetNode()->Position();
        beetle->TakeDamage(1, spot + Vec2{0, 0.5f});
        // The push is for beetles that survive the strike.
        if (beetle->GetStats().CurrentHealth > 0) beetle->body->AddImpulse(DirectionFrom(at, spot) * 7.5f);
    }
}

}  // namespace game::cyclopuff
