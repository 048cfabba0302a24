// Where a battle's short-lived things come from: bodies, shots, effects and pick-ups. A copy is out while its node is
// active and free while it is not, so giving one back is only switching it off.
//
// Anything is found by the name of its template: to pool something new, add the template. Positions are the world's,
// rotations are degrees, and `scale` multiplies the template's own. A spawn gives null when there is no such template.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "battle/core/prefab_name.h"
#include "core/singleton.h"

namespace game {

class BrekEnemyController;
class BrekEnemyProjectileController;
class BrekTowerController;

class BrekPool : public RunLongManager<BrekPool> {
public:
    FIELDS(_initNum, _enemyTemplate, _towerTemplate, _effectsById);

    void OnCreate() override { RegisterInScene(); }
    void Start() override { PrewarmEnemyPool(); }

    Node* Spawn(std::string_view name, Vec2 position, float rotation = 0, float scale = 1);
    Node* Spawn(PrefabName name, Vec2 position, float rotation = 0, float scale = 1);
    Node* SpawnAsChild(std::string_view name, Vec2 position, float rotation, Node* parent, float scale = 1);
    Node* SpawnAsChild(PrefabName name, Vec2 position, float rotation, Node* parent, float scale = 1);
    Node* SpawnWithPrefabRotation(std::string_view name, Vec2 position, float scale = 1);

    // ---- Effects. The first two give nothing when the graphics quality has no room for decoration. ----
    Node* SpawnVFX(std::string_view name, Vec2 position, float rotation = 0, float scale = 1);
    Node* SpawnVFXWithLifetime(std::string_view name, Vec2 position, float rotation, float lifetime, float scale = 1);
    Node* SpawnVFXWithID(int id, Vec2 position, float rotation = 0, float scale = 1);  // -1 is none

    // ---- Shots ----
    BrekEnemyProjectileController* SpawnEnemyProjectile(std::string_view name, Vec2 position, float rotation = 0,
                                                        float scale = 1);
    BrekEnemyProjectileController* SpawnEnemyProjectile(EnemyProjectile name, Vec2 position, float rotation = 0,
                                                        float scale = 1);
    Node* SpawnTowerProjectile(TowerProjectile name, Vec2 position, float rotation = 0, float scale = 1);

    // ---- Bodies. Without a parent they stay under the pool. ----
    BrekEnemyController* SpawnEnemy(Node* parent, Vec2 position, float rotation = 0);  // inactive, awaiting its data
    BrekTowerController* SpawnTower(Node* parent, Vec2 position, float rotation = 0);
    const std::string& EnemyTemplate() const { return _enemyTemplate; }
    const std::string& TowerTemplate() const { return _towerTemplate; }
    void PrewarmEnemyPool();

    Node* GetRandomPollen();  // of those on the map

    // ---- Giving back ----
    void Despawn(Node* copy, const Action& onDespawn = {});
    void DespawnEnemy(BrekEnemyController* enemy, const Action& onDespawn = {});
    void DespawnTower(BrekTowerController* tower, const Action& onDespawn = {});
    void ScheduleTimedDespawn(Node* copy, float lifetime);  // game seconds
    void CancelTimedDespawn(Node* copy);

private:
    struct Shelf {
        std::vector<Ref<Node>> copies;
        Vec2 scale{1, 1};  // the template's
        float rotation = 0;
    };

    Shelf* ShelfOf(std::string_view name);
    Node* CreateCopy(std::string_view name, Shelf& shelf);
    Node* FreeCopy(std::string_view name, Shelf& shelf);
    Node* HandOut(std::string_view name, Vec2 position, std::optional<float> rotation, float scale);
    Node* TakeBody(std::string_view name, Node* parent, Vec2 position, float rotation);
    void Shelve(Node& copy, bool keepWorldPose, const Action& onDespawn);

    int _initNum = 10;  // pests' bodies made ahead
    std::string _enemyTemplate = "Enemy";
    std::string _towerTemplate = "Tower";
    std::map<int, std::string> _effectsById;  // the effects that a tower's data may choose

    std::map<std::string, Shelf, std::less<>> _shelves;
    std::map<std::uint64_t, engine::Job> _timedReturns;  // by node id
};

}  // namespace game
