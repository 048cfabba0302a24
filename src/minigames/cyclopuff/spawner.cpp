/*
 * Runs the pattern chain that brings beetles and pickups into the field. Start loads the table,
 * hands the runner its hooks and starts it; Update moves it on while the game runs. The runner
 * asks for items through those hooks, and what Spawn creates is listed until Despawn takes it
 * back.
 */
#include "minigames/cyclopuff/spawner.h"

#include "engine/assets/content.h"
#include "engine/scene/register.h"
#include "engine/time/clock.h"
#include "minigames/cyclopuff/agents.h"
#include "minigames/cyclopuff/game.h"
#include "minigames/cyclopuff/player.h"

namespace game::cyclopuff {

REGISTER_COMPONENT(PatternSpawner);

PatternSpawner* PatternSpawner::Instance() {
    auto* services = minigame::GlobalService::Instance();
    return services ? services->GetService<PatternSpawner>() : nullptr;
}

// Damaged patterns are logged and spawn nothing: the run can still be left from its pause.
void PatternSpawner::Start() {
    try {
        if (auto table = engine::LoadOptionalContent<PatternTable>("Configs", "CyclopuffPatterns"))
            _runner = std::make_unique<PatternRunner>(std::move(*table), static_cast<int>(spawnPositions.size()),
                                                      base::Random());
    } catch (const std::invalid_argument& error) {
        base::LogError("Configs/CyclopuffPatterns: {}", error.what());
    }
    // Both a missing table and a damaged one end here without a runner, and Update then does
    // nothing.
    if (!_runner) return;
    // The point indexes the list unchecked; the runner was given its size for that reason.
    _runner->spawn = [this](const std::string& item, int point) { Spawn(item, *spawnPositions[point]); };
    _runner->bubbleFlies = [] { PlaySound(CPAudio::BubbleFlies); };
    _runner->beetlesSpawned = [this] {
        // Beetles are told by "June" in the node's name, so renaming their prefabs changes this
        // count.
        return static_cast<int>(std::ranges::count_if(_spawnedObjects, [](const Ref<Node>& spawned) {
            return spawned && spawned->Name().find("June") != std::string::npos;
        }));
    };
    _runner->playerBelowMax = [] {
        auto* game = Game();
        auto* player = game ? game->GetPlayerAgent() : nullptr;
        // With no player to ask, health counts as below the maximum.
        return !player || player->GetStats().CurrentHealth < player->GetStats().MaxHealth;
    };
    // Comes last, so the hooks are in place before the runner can call them.
    _runner->Start();
}

void PatternSpawner::Update() {
    auto* game = Game();
    if (_runner && game && game->IsRunning()) _runner->Update(engine::DeltaTime());
}

Node* PatternSpawner::Spawn(const std::string& spawnGO, const Node& spawnPos) {
    Node* spawned = SpawnFromPool(spawnGO, spawnPos.Position());
    if (spawned) _spawnedObjects.emplace_back(spawned);
    return spawned;
}

void PatternSpawner::Despawn(Node& spawned) {
    spawned.SetActive(false);
    // Entries whose node is already gone are cleared out in the same pass.
    std::erase_if(_spawnedObjects, [&spawned](const Ref<Node>& listed) { return !listed || listed.Get() == &spawned; });
}

}  // namespace game::cyclopuff
