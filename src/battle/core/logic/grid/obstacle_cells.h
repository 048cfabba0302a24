// Nests hold a cell until the one tower that eats their kind is dropped on them.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/named_enum.h"
#include "battle/core/logic/grid/grid_rules.h"

namespace game {

// The cells that the nests took, in the order of the nests.
class ObstacleCellRegistry {
public:
    void Add(int x, int y) { _cells.push_back({x, y}); }
    std::optional<GridCell> RemoveAt(int index);
    void Clear() { _cells.clear(); }
    int Count() const { return std::ssize(_cells); }

private:
    std::vector<GridCell> _cells;
};

struct ObstacleConsumeCandidate {
    bool IsTargetHive = false;
};

NAMED_ENUM(ObstacleConsumeAction, ConsumeTargetHive, NoValidTarget);

struct ObstacleConsumeResolver {
    static ObstacleConsumeAction Resolve(std::span<const ObstacleConsumeCandidate> candidates);
};

// The real seconds until an eaten nest dies.
struct ObstacleConsumeTiming {
    static constexpr float DefaultFallbackSeconds = 3;

    static float ResolveDeathDelaySeconds(float consumingTimeSeconds, float gameSpeed) {
        return Sanitize(consumingTimeSeconds) / SanitizeGameSpeed(gameSpeed);
    }
    static float ResolveFallbackDeathDelaySeconds(float gameSpeed, float fallbackSeconds = DefaultFallbackSeconds) {
        return ResolveDeathDelaySeconds(fallbackSeconds, gameSpeed);
    }
    static float Sanitize(float seconds);
    static float SanitizeGameSpeed(float gameSpeed) { return gameSpeed > 0 ? gameSpeed : 1; }
};

}  // namespace game
