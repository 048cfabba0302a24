/*
 * Decides whether a tutorial set can be spared because the player has already done, or cannot
 * afford, what it teaches. ShouldSkip picks a helper by id, the helper gathers facts from the
 * player data and the tutorial track, and TutorialAutoSkipRules turns them into the answer. Reads
 * of those facts go through Read, which replaces a thrown error with a fallback. Data and User
 * throw when their object is absent, so they belong inside such a read.
 */
#include "tutorials/battle/tutorial_set_auto_skip_provider.h"

#include <functional>
#include <optional>

#include "base/log.h"
#include "core/player/data_manager.h"
#include "core/player/power_up_skill_tree_data.h"
#include "core/player/tower_data.h"
#include "core/player/user_data.h"
#include "core/tutorials/battle/tutorial_hosts.h"
#include "core/tutorials/battle/tutorial_v2_manager.h"
#include "core/tutorials/logic/tutorial_auto_skip_rules.h"
#include "core/tutorials/logic/tutorial_sets.h"
#include "core/tutorials/logic/tutorial_track_ledger.h"
#include "core/tutorials/tutorial_track.h"
#include "telemetry/analytics_manager.h"

namespace game {
namespace {

using namespace TutorialSetCatalog;

// Reporting may itself throw. That second failure ends in a log line, so Read still gets to return
// its fallback. The report is named by prefix and read, as in TutorialV2/AutoSkip/L2/Genes.
void LeaveBreadcrumb(std::string_view name, const std::exception& error) {
    try {
        if (auto* analytics = BrekAnalyticsManager::Instance()) {
            analytics->LogCustomCrashlytics(std::string(TutorialSetAutoSkipProvider::Breadcrumb) + std::string(name),
                                            error);
        }
    } catch (const std::exception& failure) {
        base::LogWarning("[TutorialV2] auto-skip breadcrumb {} failed: {}", name, failure.what());
    }
}

// Callers name T themselves because it cannot be deduced from a lambda passed as std::function.
// Only errors derived from std::exception are turned into the fallback.
template <class T>
T Read(std::string_view name, const std::function<T()>& source, T fallback) {
    try {
        return source();
    } catch (const std::exception& error) {
        LeaveBreadcrumb(name, error);
        return fallback;
    }
}

// Throws instead of returning null, so the lambdas below can chain calls without a test at each
// link.
BrekDataManager& Data() {
    BrekDataManager* data = BrekDataManager::Instance();
    if (!data) throw std::runtime_error("no player data");
    return *data;
}

BrekUserData& User() {
    const auto user = Data().GetUserData();
    if (!user) throw std::runtime_error("no user data");
    return *user;
}

// A failed read of genes or flower counts as having exactly the minimum, so that an unreadable
// purse does not look like an empty one. Without a popup the upgrade counts as possible, and
// nothing is asked.
bool L2Upgrade(const TutorialLoadoutHost* popup) {
    const bool upgraded =
        Read<bool>("L2/HasAnyUpgradedTower", [] { return Data().GetTowerData()->HasAnyUpgradedTower(); }, false);
    const int genes = Read<int>("L2/Genes", [] { return User().Genes(); }, TutorialAutoSkipRules::L2MinGenes);
    const int flower = Read<int>("L2/Flower", [] { return User().Flower(); }, TutorialAutoSkipRules::L2MinFlower);
    const bool canUpgrade =
        !popup || Read<bool>("L2/CanUpgradeLevel", [popup] { return popup->CanUpgradeLevel(); }, true);
    return TutorialAutoSkipRules::L2Upgrade(upgraded, genes, flower, canUpgrade);
}

bool L3Boost() {
    const bool boosted =
        Read<bool>("L3/HasAnyBoostedTower", [] { return Data().GetTowerData()->HasAnyBoostedTower(); }, false);
    // The key is written before the track is read, so that the read below can already see it. A
    // boost made outside the tutorial is thereby recorded too.
    if (boosted) TutorialTrack::Add(TutorialTrackKeys::L3Boost, TutorialTrackKeys::AutoSkip);
    const bool tracked =
        Read<bool>("L3/TrackBoostDone", [] { return TutorialTrack::Has(TutorialTrackKeys::L3Boost); }, false);
    const int nectar = Read<int>("L3/Nectar", [] { return User().Nectar(); }, TutorialAutoSkipRules::L3MinNectar);
    return TutorialAutoSkipRules::L3Boost(boosted, tracked, nectar);
}

bool L7SkillTree() {
    const bool upgraded = Read<bool>(
        "L7/HasAnyUpgradedPowerUpSkillTree",
        [] { return Data().GetPowerUpSkillTreeData()->HasAnyUpgradedPowerUpSkillTree(); }, false);
    struct Entry {
        int price = 0;
        int flower = 0;
    };
    // Price and purse are read together: if either fails there is no entry at all, and the rule is
    // never given a price with a made-up purse. The rule then gets false, 0 and 0.
    const std::optional<Entry> entry = Read<std::optional<Entry>>(
        "L7/SkillTreePrice",
        []() -> std::optional<Entry> {
            const auto tree = Data().GetPowerUpSkillTreeData()->GetSkillTreeInfoByCode(
                TutorialSetAutoSkipProvider::MedicineSkillTreeCode);
            // A missing tree or an empty defense list gives no entry. That differs from a first
            // node without a price, which gives an entry with price 0.
            if (!tree || tree->defense.empty()) return std::nullopt;
            const auto& price = tree->defense.front().priceUpgrade;
            return Entry{price ? price->flower : 0, User().Flower()};
        },
        std::nullopt);
    return TutorialAutoSkipRules::L7SkillTree(upgraded, entry.has_value(), entry ? entry->flower : 0,
                                              entry ? entry->price : 0);
}

// The lookup shared by the level 6 and 7 sets, where having used the power-up once is the only
// fact needed.
bool TrackHolds(std::string_view readName, std::string_view code) {
    return Read<bool>(readName, [code] { return TutorialTrack::Has(code); }, false);
}

}  // namespace

// Hands the rule over during static initialisation, so the manager can call it without depending
// on this code.
[[maybe_unused]] static const bool kRuleGiven = [] {
    TutorialV2Manager::SetAutoSkipRule(&TutorialSetAutoSkipProvider::ShouldSkip);
    return true;
}();

// Only the level 2 rule looks at popup, and it accepts null.
bool TutorialSetAutoSkipProvider::ShouldSkip(const std::string& autoSkipId, const TutorialLoadoutHost* popup) {
    if (autoSkipId == AutoSkipL2Upgrade) return L2Upgrade(popup);
    if (autoSkipId == AutoSkipL3Boost) return L3Boost();
    if (autoSkipId == AutoSkipL6MedicineUsed) {
        return TutorialAutoSkipRules::L6Main(TrackHolds("L6/UsedMedicine", TutorialTrackKeys::L6MedicineUsed));
    }
    if (autoSkipId == AutoSkipL7SkillTree) return L7SkillTree();
    if (autoSkipId == AutoSkipL7PoppingSeedUsed) {
        return TutorialAutoSkipRules::L7Gameplay(
            TrackHolds("L7/UsedPoppingSeed", TutorialTrackKeys::L7PoppingSeedUsed));
    }
    base::LogWarning("[TutorialV2] unknown auto-skip id '{}'; the set is not skipped", autoSkipId);
    return false;
}

}  // namespace game
