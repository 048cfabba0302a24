/*
 * Compares the back-end environment of this launch with the one stored by an earlier launch, and
 * clears what the policy says must not carry over. RunOnce leads through DecideAndApply to either
 * an auth reset, a full wipe or no change. The full wipe begins with the auth reset, then removes
 * snapshots, accounts and cached play state, and raises an event for other holders of old data.
 */
#include "backend/session/env_switch_guard.h"

#include "backend/client/api_config.h"
#include "backend/client/api_utils.h"
#include "backend/login/saved_login.h"
#include "backend/push/push_scheduler.h"
#include "base/global.h"
#include "base/log.h"
#include "core/constants.h"
#include "core/player/data_manager.h"
#include "core/saved_values.h"
#include "core/tutorials/tutorial_track.h"
#include "core/tutorials/tutorial_v2_cache.h"
#include "engine/preferences/preferences.h"
#include "store/device/app_meta_store.h"
#include "store/logic/boot_policies.h"
#include "store/user/snapshot_store.h"
#include "telemetry/push/push_token_session.h"

namespace game::EnvSwitchGuard {
namespace {

struct State {
    bool ran = false;
};

// The policy is also told whether this device has any saves at all.
void DecideAndApply() {
    const std::string current = CurrentEnvironment();
    const std::string previous = AppMetaStore::GetPreviousEnvBuild();
    const EnvSwitchAction action = EnvSwitchPolicy::Decide(previous, current, !AppMetaStore::ListAllDbNames().empty());
    if (action == EnvSwitchAction::AuthResetOnly) ApplyAuthReset();
    if (action == EnvSwitchAction::FullWipe) ApplyFullWipe();
    // Stored only after the action has finished. If a step throws, the old value stays, and that
    // is what makes the next launch reach the decision again.
    AppMetaStore::SetPreviousEnvBuild(current);
    base::Log("[LoadingView] QVT-5919 env-switch guard — previous: '{}', current: '{}', action: {}.",
              previous.empty() ? "<none>" : previous, current, base::EnumName(action));
}

}  // namespace

std::string CurrentEnvironment() {
    return EnvBuildIdentity::Resolve(base::EnumName(APIConfig::Instance()->Server), APIConfig::Instance()->Host);
}

void RunOnce() {
    // The flag is set before the work, so a failed attempt is not repeated within the same run.
    if (std::exchange(base::Global<State>().ran, true)) return;
    try {
        DecideAndApply();
    } catch (const std::exception& error) {
        base::LogError(
            "[LoadingView] QVT-5919 env-switch guard failed — boot continues, decision retried next launch: {}",
            error.what());
    }
}

void ApplyAuthReset() {
    APIUtils::ResetApiToken();
    SavedLogin::MarkLoggedOut();
    engine::Preferences::DeleteKey(BrekConstant::RefreshToken);
    engine::Preferences::DeleteKey(BrekConstant::LastValidation);
    // Writes the two deletions out now, before the remaining steps, which could throw.
    engine::Preferences::Save();
    PushTokenSession::EnvironmentReset("env_switch");

    const std::vector<std::string> saves = AppMetaStore::ListAllDbNames();
    for (const std::string& save : saves) AppMetaStore::ClearCachedTokenByDbName(save);
    base::Log(
        "[EnvSwitchGuard] QVT-5919 AuthResetOnly applied — cleared cached tokens for {} account(s); accounts and local "
        "snapshots kept.",
        saves.size());
}

namespace {
struct FullWipe {
    base::Event<> raised;
};
}  // namespace

base::Event<>& OnFullWipe() {
    return base::Global<FullWipe>().raised;
}

void ApplyFullWipe() {
    ApplyAuthReset();
    // The names are collected before WipeAllAccounts removes the account rows, since the loop and
    // the log below still need them.
    const std::vector<std::string> saves = AppMetaStore::ListAllDbNames();
    if (auto* push = PushScheduler::Instance()) push->StopTicking();
    // The open snapshot is closed before any is wiped, as it may be among them.
    SnapshotStore::Close();
    for (const std::string& save : saves) SnapshotStore::WipeUser(save);
    AppMetaStore::WipeAllAccounts();

    BrekUtils::SetIntValue(BrekConstant::KEY_SAVE_TOWER_SLOT_REWARD_TO_PLAY_ANIM, 0);
    BrekUtils::SetIntValue(BrekConstant::KEY_SAVE_ALCHEMIST_SLOT_REWARD_TO_PLAY_ANIM, 0);
    TutorialV2Cache::ClearPersisted();
    TutorialTrack::ClearFallback();
    // Listeners run when snapshots and accounts are already gone, but before the player's game
    // cache is cleared.
    OnFullWipe().Raise();
    if (auto* player = BrekDataManager::Instance()) player->ClearCurrentUserGameCache();
    // The save inside ApplyAuthReset came before the later steps, so preferences changed since
    // then need another.
    engine::Preferences::Save();
    base::Log(
        "[EnvSwitchGuard] QVT-5919 FullWipe applied — deleted {} local snapshot(s), every user_account row and the "
        "active session; device_env left for the caller.",
        saves.size());
}

}  // namespace game::EnvSwitchGuard
