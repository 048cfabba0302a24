/*
 * Gets a session token for a feature while the game runs in offline mode. EnsureToken is the
 * visible way: it signs in again with the saved provider, or as a guest when there is none, and
 * tells the player about a failure. TryMintGuestTokenSilently serves guests only, shows nothing
 * and is bounded by a time cap. Both remember the login generation at the start, so that an answer
 * overtaken by another sign-in is not adopted.
 */
#include "backend/session/guest_online_gate.h"

#include "backend/client/api_utils.h"
#include "backend/exchange/user_state_records.h"
#include "backend/login/login_service.h"
#include "backend/login/saved_login.h"
#include "backend/session/shop_config_login_intake.h"
#include "backend/session/token_adoption.h"
#include "base/log.h"
#include "core/player/offline_mode_gate.h"
#include "core/text/texts.h"
#include "platform/device.h"
#include "ui/popups/popup_manager.h"

namespace game::GuestOnlineGate {
namespace {

constexpr char kGuestMintPath[] = "guest_mint";

void Call(const Action& callback) {
    if (callback) callback();
}

// Outside offline mode this is false even without a login. EnsureToken then goes straight to
// onReady, whereas the silent mint reports a failure.
bool NeedsToken() {
    return BrekOfflineModeGate::IsEnabled() && !APIUtils::IsLoggedIn();
}

void Abort(std::string_view messageKey, const Action& onAbort) {
    BrekPopupManager::Instance()->ShowMessage(Tr("NOTICE"), Tr(messageKey));
    Call(onAbort);
}

// A feature that waits for its token. When another sign-in has happened meanwhile, it is aborted without a word.
struct Waiting {
    LoginType kind;
    // The two views are copied into callbacks that run later, so they must point at text that
    // lives on, such as literals.
    std::string_view site;
    std::string_view path;
    Action onReady;
    Action onAbort;
    // Filled in when the object is built, which is before the request goes out.
    std::int64_t generation = ShopConfigLoginIntake::LoginGeneration();

    void OnAnswer(const LoginV2Response& answer, const std::string& externalId) const {
        // Checked before Adopt, or an old answer would replace the token of the newer sign-in.
        if (ShopConfigLoginIntake::IsFromEarlierLogin(generation, site)) return Call(onAbort);
        if (!TokenAdoption::Adopt(answer, kind, externalId, path)) return OnFailure();
        ShopConfigLoginIntake::TakeIn(answer.ShopConfig, generation);
        // What the feature throws must not come back as a time-out, and abort it as well.
        base::Guarded("GuestOnlineGate/EnsureToken", [this] { Call(onReady); });
    }

    void OnFailure() const {
        if (ShopConfigLoginIntake::IsFromEarlierLogin(generation, site)) return Call(onAbort);
        Abort("SERVER_NO_RESPONSE", onAbort);
    }
};

void ReacquireNonGuestToken(LoginType provider, Action onReady, Action onAbort) {
    const Waiting waiting{provider, "non-guest token re-acquire", "reacquire_social", onReady, onAbort};
    const auto onAnswer = [waiting](const LoginV2Response& answer, const std::string& externalId) {
        BrekPopupManager::Instance()->HideLoading();
        waiting.OnAnswer(answer, externalId);
    };
    // Takes any arguments, so that one lambda serves as both failure callbacks.
    const auto onFailure = [waiting](auto&&...) {
        BrekPopupManager::Instance()->HideLoading();
        waiting.OnFailure();
    };
    BrekLoginService::Instance()->AcquireAndLoginV2(provider, onAnswer, onFailure, onFailure);
}

void MintGuestToken(Action onReady, Action onAbort) {
    const Waiting waiting{LoginType::GUEST, "guest token mint", kGuestMintPath, onReady, onAbort};
    BrekLoginService::PostLoginV2(
        Owner::WholeRun(), LoginIdentity::Guest(),
        [waiting](const LoginV2Response& answer) { waiting.OnAnswer(answer, APIUtils::GetDeviceId()); },
        [waiting] { waiting.OnFailure(); });
}

}  // namespace

bool IsGuestAccount() {
    return SavedLogin::Kind() == LoginType::GUEST;
}

void EnsureToken(Action onReady, Action onAbort) {
    if (!NeedsToken()) return Call(onReady);
    // Without a network no request is made, and the abort comes at once with its own message.
    if (!platform::Device().isNetworkReachable) return Abort("NETWORK_REQUIRED", onAbort);
    const std::optional<LoginType> provider = SavedLogin::Provider();
    provider ? ReacquireNonGuestToken(*provider, onReady, onAbort) : MintGuestToken(onReady, onAbort);
}

void TryMintGuestTokenSilently(std::function<void(const LoginV2Response&)> onMinted, Action onFailed) {
    if (!NeedsToken() || !IsGuestAccount() || !platform::Device().isNetworkReachable) return Call(onFailed);

    // The answer and the cap race, and the first decides. A late answer's token is still adopted.
    const auto settled = std::make_shared<bool>(false);
    const auto fail = [settled, onFailed] {
        if (!std::exchange(*settled, true)) Call(onFailed);
    };
    // This call is not cancelled when an answer arrives; it finds settled true and does nothing.
    engine::DelayedCall(Owner::WholeRun(), SilentMintHardCapSeconds, [settled, fail] {
        if (*settled) return;
        base::LogWarning("[GuestOnlineGate] silent guest mint: no answer within {}s, reporting a failure.",
                         SilentMintHardCapSeconds);
        fail();
    });

    const std::int64_t generation = ShopConfigLoginIntake::LoginGeneration();
    const auto onAnswer = [=](const LoginV2Response& answer) {
        // The account is checked again, because the player may have stopped being a guest while
        // the request was under way.
        const bool isWanted =
            !ShopConfigLoginIntake::IsFromEarlierLogin(generation, "silent guest token mint") && IsGuestAccount();
        // Adopt runs before settled is looked at. With an answer after 14 s, onFailed has already
        // run at 12 s; the token is stored, but onMinted is not called.
        if (!isWanted || !TokenAdoption::Adopt(answer, LoginType::GUEST, APIUtils::GetDeviceId(), kGuestMintPath))
            return fail();
        // The exchange comes first, so the race is settled even when onMinted is empty. The shop
        // configuration in the answer is left to onMinted; only EnsureToken's path takes it in.
        if (!std::exchange(*settled, true) && onMinted) onMinted(answer);
    };
    BrekLoginService::PostLoginV2(Owner::WholeRun(), LoginIdentity::Guest(), onAnswer, fail);
}

}  // namespace game::GuestOnlineGate
