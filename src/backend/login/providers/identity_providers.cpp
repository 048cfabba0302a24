/*
 * Routes a sign-in to the component of the chosen provider and turns each provider's own record
 * into one LoginIdentity. The components are created on demand and reused. The questions about the
 * device and the sign-outs are static and go to the platform ports or to static provider methods,
 * so they need no component.
 */
#include "backend/login/providers/identity_providers.h"

#include "backend/login/providers/apple_login.h"
#include "backend/login/providers/facebook_login.h"
#include "backend/login/providers/game_center_login.h"
#include "backend/login/providers/gmail_login.h"
#include "backend/login/providers/google_play_login.h"
#include "backend/login/saved_login.h"
#include "base/log.h"
#include "engine/scene/register.h"
#include "platform/ports.h"
#include "platform/sign_in/sign_in_ports.h"

namespace game {

REGISTER_COMPONENT(IdentityProviders);

// Reusing the component matters, because it holds the kept callbacks and flags such as whether the
// library is configured.
template <class Provider>
Provider* IdentityProviders::Ensure() {
    Provider* provider = Get<Provider>();
    return provider ? provider : GetNode()->Add<Provider>();
}

void IdentityProviders::Acquire(LoginType provider, OnIdentity onIdentity, Action onFailure, bool isReLogin) {
    // Generic, so that the one lambda fits each provider's record type; the type picks the
    // conversion in LoginIdentity.
    const auto deliver = [onIdentity](const auto& data) { onIdentity(LoginIdentity::Of(data)); };
    switch (provider) {
        case LoginType::FACEBOOK: {
            const Ref facebook = Ensure<FacebookLogin>();
            // The login starts only once the library is ready. Both stages share onFailure, but a
            // failed first stage never starts the second, so it runs once at most.
            return facebook->InitFb([=] { facebook->LoginFacebook(deliver, onFailure); }, onFailure);
        }
        case LoginType::GOOGLE: return Ensure<GMailLogin>()->LogInGoogle(deliver, onFailure);
        case LoginType::APPLE: return Ensure<AppleLogin>()->OnAppleLogin(isReLogin, deliver, onFailure);
        case LoginType::GAME_CENTER:
            // Game Center answers through a single callback, so an empty record is translated into
            // onFailure here.
            return Ensure<GameCenterLogin>()->LoginGameCenter(
                [=](const auto& data) { data ? deliver(*data) : onFailure(); });
        case LoginType::GOOGLE_PLAY_SERVICE:
            // Activation comes before authentication and is repeated with each sign-in.
            Ensure<GooglePlayLogin>()->InitGooglePlay();
            return Ensure<GooglePlayLogin>()->LoginGooglePlay(deliver, onFailure);
        case LoginType::GUEST: break;
    }
    base::LogWarning("[BrekLoginService] unsupported provider {}", UserTypeOf(provider));
    // Called without a check, as in the Game Center case, so onFailure must not be empty.
    // BrekLoginService wraps its own, which may be.
    onFailure();
}

bool IdentityProviders::IsOnThisDevice(LoginType provider) {
    switch (provider) {
        case LoginType::GUEST: return true;
        case LoginType::FACEBOOK: return platform::Use<platform::FacebookPort>().IsOnThisDevice();
        case LoginType::GOOGLE: return platform::Use<platform::GoogleSignInPort>().IsOnThisDevice();
        case LoginType::APPLE: return platform::Use<platform::AppleSignInPort>().IsSupported();
        case LoginType::GAME_CENTER: return platform::Use<platform::GameCenterPort>().IsSupported();
        case LoginType::GOOGLE_PLAY_SERVICE: return platform::Use<platform::PlayGamesPort>().IsOnThisDevice();
    }
    return false;
}

void IdentityProviders::SignOutOfSaved() {
    // Belongs before the log-out is recorded: after that no kind is saved, and nothing would be
    // signed out.
    SignOutOf(SavedLogin::Kind());
}

void IdentityProviders::SignOutOf(std::optional<LoginType> kind) {
    // No kind equals neither provider, so it does nothing, as do the guest and the other three.
    if (kind == LoginType::FACEBOOK) {
        auto& facebook = platform::Use<platform::FacebookPort>();
        if (facebook.IsInitialized()) facebook.LogOut();
    } else if (kind == LoginType::GOOGLE) {
        // Each call catches its own exceptions, so a failed sign-out does not keep the disconnect
        // from being tried.
        GMailLogin::LogOutGoogle();
        GMailLogin::OnGoogleDisconnect();
    }
}

}  // namespace game
