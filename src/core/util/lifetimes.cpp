// Components that decide how long things stay in memory.
#include <set>

#include "base/global.h"
#include "core/util/startup_timing.h"
#include "engine/assets/atlas.h"
#include "engine/rig/rig.h"
#include "engine/scene/register.h"

namespace game {

// Keeps its node across scenes; of several with one name, only the first.
class DontDestroyScript : public engine::Component {
public:
    void OnCreate() override {
        if (base::Global<Kept>().names.insert(GetNode()->Name()).second) return GetNode()->KeepAcrossScenes();
        GetNode()->SetActive(false);
        GetNode()->Destroy();
    }

private:
    struct Kept {
        std::set<std::string> names;
    };
};

// Once its scene has been drawn, lets go of the textures that only earlier scenes used.
class UnloadUnusedAssets : public engine::Component {
public:
    void OnCreate() override { _firstFrame = engine::Atlas::Instance().Frame(); }
    void Start() override { Run(Unload()); }

private:
    engine::Routine Unload() {
        co_await engine::NextFrame();
        const StartupTiming::Stopwatch stopwatch("unload");
        engine::Atlas::Instance().DropPagesUnusedSince(_firstFrame);
    }

    std::int64_t _firstFrame = 0;
};

// Takes a rig, which may be on another node, along when its own node is destroyed.
class FreeUpMemoryObject : public engine::Component {
public:
    FIELDS(_animator);

    void OnDestroy() override {
        if (!_animator) return;
        _animator->SetRig("");
        _animator->DestroyComponent();
    }

private:
    Ref<engine::Rig> _animator;
};

REGISTER_COMPONENT(DontDestroyScript);
REGISTER_COMPONENT(UnloadUnusedAssets);
REGISTER_COMPONENT(FreeUpMemoryObject);

}  // namespace game
