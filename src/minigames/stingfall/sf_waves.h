// The wave spawner: it runs the current composite of the authored chain (content/Configs/StingfallWaves.json) every
// frame while the game is Running and hands over to the next one when its time is out. Each pattern keeps its own
// timer; a pattern named by two composites shares one. Everything is taken from the pool by template name.
#pragma once

#include <map>
#include <memory>

#include "minigames/hub/framework/global_service.h"
#include "minigames/stingfall/logic/waves.h"
#include "minigames/stingfall/sf_types.h"

namespace game::stingfall {

class WaveSpawner final : public minigame::BaseService {
public:
    std::string table = "StingfallWaves";
    FIELDS(table);

    bool UseOverrideSpeed() const;
    float GetCurrentOverrideNormalDropSpeed() const;
    float GetCurrentOverrideFatDropSpeed() const;
    void InitWave();
    const CompositeData* CurrentComposite() const;

    void Start() override;
    void Update() override;

private:
    struct Run {
        FiringTimer timer;
        float currentInterval = 0;
        std::string consistent;
    };

    void OnSet(const std::string& name);
    void OnPerform(const std::string& name, bool forced = false);
    void Fire(const PatternData& pattern);
    void SpawnChain(std::vector<Point> points, size_t index, std::vector<SpawnObject> entries);
    std::string Draw(const std::vector<SpawnObject>& entries) const;

    WaveTable _table;
    std::unique_ptr<WaveChain> _chain;
    std::map<std::string, Run> _runs;
    SFState _gameState = SFState::None;
};

// It watches Bumble's health and spawns nothing: health packs come from the waves.
class HealthPackSpawner final : public minigame::BaseService {
public:
    void Start() override;
    bool IsActive() const { return _isActive; }

private:
    bool _isActive = false;
};

}  // namespace game::stingfall
