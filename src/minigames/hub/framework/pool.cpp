/*
 * Keeps a list of copies for each template name and reuses those whose own active flag is off.
 * `Start` builds the lists, at once or over several frames, and a name can be spawned only once
 * its list exists. Copies stay in their list while in use, so giving one back is just a
 * deactivation, by `Despawn`, `DespawnAll` or `AutoReturnToPool`.
 */
#include "minigames/hub/framework/pool.h"

#include "base/log.h"
#include "engine/scene/instantiate_async.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"
#include "engine/time/clock.h"

namespace game::minigame {

REGISTER_COMPONENT(Pool);
REGISTER_COMPONENT(AutoReturnToPool);

namespace {

// Where a gradually made copy stands for the frame in which it is active.
constexpr Vec2 kOutOfSight{500, 500};

}  // namespace

void Pool::Start() {
    if (gradualFill) {
        Run(FillGradually());
        return;
    }
    for (const std::string& prefab : prefabs) {
        // Makes the entry even when `initNum` is 0; `ListOf` accepts a name by its entry here, not
        // by `prefabs`.
        std::vector<Ref<Node>>& list = _lists[prefab] = {};
        for (int i = 0; i < initNum; ++i) {
            Node* object = Make(prefab, {}, 0);
            object->SetActive(false);
            list.push_back(object);
        }
    }
}

engine::Routine Pool::FillGradually() {
    // Until this wait is over no list exists, so a spawn logs an error and gets none.
    co_await engine::GameSeconds(0.2f);
    for (const std::string& prefab : prefabs) {
        _lists[prefab] = {};
        for (int i = 0; i < initNum; ++i) {
            Node* object = Make(prefab, kOutOfSight, 0);
            // Listed while still active, so a spawn during this frame passes over it.
            _lists[prefab].push_back(object);
            co_await engine::NextFrame();
            object->SetActive(false);
        }
        co_await engine::NextFrame();
    }
}

std::vector<Ref<Node>>* Pool::ListOf(std::string_view prefabName) {
    const auto found = _lists.find(prefabName);
    if (found != _lists.end()) return &found->second;
    base::LogError("Prefab [{}] does not present in pool", prefabName);
    return nullptr;
}

Node* Pool::Make(const std::string& prefab, Vec2 position, float degrees) {
    return engine::Instantiate(prefab, GetNode(), [&](Node& made) { Place(made, position, degrees); });
}

void Pool::Place(Node& object, Vec2 position, float degrees) {
    object.SetPosition(position);
    object.SetWorldRotation(degrees);
}

Node* Pool::Spawn(std::string_view prefabName, Vec2 position, float degrees) {
    if (prefabName.empty()) return nullptr;
    std::vector<Ref<Node>>* list = ListOf(prefabName);
    if (!list) return nullptr;
    // Copies destroyed elsewhere leave empty references; they go first because the loop below
    // dereferences each one.
    std::erase_if(*list, [](const Ref<Node>& object) { return !object; });
    for (const Ref<Node>& object : *list) {
        if (object->IsActiveSelf()) continue;
        // Placed before activation, so whatever runs on enabling sees the new position. With three
        // copies and the first two active, the third is taken; with all three active, a fourth is
        // made.
        Place(*object, position, degrees);
        object->SetActive(true);
        return object.Get();
    }
    Node* object = Make(std::string(prefabName), position, degrees);
    list->push_back(object);
    return object;
}

void Pool::SpawnAsync(std::string_view prefabName, Vec2 position, float degrees, std::function<void(Node*)> onDone) {
    // Holds `onDone` by reference, so it serves only the immediate answers; the routine below
    // takes the callback over by move.
    const auto done = [&onDone](Node* object) {
        if (onDone) onDone(object);
    };
    if (prefabName.empty()) return done(nullptr);
    std::vector<Ref<Node>>* list = ListOf(prefabName);
    if (!list) return done(nullptr);
    for (const Ref<Node>& object : *list) {
        if (!object || object->IsActiveSelf()) continue;
        Place(*object, position, degrees);
        object->SetActive(true);
        return done(object.Get());
    }
    // The name is copied because the caller's view may be gone by a later frame. The new copy is
    // not listed until it is done, so two calls that overlap each make their own.
    Run([this, name = std::string(prefabName), position, degrees, onDone = std::move(onDone)]() -> engine::Routine {
        auto operation = engine::InstantiateAsync(name, GetNode(), position, degrees);
        while (!operation->isDone) co_await engine::NextFrame();
        Node* object = operation->result.Get();
        if (object) {
            _lists[name].push_back(object);
            Place(*object, position, degrees);
            object->SetActive(true);
        }
        // Also called when no object could be made, with null, so the caller always hears of a
        // finished operation.
        if (onDone) onDone(object);
    });
}

void Pool::Despawn(Node& object, Action onDespawn) {
    object.SetActive(false);
    if (onDespawn) onDespawn();
}

void Pool::DespawnAll() {
    for (auto& [name, list] : _lists) {
        for (const Ref<Node>& object : list) {
            if (object) object->SetActive(false);
        }
    }
}

// The pointer leads into `prefabs` and holds only while that vector is unchanged.
const std::string* Pool::GetPrefab(std::string_view prefabName) const {
    const auto found = std::ranges::find(prefabs, prefabName);
    return found == prefabs.end() ? nullptr : &*found;
}

void AutoReturnToPool::Update() {
    _count += engine::DeltaTime();
    // Strictly more than `liveTime`: at 1 s and frames of 0.25 s the object goes on the fifth
    // update, not the fourth. `OnEnable` resets the count for its next use.
    if (_count > liveTime) GetNode()->SetActive(false);
}

}  // namespace game::minigame
