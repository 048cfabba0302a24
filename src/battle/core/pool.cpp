/*
 * Hands out copies of named templates and takes them back for reuse. Each template in use has a
 * shelf that lists its copies, both out and free. Effects, shots and pick-ups go through HandOut,
 * which places a copy and switches it on; bodies go through TakeBody, which leaves them off. Both
 * take the first inactive copy or make a new one, so a shelf has no upper limit. Giving back ends
 * in Shelve, which also cancels a timed return.
 */
#include "battle/core/pool.h"

#include "base/log.h"
#include "base/random.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/enemies/projectiles/enemy_projectile_controller.h"
#include "battle/towers/tower_controller.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"
#include "ui/graphics/graphics_manager.h"

namespace game {

REGISTER_COMPONENT(BrekPool);

// By name a copy is sized by `scale` alone; as the template itself (an effect, or with its own turn) by the template's
// own size times it.
Node* BrekPool::Spawn(std::string_view name, Vec2 position, float rotation, float scale) {
    Node* copy = HandOut(name, position, rotation, scale);
    // HandOut has already switched the copy on at the template's size times `scale`. With a
    // template of size 2 and a scale of 0.5 the copy wakes at 1 and is then set to 0.5.
    if (copy) copy->SetScale(Vec2(scale));
    return copy;
}

Node* BrekPool::Spawn(PrefabName name, Vec2 position, float rotation, float scale) {
    return Spawn(base::EnumName(name), position, rotation, scale);
}

Node* BrekPool::SpawnAsChild(std::string_view name, Vec2 position, float rotation, Node* parent, float scale) {
    Node* copy = Spawn(name, position, rotation);
    if (!copy) return nullptr;
    if (parent) copy->SetParent(parent);
    // Set after the parent, so that the change of parent cannot alter the size asked for.
    copy->SetScale(Vec2(scale));
    return copy;
}

Node* BrekPool::SpawnAsChild(PrefabName name, Vec2 position, float rotation, Node* parent, float scale) {
    return SpawnAsChild(base::EnumName(name), position, rotation, parent, scale);
}

Node* BrekPool::SpawnWithPrefabRotation(std::string_view name, Vec2 position, float scale) {
    return HandOut(name, position, std::nullopt, scale);
}

// Callers must expect null here even for a template that exists.
Node* BrekPool::SpawnVFX(std::string_view name, Vec2 position, float rotation, float scale) {
    return BrekGraphicsManager::AllowsCosmeticVfx() ? HandOut(name, position, rotation, scale) : nullptr;
}

Node* BrekPool::SpawnVFXWithLifetime(std::string_view name, Vec2 position, float rotation, float lifetime,
                                     float scale) {
    Node* copy = SpawnVFX(name, position, rotation, scale);
    // A null copy is ignored. With a lifetime of zero or less the copy is already switched off
    // when it is returned.
    ScheduleTimedDespawn(copy, lifetime);
    return copy;
}

Node* BrekPool::SpawnVFXWithID(int id, Vec2 position, float rotation, float scale) {
    if (id == -1) return nullptr;
    const auto effect = _effectsById.find(id);
    // Goes through Spawn, so the graphics quality is not asked and the size is `scale` alone.
    if (effect != _effectsById.end()) return Spawn(effect->second, position, rotation, scale);
    base::LogError("Can not find gameObject with id {} in dictionary", id);
    return nullptr;
}

BrekEnemyProjectileController* BrekPool::SpawnEnemyProjectile(std::string_view name, Vec2 position, float rotation,
                                                              float scale) {
    Node* shot = Spawn(name, position, rotation, scale);
    return shot ? shot->Get<BrekEnemyProjectileController>() : nullptr;
}

BrekEnemyProjectileController* BrekPool::SpawnEnemyProjectile(EnemyProjectile name, Vec2 position, float rotation,
                                                              float scale) {
    return SpawnEnemyProjectile(base::EnumName(name), position, rotation, scale);
}

Node* BrekPool::SpawnTowerProjectile(TowerProjectile name, Vec2 position, float rotation, float scale) {
    return Spawn(base::EnumName(name), position, rotation, scale);
}

// The body counts as free until the caller switches it on: a second call before that gets the same
// body again.
BrekEnemyController* BrekPool::SpawnEnemy(Node* parent, Vec2 position, float rotation) {
    Node* body = TakeBody(_enemyTemplate, parent, position, rotation);
    return body ? body->Get<BrekEnemyController>() : nullptr;
}

BrekTowerController* BrekPool::SpawnTower(Node* parent, Vec2 position, float rotation) {
    Node* body = TakeBody(_towerTemplate, parent, position, rotation);
    if (!body) return nullptr;
    body->SetActive(true);
    return body->Get<BrekTowerController>();
}

void BrekPool::PrewarmEnemyPool() {
    if (!engine::HasTemplate(_enemyTemplate)) return;
    // Copies that are out count too, so a repeated call makes just the shortfall: with 4 of 10
    // present, 6 more.
    Shelf& shelf = *ShelfOf(_enemyTemplate);
    while (std::ssize(shelf.copies) < _initNum) CreateCopy(_enemyTemplate, shelf);
}

Node* BrekPool::GetRandomPollen() {
    // Looked up without ShelfOf, which would create an empty shelf.
    const auto shelf = _shelves.find(base::EnumName(PrefabName::PollenPrefab));
    if (shelf == _shelves.end()) return nullptr;
    std::vector<Node*> lying;
    for (const Ref<Node>& pollen : shelf->second.copies) {
        if (pollen && pollen->IsActive()) lying.push_back(pollen.Get());
    }
    return lying.empty() ? nullptr : base::Random().Pick(lying);
}

void BrekPool::Despawn(Node* copy, const Action& onDespawn) {
    if (copy) Shelve(*copy, true, onDespawn);
}

void BrekPool::DespawnEnemy(BrekEnemyController* enemy, const Action& onDespawn) {
    if (enemy) Shelve(*enemy->GetNode(), false, onDespawn);
}

void BrekPool::DespawnTower(BrekTowerController* tower, const Action& onDespawn) {
    if (tower) Shelve(*tower->GetNode(), false, onDespawn);
}

void BrekPool::ScheduleTimedDespawn(Node* copy, float lifetime) {
    if (!copy) return;
    if (lifetime <= 0) return Despawn(copy);
    // A new lifetime replaces the old one: 5 seconds followed at once by 2 returns the copy after
    // 2. The timer holds a Ref, so for a copy destroyed meanwhile Despawn gets null and does
    // nothing.
    CancelTimedDespawn(copy);
    _timedReturns[copy->Id()] = After(lifetime, [this, copy = Ref(copy)] { Despawn(copy.Get()); }, engine::Clock::Game);
}

void BrekPool::CancelTimedDespawn(Node* copy) {
    if (!copy) return;
    // Without a timer for this copy, extract gives an empty handle and nothing happens.
    if (const auto timer = _timedReturns.extract(copy->Id())) timer.mapped().Stop();
}

BrekPool::Shelf* BrekPool::ShelfOf(std::string_view name) {
    // The pointer stays good while other shelves are added, since std::map does not move its
    // elements.
    if (const auto shelf = _shelves.find(name); shelf != _shelves.end()) return &shelf->second;
    // An empty name fails quietly; an unknown one is logged.
    if (name.empty()) return nullptr;
    if (engine::HasTemplate(name)) return &_shelves[std::string(name)];
    base::LogError("Can not find {} in dictionary", name);
    return nullptr;
}

// A body wakes once, so that it is ready for its data; anything else first wakes where it is wanted.
Node* BrekPool::CreateCopy(std::string_view name, Shelf& shelf) {
    const bool isBody = name == _enemyTemplate || name == _towerTemplate;
    Node* copy = engine::Instantiate(name, GetNode(), [&](Node& dormant) {
        // Noted from the fresh copy, because those already handed out have been resized and
        // turned.
        shelf.scale = dormant.Scale();
        shelf.rotation = dormant.Rotation();
        if (!isBody) dormant.SetActive(false);
    });
    copy->SetActive(false);
    shelf.copies.emplace_back(copy);
    return copy;
}

Node* BrekPool::FreeCopy(std::string_view name, Shelf& shelf) {
    // Must come first: the search below dereferences each ref that is left.
    std::erase_if(shelf.copies, [](const Ref<Node>& copy) { return !copy || copy->IsBeingDestroyed(); });
    // IsActiveSelf and not IsActive, because a copy under a switched-off parent is still in use.
    const auto free = std::ranges::find_if(shelf.copies, [](const Ref<Node>& copy) { return !copy->IsActiveSelf(); });
    if (free == shelf.copies.end()) return CreateCopy(name, shelf);
    // A copy that switched itself off may have a timed return running, which would take it away
    // from its next user.
    CancelTimedDespawn(free->Get());
    return free->Get();
}

Node* BrekPool::HandOut(std::string_view name, Vec2 position, std::optional<float> rotation, float scale) {
    Shelf* shelf = ShelfOf(name);
    if (!shelf) return nullptr;
    Node* copy = FreeCopy(name, *shelf);
    // One that switched itself off is still under the unit it last clung to.
    if (copy->Parent() != GetNode()) copy->SetParent(GetNode(), false);
    // Pose and size are set while the copy is still off, so that it wakes in its place.
    copy->SetPosition(position);
    copy->SetWorldRotation(rotation.value_or(shelf->rotation));
    copy->SetScale(shelf->scale * scale);
    copy->SetActive(true);
    return copy;
}

Node* BrekPool::TakeBody(std::string_view name, Node* parent, Vec2 position, float rotation) {
    Shelf* shelf = ShelfOf(name);
    if (!shelf) return nullptr;
    Node* body = FreeCopy(name, *shelf);
    // Unlike HandOut, this leaves the body's scale as its last user set it.
    body->SetParent(parent ? parent : GetNode(), false);
    body->SetPosition(position);
    body->SetWorldRotation(rotation);
    return body;
}

void BrekPool::Shelve(Node& copy, bool keepWorldPose, const Action& onDespawn) {
    CancelTimedDespawn(&copy);
    copy.SetActive(false);
    copy.SetParent(GetNode(), keepWorldPose);
    // By now the copy counts as free, so a spawn made in the callback may get this same one.
    if (onDespawn) onDespawn();
}

}  // namespace game
