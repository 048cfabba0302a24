/*
 * Turns the account's level into tutorial records at sign-in. Track codes for that level are added
 * on every run, while the set cache is rebuilt only when the account may have changed and its
 * level is known. Failures are logged and do not stop the sign-in.
 */
#include "core/tutorials/tutorial_progress_bootstrap.h"

#include "base/log.h"
#include "core/player/data_manager.h"
#include "core/tutorials/tutorial_track.h"
#include "core/tutorials/tutorial_v2_cache.h"
#include "store/user/snapshot_store.h"

namespace game {
namespace {

int AccountLevel() {
    try {
        // An open database without a progression row counts as level 0, before the data manager is
        // asked.
        if (SnapshotStore::IsOpen() && !SnapshotStore::ReadSingleton<UserLevelProgressionLocal>()) return 0;
        const BrekDataManager* data = BrekDataManager::Instance();
        const auto user = data ? data->GetUserData() : nullptr;
        return user ? user->CurrentLevel() : 0;
    } catch (const std::exception& error) {
        base::LogWarning("[TutorialProgress] account level unavailable: {}", error.what());
        return 0;
    }
}

}  // namespace

void TutorialProgressBootstrap::RunAtLogin(bool mayBeAnotherAccount) {
    const int level = AccountLevel();
    // Seeding has its own try block, so its failure does not prevent the cache rebuild below.
    try {
        for (const std::string& code : TutorialLevelProgress::TrackSeeds(level)) {
            TutorialTrack::Add(code, TutorialTrackKeys::AutoSkip);
        }
    } catch (const std::exception& error) {
        base::LogError("[TutorialProgress] seeding the completed track failed: {}", error.what());
    }
    if (!mayBeAnotherAccount) return;
    // Level 0 also stands for a failed read, so resetting from it could wipe sets the player has
    // completed.
    if (level < 1) {
        base::LogWarning("[TutorialProgress] account level unknown at login; the set cache is left as it is");
        return;
    }
    try {
        TutorialV2Cache::ResetPersisted(TutorialLevelProgress::CompletedSets(level));
    } catch (const std::exception& error) {
        base::LogError("[TutorialProgress] rebuilding the set cache failed: {}", error.what());
    }
}

}  // namespace game
