// Whether, and how often, the main menu invites the player to share the game.
#pragma once

#include <fmt/format.h>
#include "base/global.h"
#include "engine/assets/content.h"

namespace game {

struct ReferralFtueConfig {
    int NudgeIntervalDays = 3;  // of elapsed time; 0 or less for never again
    bool Enabled = true;
    FIELDS(NudgeIntervalDays, Enabled);

    std::string ToString() const {
        return fmt::format("ReferralFtueConfig(enabled {}, nudge every {}d)", Enabled, NudgeIntervalDays);
    }
};

class ReferralFtueConfigLoader {
public:
    // Empty while the file is missing, and for good once it was found damaged (the error is logged once).
    static const std::optional<ReferralFtueConfig>& Load() {
        Cache& cache = base::Global<Cache>();
        cache.loaded = true;
        if (!cache.config && !cache.damaged && engine::FindContent("Configs", kName)) {
            cache.config = engine::LoadOptionalContent<ReferralFtueConfig>("Configs", kName);
            cache.damaged = !cache.config;
        }
        return cache.config;
    }
    static bool Loaded() { return base::Global<Cache>().loaded; }
    static void ClearCache() { base::Global<Cache>() = {}; }
    static int NudgeIntervalDays() { return Load().value_or(ReferralFtueConfig()).NudgeIntervalDays; }
    static bool Enabled() { return Load().value_or(ReferralFtueConfig()).Enabled; }

private:
    static constexpr char kName[] = "ReferralFtueConfig";

    struct Cache {
        bool loaded = false;
        bool damaged = false;
        std::optional<ReferralFtueConfig> config;
    };
};

}  // namespace game
