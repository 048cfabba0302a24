// Bumble, who runs left and right on the ground: his body and contacts (SFPlayerAgent), his health, speed, energy and
// stored shields (PlayerStats), the icons of his timed statuses (PlayerStatusRenderer), his state machine and what
// each status does to him (SFPlayerController), and the magnet that pulls every pickup to him.
#pragma once

#include <optional>

#include "core/config/stingfall_tables.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigid_body2d.h"
#include "minigames/hub/framework/agent_animation.h"
#include "minigames/hub/framework/agent_state_machine.h"
#include "minigames/hub/framework/status_manager.h"
#include "minigames/stingfall/logic/energy.h"
#include "minigames/stingfall/sf_types.h"

namespace game::stingfall {

class SFCollectible;
class SFPlayerController;
class PlayerInput;
class PlayerStatusRenderer;

class PlayerStats final : public engine::Component {
public:
    float startSpeed = 6;
    Ref<minigame::StatusManager> sttManager;
    Ref<PlayerStatusRenderer> sttRenderer;
    FIELDS(startSpeed, sttManager, sttRenderer);

    std::int16_t MaxHealth = 1, CurrentHealth = 1;
    float MoveSpeed = 6;
    int ActiveShieldLevel = 0;  // 1 while the shield is up: it picks the look

    Event<> OnOutOfHealth;
    Event<int, int> OnHealthChange;   // current, max
    Event<> OnTakeDamage;             // hit and still standing
    Event<int, int> OnCollectEnergy;  // from, to
    Event<> OnShieldAvailable;
    Event<int> OnShieldChange;

    void Init();
    void TakeDamage(int damage);
    void Heal(int added);  // never above the maximum
    void GetHealthPack(int added) { Heal(added); }

    int EnergyCap() const;
    int Energy() const { return _energy.energy; }
    int ShieldUsage() const { return _energy.shields; }
    void UpdateEnergy(int amount);
    void UpdateShield(int delta);
    bool IsShieldAvailable() const { return _energy.shields > 0; }
    const ConfigUltimateShieldRecord& ConfigShield() const { return _configShield; }

    void HandleStatus(StatusType type, float seconds, bool announceExpiry = true);
    bool IsStatusActive(StatusType type) const;
    void AddStatusDuration(StatusType type, float seconds);
    void ClearAllStatuses();

    void OnCreate() override;
    void Start() override;

private:
    void OnStatusReceived(int type);

    ShieldEnergy _energy;
    ConfigUltimateShieldRecord _configShield;
};

// The icons over Bumble of the statuses that have one, and his blinking while hits pass him by.
class PlayerStatusRenderer final : public engine::Component {
public:
    Ref<engine::Rig> mesh;
    Ref<Node> slowVFX, poisonVFX, doubleNectarVFX, magnetVfx, timeSlowVfx;
    FIELDS(mesh, slowVFX, poisonVFX, doubleNectarVFX, magnetVfx, timeSlowVfx);

    void Show(int type);
    void Hide(int type);
    void BlinkVFX(int type);
    void Start() override;

private:
    Node* IconOf(int type) const;
    void CheckRenderVfx();
    engine::Job _meshBlink;
    bool _meshShown = true;
};

class SFPlayerAgent final : public engine::Component, public IDamagable, public engine::ContactListener2D {
public:
    Ref<minigame::AgentAnimation> anim;
    Ref<engine::RigidBody2D> body;
    Ref<engine::BoxCollider2D> boxCollider;
    Ref<PlayerStats> stats;
    Ref<Node> spawnTarget, camTarget, shield, statusVisuals, shieldL4Vfx, magnet;
    Ref<minigame::AgentAnimation> shieldVfx;
    FIELDS(anim, body, boxCollider, stats, spawnTarget, camTarget, shield, statusVisuals, shieldL4Vfx, magnet,
           shieldVfx);

    static constexpr Vec2 kVfxOffset{0, 2.3f};
    static constexpr Vec2 kShieldOffset{0, 0.8f};

    Event<> OnLandFromTransition;

    PlayerStats& Stats() const { return *stats; }
    minigame::StatusManager& SttManager() const { return *stats->sttManager; }
    SFPlayerController* Controller() const;
    float HorizontalInput = 0;
    SFState GameState() const { return _gameState; }

    void TakeDamage(int damage) override;
    void Accept(SFCollectible& collectible);
    std::string GetAnimation(StateType type) const;
    void OnInput(float h);
    void UpdateCamTargetXPosition(float x);
    void ToggleShield(bool shown);
    void PlaceAt(Vec2 position);  // and its spawn target, standing still
    void DropToPrepare();         // falls into a new stage
    void EndRevive();             // three seconds unseen, back on the player's layer
    Vec2 Position() const { return GetNode()->Position(); }
    // Which way he looks: 1 is left, as drawn, -1 right.
    float Facing() const;
    void SetFacing(float scaleX);

    void OnCreate() override;
    void Start() override;
    void LateUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    SFState _gameState = SFState::None;
    float _camY = 0;
};

class SFPlayerController final : public minigame::BaseFSM<SFPlayerAgent, StateType> {
public:
    Ref<PlayerInput> input, tvController;
    FIELDS(input, tvController);

    PlayerInput* GetCurrenntInput() const { return _input.Get(); }
    void EnterIdle();
    void EnterDrop();

protected:
    void OnStart() override;
    void Destroy() override;

private:
    void OnStatusReceived(int type);
    void OnStatusExpired(int type);
    void OnStatusAboutToExpire(int type);
    void OnStatusRenewed(int type);
    void OnGameStateChange(SFState state);
    void ReplayAnimation();
    void ApplyTimeSlow(bool activate);
    void SpawnPet(const char* name, Ref<Node>& remembered);
    static IPet* PetOf(const Ref<Node>& node);

    Ref<PlayerInput> _input;
    Ref<Node> _drone, _collector;
    engine::Job _timeSlow;
};

// Pulls every pickup in the arena to Bumble while it is switched on.
class SFMagnetHandler final : public engine::Component {
public:
    Ref<Node> player;
    FIELDS(player);

    void OnEnable() override;
    void OnDisable() override { _collectibles.clear(); }
    void Update() override;

private:
    float _count = 0;
    std::vector<Ref<engine::Collider2D>> _collectibles;
};

}  // namespace game::stingfall
