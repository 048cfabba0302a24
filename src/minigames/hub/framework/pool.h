// A mini-game's pool of objects, keyed by template name: a spawn takes the first inactive copy, or makes one more
// (the list grows without a limit); an object goes back by being deactivated. Cyclopuff fills its lists at the first
// frame; Stingfall (`gradualFill`) waits 0.2 s and then makes one copy a frame, far from the play area.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "minigames/hub/framework/global_service.h"

namespace game::minigame {

class Pool final : public BaseService {
public:
    std::vector<std::string> prefabs;  // template names
    int initNum = 0;                   // copies made of each at the start
    bool gradualFill = false;
    FIELDS(prefabs, initNum, gradualFill);

    Node* Spawn(std::string_view prefabName, Vec2 position, float degrees = 0);
    // Makes a missing copy on a later frame, then calls back with the placed object, or with none.
    void SpawnAsync(std::string_view prefabName, Vec2 position, float degrees, std::function<void(Node*)> onDone);
    void Despawn(Node& object, Action onDespawn = {});
    void DespawnAll();
    const std::string* GetPrefab(std::string_view prefabName) const;  // none for a name it does not pool

    void Start() override;

private:
    std::vector<Ref<Node>>* ListOf(std::string_view prefabName);
    Node* Make(const std::string& prefab, Vec2 position, float degrees);
    static void Place(Node& object, Vec2 position, float degrees);
    engine::Routine FillGradually();

    std::map<std::string, std::vector<Ref<Node>>, std::less<>> _lists;
};

// Sends its object back to the pool once it has been active for `liveTime` seconds of game time.
class AutoReturnToPool final : public engine::Component {
public:
    float liveTime = 1;
    FIELDS(liveTime);

    void OnEnable() override { _count = 0; }
    void Update() override;

private:
    float _count = 0;
};

}  // namespace game::minigame
