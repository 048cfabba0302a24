/*
 * Gives the creatures their shared helpers: layers by name, contacts forwarded to callbacks,
 * facing and stepping, and access to the game, the pool and the sounds. Services are looked up on
 * each call and not kept, so a missing one shows up as null. The helpers built on them then do
 * nothing or return null or 0.
 */
#include "minigames/cyclopuff/agents.h"

#include <cmath>

#include "engine/audio/sounds.h"
#include "engine/scene/layers.h"
#include "engine/scene/register.h"
#include "minigames/cyclopuff/game.h"
#include "minigames/hub/framework/audio_manager.h"
#include "minigames/hub/framework/pool.h"

namespace game::cyclopuff {

REGISTER_COMPONENT(AgentCollider);

int Layers::Player() {
    return engine::LayerNamed("CPPlayer");
}
int Layers::Enemy() {
    return engine::LayerNamed("CPEnemy");
}
int Layers::Collectible() {
    return engine::LayerNamed("CPCollectible");
}
int Layers::Projectile() {
    return engine::LayerNamed("CPProjectile");
}
int Layers::Magnet() {
    return engine::LayerNamed("CPMagnet");
}
int Layers::Map() {
    return engine::LayerNamed("Map");
}

void AgentCollider::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (CollisionEnter) CollisionEnter(collision);
}
void AgentCollider::OnCollisionStay2D(const engine::Collision2D& collision) {
    if (CollisionStay) CollisionStay(collision);
}
void AgentCollider::OnTriggerEnter2D(engine::Collider2D& other) {
    if (TriggerEnter) TriggerEnter(other);
}
void AgentCollider::OnTriggerExit2D(engine::Collider2D& other) {
    if (TriggerExit) TriggerExit(other);
}
// The callbacks may capture their agent, so they are dropped along with the collider.
void AgentCollider::OnDestroy() {
    CollisionEnter = CollisionStay = nullptr;
    TriggerEnter = TriggerExit = nullptr;
}

// The absolute value makes repeated calls harmless: a scale of 1 or -1 becomes -1 for any positive
// input. Zero keeps the present facing.
void FaceHorizontal(Node& look, float horizontal) {
    const Vec2 scale = look.Scale();
    if (horizontal < 0) look.SetScale({std::abs(scale.x), scale.y});
    if (horizontal > 0) look.SetScale({-std::abs(scale.x), scale.y});
}

Vec2 DirectionFrom(Vec2 from, Vec2 to) {
    const Vec2 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    return length <= 0.00001f ? Vec2{} : d / length;
}

// From (0, 0) toward (3, 4) the length is 5, so a step of 1 gives (0.6, 0.8). A target within one
// step is returned exactly, which prevents overshooting and a division by zero.
Vec2 MoveTowards(Vec2 current, Vec2 target, float step) {
    const Vec2 d = target - current;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length <= step || length == 0) return target;
    return current + d / length * step;
}

CyclopuffGame* Game() {
    auto* services = minigame::GlobalService::Instance();
    return services ? services->GetService<CyclopuffGame>() : nullptr;
}

minigame::Pool* GamePool() {
    auto* services = minigame::GlobalService::Instance();
    return services ? services->GetService<minigame::Pool>() : nullptr;
}

void PlaySound(int sound) {
    if (auto* audio = minigame::AudioManager::Instance()) audio->PlaySound(sound);
}

float ClipSeconds(int sound) {
    auto* audio = minigame::AudioManager::Instance();
    const auto* entry = audio ? audio->GetSoundByName(sound) : nullptr;
    return entry && !entry->sound.empty() && engine::HasSound(entry->sound) ? engine::SoundSeconds(entry->sound) : 0;
}

Node* SpawnFromPool(std::string_view name, Vec2 position) {
    auto* pool = GamePool();
    return pool ? pool->Spawn(name, position, 0) : nullptr;
}

}  // namespace game::cyclopuff
