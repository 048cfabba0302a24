/*
 * Finds catalog entries by item code and holds the one shared configuration, which is loaded at
 * first use.
 */
#include "referral/referral_center_config.h"

#include "base/global.h"
#include "base/strings.h"
#include "engine/assets/content.h"

namespace game {

const ReferralRewardCatalogEntry* ReferralCenterConfig::TryGetCatalogEntry(std::string_view itemCode) const {
    // A blank code matches nothing; otherwise case and outer spaces are ignored and the first
    // match wins. The pointer is into RewardCatalog.
    if (base::IsBlank(itemCode)) return nullptr;
    for (const ReferralRewardCatalogEntry& entry : RewardCatalog) {
        if (!entry.ItemCode.empty() && base::EqualsIgnoreCase(base::Trim(entry.ItemCode), base::Trim(itemCode)))
            return &entry;
    }
    return nullptr;
}

const ReferralCenterConfig* ReferralCenterConfig::Shared() {
    struct Cache {
        bool loaded = false;
        std::optional<ReferralCenterConfig> config;
    };
    Cache& cache = base::Global<Cache>();
    if (!cache.loaded) {
        // Set before loading, so a missing file is not looked for again at each call.
        cache.loaded = true;
        cache.config = engine::LoadOptionalContent<ReferralCenterConfig>("Configs", "ReferralCenterConfig");
    }
    return cache.config ? &*cache.config : nullptr;
}

}  // namespace game
