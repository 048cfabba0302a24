// Where beetles and pickups come into Cyclopuff's field: the run's pattern chain (Configs/CyclopuffPatterns) at the
// fixed spawn points, only while the game is Running, with the list of what it has spawned and not taken back.
#pragma once

#include <memory>
#include <vector>

#include "minigames/cyclopuff/logic/patterns.h"
#include "minigames/hub/framework/global_service.h"

namespace game::cyclopuff {

class PatternSpawner final : public minigame::BaseService {
public:
    std::vector<Ref<Node>> spawnPositions;
    FIELDS(spawnPositions);

    static PatternSpawner* Instance();

    Node* Spawn(const std::string& spawnGO, const Node& spawnPos);
    void Despawn(Node& spawned);
    const std::vector<Ref<Node>>& SpawnedObjects() const { return _spawnedObjects; }
    const PatternRunner* Runner() const { return _runner.get(); }

    void Start() override;
    void Update() override;

private:
    std::unique_ptr<PatternRunner> _runner;
    std::vector<Ref<Node>> _spawnedObjects;
};

}  // namespace game::cyclopuff
