// Writes what the save holds into the player's state as the save is loaded: at sign-in, once the save has been
// replaced or credited, and to restore the state after a write that failed. Each section of the save is read by
// itself (offline/save/) and written here; what an economy action changes is written by EconomyApplier, which the
// load uses too where a section is an action's reply record (the power-ups, the pots, the wheel, the mini-games'
// plays).
#pragma once

#include <memory>
#include <string>

#include "backend/records/account_records.h"
#include "backend/records/gallery_records.h"
#include "core/player/enemy_data.h"
#include "core/player/user_property.h"

namespace game {

struct BrekLevelMapInfo;

// The profile as the save keeps it: the name, the avatar, and the code of the language chosen.
struct SavedProfile {
    UserInfo info;  // its user code is the account's, for a player whose state holds none yet
    std::string languageCode;
};

struct SavedProgress {
    int stage = 1;
    int level = 1;
};

namespace SaveApplier {

// A price table for levels and skills until the real one is there.
void ApplyBaselinePrices();
// The balances, the slots and the next energy's time, which the screens then hear.
void ApplyBalances(const UserProperty& stored);
void ApplyProfile(const SavedProfile& profile);
void ApplyProgress(const SavedProgress& progress);
void ApplyLevelMap(std::shared_ptr<BrekLevelMapInfo> map);
void ApplyEnemies(EnemyConfigList enemies);
// The day of the daily board's ladder that comes next.
void ApplyDailyRewardDay(int day);
// A welcome-back reward that the save holds was paid: the one in the player's state is emptied.
void ApplyComeBackRewardPaid();
// The tutorials' progress of the account now signed in.
void ApplyTutorialProgress();
void ApplyRatedApp(bool rated);
// The towers held and hired, in the player's state, the gallery and this run's copies of the towers.
void ApplyTowers(const GetAllTowersResponse& towers);

}  // namespace SaveApplier
}  // namespace game
