// Switches that the back end sends: feature flags with every sign-in, named global switches with the update check.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "base/fields.h"

namespace game {

// Holds two independent sets of switches in memory: a record with one field per feature, and a map
// from a switch's name to its state. Each setter replaces the whole value and merges nothing, so a
// switch left out of the new value does not keep its former state. Every field of the record
// starts as false, so a feature stays off until a value turns it on.
struct FeatureFlags {
    bool displayGamePlayTowerAttackIndex = false;  // tower damage numbers, and the frame-rate readout
    bool displayGamePlayEnemyAttackIndex = false;
    bool brekPushNotification = false;
    bool enableTestAccountMode = false;
    bool displayGamePlayBottomToolbar = false;
    bool giftCodeEnable = false;
    bool enableGameTutorial = false;
    bool autoShowAdsResultScreen = false;
    bool enableAdmodAdsPlugin = false;
    bool enableMetaAdsPlugin = false;
    bool enableLeaderboard = false;
    // The quoted names are the wire format and can't all be derived from the fields, as with
    // enableLeaderboard; a field may be renamed freely, its quoted name may not.
    FIELDS(base::As("display-gameplay-tower-attack-index", displayGamePlayTowerAttackIndex),
           base::As("display-gameplay-enemy-attack-index", displayGamePlayEnemyAttackIndex),
           base::As("brek-push-notification", brekPushNotification),
           base::As("enable-test-account-mode", enableTestAccountMode),
           base::As("display-gameplay-bottom-toolbar", displayGamePlayBottomToolbar),
           base::As("brek-giftcode-xxx-enable", giftCodeEnable), base::As("enable-game-tutorial", enableGameTutorial),
           base::As("auto-show-ads-result-screen", autoShowAdsResultScreen),
           base::As("enable-admod-ads-plugin", enableAdmodAdsPlugin),
           base::As("enable-meta-ads-plugin", enableMetaAdsPlugin),
           base::As("enable-ui-leaderboard", enableLeaderboard));
};

class BrekFeatureFlags {
public:
    void SetFeatureFlags(std::shared_ptr<FeatureFlags> flags) { _featureFlags = std::move(flags); }
    // Hands out the shared record itself, not a copy. Test it for null before use.
    std::shared_ptr<FeatureFlags> GetFeatureFlags() const { return _featureFlags; }

private:
    std::shared_ptr<FeatureFlags> _featureFlags;  // null until a sign-in
};

using GlobalStatus = std::map<std::string, bool>;

class BrekGlobalStatus {
public:
    void SetGlobalStatus(GlobalStatus status) { _globalStatus = std::move(status); }
    // This refers to the live map, so the next SetGlobalStatus changes what a kept reference
    // shows.
    const GlobalStatus& GetGlobalStatus() const { return _globalStatus; }

private:
    GlobalStatus _globalStatus;
};

}  // namespace game
