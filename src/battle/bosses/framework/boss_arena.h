// The garden as bosses and their side objects use it: finding and hurting towers, placing things, calling up pests.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Collider;
class Drawable;
}  // namespace engine

namespace game {

class BrekTowerController;
struct BrekEnemy;

// A tower to be hit later. It is gone once it has died or been removed, even if its pooled body stands again.
class KnownTower {
public:
    KnownTower() = default;
    KnownTower(BrekTowerController* tower);

    BrekTowerController* Get() const;
    explicit operator bool() const { return Get() != nullptr; }

private:
    Ref<BrekTowerController> _tower;
    int _spawnGeneration = 0;
};

namespace arena {

inline constexpr int kLanes = 5;
inline constexpr float kHomeX = 8;    // the column in which a boss stands
inline constexpr float kPortalX = 7;  // and that of its portals

// The time that a walk or a timer counted in frames gains in this one: the same at either game speed, none in a pause.
float FrameStride();
bool CoinFlip();
std::vector<int> ShuffledLanes();

// ---- Towers ----
bool HasTowers();
std::vector<BrekTowerController*> Towers();                   // but those that are dying
BrekTowerController* RandomTower();                           // null when there is none
BrekTowerController* TowerOf(const engine::Collider& other);  // null for anything else
void Strike(BrekTowerController& tower, float damage);
void StrikeAround(Vec2 center, float radius, float damage);

// ---- Things ----
Node* Place(std::string_view templateName, Vec2 position, Node* parent = nullptr);
void ShowEffect(std::string_view templateName, Vec2 position, float seconds);  // pooled; an empty name shows nothing
void DestroyAfter(engine::Component& object, float gameSeconds);
void SortIntoLane(engine::Drawable& figure, float y);  // off the lanes it keeps its layer
void PlaySound(std::string_view clip);
void Vibrate();

// ---- Pests. Null when there is no such pest or no such lane. ----
std::shared_ptr<BrekEnemy> PestByCode(std::string_view code);
Node* Summon(const std::shared_ptr<BrekEnemy>& pest, Vec2 position);
Node* SummonGrowing(const std::shared_ptr<BrekEnemy>& pest, Vec2 position);  // it swells out of nothing

}  // namespace arena
}  // namespace game
