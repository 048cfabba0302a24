/*
 * Holds Bumble's numbers, status icons, body and magnet. A hit comes in through the agent's
 * TakeDamage and goes on to PlayerStats, whose events tell the controller whether he was hurt or
 * killed. Timed statuses go from HandleStatus into the StatusManager, and its events come back to
 * PlayerStats, which shows, blinks or hides the matching icon. The agent also keeps the spawn
 * target, camera target, shield and icons in step with his position, and hands each pickup he
 * touches to his stats. The magnet moves pickups by itself and leaves the collecting to that
 * contact.
 */
#include "minigames/stingfall/sf_player.h"

#include <algorithm>

#include "base/log.h"
#include "core/config/config_manager.h"
#include "core/util/platform_utils.h"
#include "engine/physics2d/queries2d.h"
#include "engine/render/screen.h"
#include "engine/scene/register.h"
#include "engine/scene/signals.h"
#include "engine/time/clock.h"
#include "minigames/hub/framework/game_state_machine.h"
#include "minigames/hub/framework/panel_host.h"
#include "minigames/stingfall/logic/rules.h"
#include "minigames/stingfall/sf_collectibles.h"
#include "minigames/stingfall/sf_gameplay.h"
#include "minigames/stingfall/sf_input.h"
#include "minigames/stingfall/sf_misc.h"
#include "minigames/stingfall/sf_tutorial.h"

namespace game::stingfall {

REGISTER_COMPONENT(PlayerStats);
REGISTER_COMPONENT(PlayerStatusRenderer);
REGISTER_COMPONENT(SFPlayerAgent);
REGISTER_COMPONENT(SFMagnetHandler);

namespace {

constexpr float kReviveInviSeconds = 3;

// The status manager and its events carry types as plain ints, so every StatusType passes through
// this cast on its way there.
int T(StatusType type) {
    return static_cast<int>(type);
}

}  // namespace

// ---- Stats ----

void PlayerStats::OnCreate() {
    // Found here and not in Start, where the subscriptions need it. With no row for level 1 the
    // shield record keeps its defaults.
    if (!sttManager) sttManager = Get<minigame::StatusManager>();
    if (const auto* row = ConfigManager::Instance()->ConfigUltimateShield().GetConfigByLevel(1)) _configShield = *row;
    Init();
}

// The icons over him follow his statuses; immunity first ends the slow and the poison.
void PlayerStats::Start() {
    if (!sttRenderer) sttRenderer = Get<PlayerStatusRenderer>();
    if (!sttManager) return;
    sttManager->OnStatusReceived.Subscribe(this, &PlayerStats::OnStatusReceived);
    sttManager->OnStatusExpired.Subscribe(this, [this](int type) {
        if (sttRenderer) sttRenderer->Hide(type);
    });
    sttManager->OnStatusRenewed.Subscribe(this, [this](int type) {
        if (sttRenderer) sttRenderer->Show(type);
    });
    sttManager->OnStatusAboutToExpire.Subscribe(this, [this](int type) {
        if (sttRenderer) sttRenderer->BlinkVFX(type);
    });
}

void PlayerStats::OnStatusReceived(int type) {
    if (type == T(StatusType::Immune)) sttManager->ClearOnly({T(StatusType::Slow), T(StatusType::Poison)});
    if (sttRenderer) sttRenderer->Show(type);
}

// Energy and stored shields are left alone: only health, speed and the shield's look go back to
// their starting values. The controller runs this again in its OnStart.
void PlayerStats::Init() {
    MaxHealth = CurrentHealth = 1;  // one hit is one too many, whatever the table says
    MoveSpeed = startSpeed;
    ActiveShieldLevel = 0;
}

// The order of events matters to listeners: a deadly hit raises OnOutOfHealth first, then
// OnHealthChange, and never OnTakeDamage. The controller answers the first with the Die state and
// the last with GetHit, so one hit asks for only one of them.
void PlayerStats::TakeDamage(int damage) {
    const Damage hit = stingfall::TakeDamage(CurrentHealth, damage);
    CurrentHealth = hit.health;
    if (hit.outOfHealth) OnOutOfHealth.Raise();
    OnHealthChange.Raise(CurrentHealth, MaxHealth);
    if (CurrentHealth >= 1) OnTakeDamage.Raise();
}

void PlayerStats::Heal(int added) {
    // Added up as int and capped before it is narrowed to 16 bits. With a maximum of 1, healing 1
    // from 0 gives 1, and healing 1 from 1 still gives 1.
    CurrentHealth = static_cast<std::int16_t>(std::min<int>(CurrentHealth + added, MaxHealth));
    OnHealthChange.Raise(CurrentHealth, MaxHealth);
}

// The smallest capacity in the shield record is the cap; for capacities 30, 20 and 40 it is 20. An
// empty list gives 0, since min must not be called on an empty range.
int PlayerStats::EnergyCap() const {
    const std::vector<int> capacities = _configShield.Capacities();
    return capacities.empty() ? 0 : std::ranges::min(capacities);
}

void PlayerStats::UpdateEnergy(int amount) {
    const EnergyChange change = _energy.Add(amount, EnergyCap());
    if (change.shieldAdded) OnShieldChange.Raise(_energy.shields);
    OnCollectEnergy.Raise(change.from, change.to);
    // Raised on every gain while a shield is stored, not only on the one that adds it, so
    // listeners must bear repeats.
    if (_energy.shields >= 1) OnShieldAvailable.Raise();
}

// A negative delta spends stored shields. Nothing clamps the sum, so the caller must not take more
// than are there.
void PlayerStats::UpdateShield(int delta) {
    _energy.shields += delta;
    OnShieldChange.Raise(_energy.shields);
}

void PlayerStats::HandleStatus(StatusType type, float seconds, bool announceExpiry) {
    auto status = std::make_unique<minigame::StatModifier>(T(type), seconds);
    status->DoNotifyExpired = !announceExpiry;
    sttManager->HandleNewStatus(std::move(status));
}

bool PlayerStats::IsStatusActive(StatusType type) const {
    return sttManager && sttManager->IsStatusActive(T(type));
}

void PlayerStats::AddStatusDuration(StatusType type, float seconds) {
    sttManager->AddDuration(T(type), seconds);
}

void PlayerStats::ClearAllStatuses() {
    sttManager->Clear();
}

// ---- Status icons ----

Node* PlayerStatusRenderer::IconOf(int type) const {
    switch (static_cast<StatusType>(type)) {
        case StatusType::Slow: return slowVFX.Get();
        case StatusType::Poison: return poisonVFX.Get();
        case StatusType::DoubleNectar: return doubleNectarVFX.Get();
        case StatusType::Magnet: return magnetVfx.Get();
        case StatusType::TimeSlow: return timeSlowVfx.Get();
        default: return nullptr;
    }
}

void PlayerStatusRenderer::Start() {
    for (const Ref<Node>& icon : {slowVFX, poisonVFX, doubleNectarVFX, magnetVfx, timeSlowVfx}) {
        if (icon) icon->SetActive(false);
    }
}

void PlayerStatusRenderer::Show(int type) {
    if (type == T(StatusType::Invi)) {
        // Hide stops a flicker still running and resets _meshShown, so the first tick always turns
        // him faint. After that alpha swaps between 0.15 and 1 every 0.07 seconds.
        Hide(type);
        _meshBlink = Repeat(0, 0.07f, [this] {
            _meshShown = !_meshShown;
            if (mesh) mesh->SetAlpha(_meshShown ? 1 : 0.15f);
        });
        return;
    }
    Node* icon = IconOf(type);
    if (!icon) return;
    // A status renewed in its last moments may still be blinking, so the blink is switched off
    // before the icon is shown steady.
    if (auto* blink = icon->Get<BlinkGameObject>()) blink->SetEnabled(false);
    icon->SetActive(true);
    CheckRenderVfx();
}

void PlayerStatusRenderer::Hide(int type) {
    if (type == T(StatusType::Invi)) {
        _meshBlink.Stop();
        _meshShown = true;
        if (mesh) mesh->SetAlpha(1);
        return;
    }
    Node* icon = IconOf(type);
    if (!icon) return;
    if (auto* blink = icon->Get<BlinkGameObject>()) blink->SetEnabled(false);
    icon->SetActive(false);
    CheckRenderVfx();
}

void PlayerStatusRenderer::BlinkVFX(int type) {
    Node* icon = IconOf(type);
    if (!icon || !icon->IsActiveSelf()) return;
    if (auto* blink = icon->Get<BlinkGameObject>()) blink->SetEnabled(true);
}

// Closes the row up after each change. The icons keep the fixed order of the list: with only
// poison and magnet active, poison gets IconX(0, 2) and magnet IconX(1, 2). Only x changes; each
// keeps its own height.
void PlayerStatusRenderer::CheckRenderVfx() {
    std::vector<Node*> shown;
    for (const Ref<Node>& icon : {slowVFX, poisonVFX, doubleNectarVFX, magnetVfx, timeSlowVfx}) {
        if (icon && icon->IsActiveSelf()) shown.push_back(icon.Get());
    }
    for (size_t k = 0; k < shown.size(); ++k) {
        const Vec2 at = shown[k]->LocalPosition();
        shown[k]->SetLocalPosition({IconX(static_cast<int>(k), static_cast<int>(shown.size())), at.y});
    }
}

// ---- Agent ----

void SFPlayerAgent::OnCreate() {
    if (!stats) stats = Get<PlayerStats>();
    // The camera target's height is read once and reused for good, so being thrown or dropped
    // moves the camera sideways only.
    if (camTarget) _camY = camTarget->Position().y;
    engine::MessageStream(minigame::kOnGameStateChange).Subscribe(this, [this](const engine::Signal& signal) {
        if (signal.Holds<SFState>()) _gameState = signal.As<SFState>();
    });
    ToggleShield(false);
    if (shieldL4Vfx) shieldL4Vfx->SetActive(false);
}

void SFPlayerAgent::Start() {
    // Entering Idle puts him on the spawn target, so the target has to start where he stands.
    if (spawnTarget) spawnTarget->SetPosition(Position());
}

SFPlayerController* SFPlayerAgent::Controller() const {
    return Get<SFPlayerController>();
}

void SFPlayerAgent::TakeDamage(int damage) {
    // Only Invi is tested here; the controller handles Invincible by changing his layer.
    if (stats->IsStatusActive(StatusType::Invi)) return;
    stats->TakeDamage(damage);
}

void SFPlayerAgent::Accept(SFCollectible& collectible) {
    collectible.Visit(*stats);
}

// The shielded look is a second set of clips with a suffix: Move with ActiveShieldLevel 1 gives
// "Move_Shield". A state outside the switch, such as Appear, is logged and gives an empty name,
// which ReplayAnimation skips.
std::string SFPlayerAgent::GetAnimation(StateType type) const {
    const bool shielded = stats->ActiveShieldLevel >= 1;
    const char* name = nullptr;
    switch (type) {
        case StateType::Idle: name = "Idle"; break;
        case StateType::Move: name = "Move"; break;
        case StateType::GetHit: name = "GetHit"; break;
        case StateType::Die: name = "Die"; break;
        default: base::LogError("Could not found animation for State {}", base::EnumName(type)); return "";
    }
    return shielded ? std::string(name) + "_Shield" : std::string(name);
}

void SFPlayerAgent::OnInput(float h) {
    auto* ui = minigame::UIManager::Instance();
    const bool pages = ui && ui->IsShown("PanelTutorial");
    // Outside Running, or while the tutorial panel is shown, input counts as 0, which also sends
    // PlayerMove back to Idle.
    HorizontalInput = _gameState == SFState::Running && !pages ? h : 0;
}

void SFPlayerAgent::UpdateCamTargetXPosition(float x) {
    if (camTarget) camTarget->SetPosition({x, _camY});
}

void SFPlayerAgent::ToggleShield(bool shown) {
    if (shield) shield->SetActive(shown);
}

// The spawn target must move with him, or the next entry into Idle would take him back to the old
// spot.
void SFPlayerAgent::PlaceAt(Vec2 position) {
    GetNode()->SetPosition(position);
    if (spawnTarget) spawnTarget->SetPosition(position);
    if (body) body->SetVelocity({0, 0});
    UpdateCamTargetXPosition(position.x);
}

void SFPlayerAgent::DropToPrepare() {
    if (auto* controller = Controller()) controller->EnterDrop();
}

void SFPlayerAgent::EndRevive() {
    stats->HandleStatus(StatusType::Invi, kReviveInviSeconds, false);
    // Set after the status, because the controller answers Invi by moving him to the "Predator"
    // layer.
    GetNode()->SetLayer(LayerOf("SFPlayer"));
}

float SFPlayerAgent::Facing() const {
    return anim && anim->GetNode()->Scale().x < 0 ? -1.0f : 1.0f;
}

void SFPlayerAgent::SetFacing(float scaleX) {
    if (!anim) return;
    const Vec2 scale = anim->GetNode()->Scale();
    // The absolute value keeps his size and drops the old sign: a scale of -0.8 with scaleX 1
    // becomes 0.8, and with scaleX -1 stays -0.8.
    anim->GetNode()->SetScale({std::abs(scale.x) * (scaleX < 0 ? -1.0f : 1.0f), scale.y});
}

// The status icons and the shield follow him.
void SFPlayerAgent::LateUpdate() {
    const Vec2 at = Position();
    if (statusVisuals) statusVisuals->SetPosition(at + kVfxOffset);
    if (shield && shield->IsActiveSelf()) shield->SetPosition(at + kShieldOffset);
}

void SFPlayerAgent::OnCollisionEnter2D(const engine::Collision2D& collision) {
    Node* other = collision.collider->GetNode();
    if (!OnLayer(*other, "SFCollectible")) return;
    // The collider may sit on a child of the pickup, so the component is looked for upwards from
    // it.
    if (auto* collectible = FindUp<SFCollectible>(other)) Accept(*collectible);
}

// ---- Magnet ----

void SFMagnetHandler::OnEnable() {
    _count = 0;
}

void SFMagnetHandler::Update() {
    const float dt = engine::DeltaTime();
    // The search of the arena runs ten times a second, while the pull below runs every frame on
    // the last list found.
    if ((_count += dt) >= 0.1f) {
        _count = 0;
        _collectibles.clear();
        // The screen's size in pixels taken as world units: every pickup in the arena.
        static const engine::LayerMask kCollectibles = engine::LayerMask::Of({"SFCollectible"});
        for (engine::Collider2D* collider :
             engine::OverlapBoxAll2D({0, 0}, engine::Screen::PixelSize(), 0, kCollectibles)) {
            _collectibles.push_back(collider);
        }
    }
    if (!player) return;
    const Vec2 target = player->Position() + Vec2{0, 0.6f};
    for (const Ref<engine::Collider2D>& collider : _collectibles) {
        // The list can be up to a tenth of a second old, so a pickup may have been collected or
        // switched off since.
        if (!collider || !collider->GetNode()->IsActive()) continue;
        Node* moved = collider->AttachedBody() ? collider->AttachedBody()->GetNode() : collider->GetNode();
        const Vec2 at = moved->Position();
        const Vec2 to = target - at;
        const float step = 20 * dt;
        // A pickup within one step lands exactly on the target, which prevents overshooting and
        // also a division by zero at distance 0. At dt 0.02 the step is 0.4, so one 3 units away
        // arrives in its eighth frame.
        const float distance = glm::length(to);
        moved->SetPosition(distance <= step ? target : at + to / distance * step);
    }
}

}  // namespace game::stingfall
