/*
 * Signs a player in with the back end and fills the player data in memory from its reply. Login
 * gets an identity, from a provider or directly for a guest, Post sends it, and OnReply checks the
 * reply, stores it and hands over to LoginFinish. Failures lead back to the login screen's
 * buttons, except that Apple may be asked anew and the platform game services fall back to guest.
 */
#include "boot/login/online_login.h"

#include "backend/client/api_config.h"
#include "backend/client/api_utils.h"
#include "backend/login/firebase_token_registration.h"
#include "backend/login/login_request.h"
#include "backend/login/providers/identity_providers.h"
#include "backend/login/providers/refresh_token_store.h"
#include "backend/login/saved_login.h"
#include "backend/push/referral_session.h"
#include "backend/records/player_records.h"
#include "base/log.h"
#include "boot/login/login_finish.h"
#include "boot/login/login_view.h"
#include "core/constants.h"
#include "core/player/data_manager.h"
#include "core/player/held_rewards.h"
#include "core/saved_values.h"
#include "core/text/texts.h"
#include "engine/scene/register.h"
#include "telemetry/analytics_manager.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

constexpr float kGoogleScreenLeavesSeconds = 0.15f;
constexpr char kNickNameKey[] = "NickName";

// Starts from a fresh object, so nothing of an earlier account's user data carries over. HoldBack
// gets it only once the parts above are filled in.
std::shared_ptr<BrekUserData> UserDataOf(const UserData& source) {
    auto user = std::make_shared<BrekUserData>();
    user->UpdateWelcomeBackReward(source.comeBackReward);
    user->UpdateDailyReward(source.dailyReward);
    if (source.userProperty) user->UpdateProperty(*source.userProperty);
    user->UpdateMiniGameData(source.miniGames);
    user->UpdateUserInfo(source.userInfo);
    user->UpdateUserSetting(source.userSetting);
    user->UpdateRatedAppData(source.ratedApp);
    user->UpdateUserCode(source.userInfo.userCode);
    HeldRewards::HoldBack(*user);
    return user;
}

// Needs the new user data to be set already, since the progress is written into it, and a
// levelInfo that is not null.
void ApplyGameData(BrekDataManager& player, const std::shared_ptr<BrekGameData>& game) {
    player.SetGameData(game);
    player.GetUserData()->UpdateCurrentProgress(game->levelInfo->stage, game->levelInfo->currentLevel);
    player.SetLevelMapInfo(game->levelInfo);
    player.GetTowerData()->UpdateNormalTowerData(game->galleryInfo.towers.normalTowers);
    player.GetTowerData()->UpdateRentTowerData(game->galleryInfo.towers.rentTowers);
    player.GetUpgradeTowerData()->UpdateData(game->priceUpgrade);
    player.UpdateMissionMiniGameData(game->userMissionRewardPortal);
    player.SetPowerUpSkillTreeData(game->powerupSkilltreeInfo);
    player.GetPowerUpData()->UpdateData(0, game->galleryInfo.powerups);
    player.GetEnemyData()->UpdateData(game->galleryInfo.enemys);
}

// SetUserData goes first: the nickname and the progress are written through GetUserData, and would
// otherwise land on the object being replaced.
void ApplyToPlayer(const LoginResponse& reply) {
    BrekDataManager& player = *BrekDataManager::Instance();
    player.SetUserData(UserDataOf(reply.data->userData));
    player.GetUserData()->UpdateNickName(reply.data->GetNickName());
    player.SetFeatureFlags(reply.featureFlags);
    player.UpdateLeaderboardInfo(reply.data->userData.leaderBoardInfo);
    ApplyGameData(player, reply.data->gameData);
}

// The steps after a sign-in dereference data, gameData and levelInfo with no check of their own,
// so a reply with isLogin true but no levelInfo counts as failed.
bool IsComplete(const LoginResponse& reply) {
    return reply.isLogin && reply.data && reply.data->gameData && reply.data->gameData->levelInfo;
}

void Remember(LoginType kind, const LoginResponse& reply) {
    if (kind == LoginType::GUEST) BrekUtils::SetStringSave(kNickNameKey, reply.data->GetNickName());
    if (kind == LoginType::APPLE) {
        RefreshTokenStore::Save(reply.refreshToken);
        BrekUtils::SetStringSave(BrekConstant::LastValidation, std::to_string(reply.lastValidation));
    }
    // Read by the login screen when it starts, to sign in the same way by itself.
    SavedLogin::Save(kind);
}

}  // namespace

REGISTER_COMPONENT(OnlineLogin);

void OnlineLogin::Login(LoginType kind, bool isReLogin) {
    if (kind == LoginType::GUEST) return Post(LoginIdentity::Guest());
    _providers->Acquire(kind, base::Owned(this, [this](const LoginIdentity& identity) { OnIdentity(identity); }),
                        base::Owned(this, [this, kind] { OnNoIdentity(kind); }), isReLogin);
}

void OnlineLogin::OnIdentity(const LoginIdentity& identity) {
    if (identity.kind != LoginType::GOOGLE) return Post(identity);
    // Only Google's identity waits, 0.15 seconds, before the request and its loading veil.
    After(kGoogleScreenLeavesSeconds, [this, identity] { Post(identity); });
}

// Who has no account with the platform's own game service plays as a guest.
void OnlineLogin::OnNoIdentity(LoginType kind) {
    if (kind == LoginType::GOOGLE_PLAY_SERVICE) base::LogError("Login Play Service Failed - Try login Guest");
    // The guest path asks no provider, so it cannot end up here again.
    if (kind == LoginType::GOOGLE_PLAY_SERVICE || kind == LoginType::GAME_CENTER) return Login(LoginType::GUEST);
    _screen->OnProviderUnreachable(kind);
}

void OnlineLogin::Post(const LoginIdentity& identity) {
    const LoginType kind = identity.kind;
    if (kind != LoginType::APPLE) BrekPopupManager::Instance()->ShowLoading();
    APIUtils::PostAPI<LoginResponse>(
        this, BuildLoginRequest(identity), APIConfig::Instance()->GetURI(RequestString::LOGIN),
        [this, kind](const LoginResponse& reply) { OnReply(kind, reply); }, [this, kind] { OnTimeOut(kind); },
        [this, kind](const ErrorResponse& error) { OnError(kind, error); });
}

void OnlineLogin::OnReply(LoginType kind, const LoginResponse& reply) {
    // Tested before completeness, so that a declined Apple login goes back to the provider instead
    // of being reported as a silent server.
    if (kind == LoginType::APPLE && !reply.isLogin) {
        base::LogError("Login Apple Failed False");
        return Login(kind, /*isReLogin=*/true);
    }
    // Nothing of the reply is kept before this point, so an incomplete one leaves the saved login
    // and the player data as they were.
    if (!IsComplete(reply)) return _screen->OnServerNoResponse(kind);

    APIUtils::UpdateApiToken(reply.firstToken);
    Remember(kind, reply);
    ApplyToPlayer(reply);
    // A second account in the same run must not open on the first one's referral state.
    ReferralSessionReset::ClearForNewLoginSession();
    BrekAnalyticsManager::Instance()->LogEventLogIn(kind);
    _registration->UpdateFirebaseToken();
    // Comes last because the story gate reads the user code and level that ApplyToPlayer has just
    // put in place.
    LoginFinish::SendSignal(this);
}

void OnlineLogin::OnTimeOut(LoginType kind) {
    if (kind == LoginType::GOOGLE) return GiveUp(UserTypeOf(kind) + Tr("LOGIN_TIME_OUT"));
    _screen->OnServerNoResponse(kind);
}

// Google shows the back end's own error text, Apple logs it and starts again at the provider, and
// the others get the common no-response notice.
void OnlineLogin::OnError(LoginType kind, const ErrorResponse& error) {
    if (kind == LoginType::GOOGLE) return GiveUp(error.error);
    if (kind != LoginType::APPLE) return _screen->OnServerNoResponse(kind);
    base::LogError("{}", error.error);
    Login(kind, /*isReLogin=*/true);
}

// RestoreLoginButtons also hides the veil that Post raised; without it the player would stay
// behind the veil.
void OnlineLogin::GiveUp(std::string title) {
    BrekPopupManager::Instance()->ShowMessage(std::move(title));
    _screen->RestoreLoginButtons();
}

}  // namespace game
