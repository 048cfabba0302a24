// The login screen. It signs in by itself the way that the player last did, or shows a button for each way. While the
// device is the authority, a known account plays on even when neither its provider nor the back end answers.
#pragma once

#include <functional>

#include <memory>
#include <string>
#include <string_view>

#include "base/written.h"
#include "core/player/login_type.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace game {

class AccountSignIn;
class OnlineLogin;
struct LoginV2Response;

class LoginView : public engine::Component {
public:
    FIELDS(_btnGuest, _btnFacebook, _btnApple, _btnGoogleSignIn, _btnGameCenter, _btnPlayService, _buttonPanel,
           _online);

    // `cause` is what the sign-in is to the player: their action when they tapped its button, a write aside when the
    // launch signs in by itself (backend/login/account_sign_in.h).
    void Login(LoginType kind, base::WriteKind cause);

    // ---- The buttons ----
    void SetActiveButton();
    void CheckAvailableLoginMethod() { SetActiveButton(); }
    void RestoreLoginButtons();
    void ShowPopupMessage();

    // ---- When a sign-in does not get through ----
    bool RejectNonGuestIfOffline(LoginType kind);
    void OnServerNoResponse(LoginType kind);
    void OnProviderNoResponse(LoginType kind);
    void OnLoginV2ServerUnreachable(LoginType kind, const std::string& externalId);
    void OnProviderUnreachable(LoginType kind);
    bool TryResumeNonGuestFromCache();

    static bool ShouldTreatLoginAsAutoResume(float savedLogin, bool gateEnabled) {
        return gateEnabled && savedLogin >= 1;
    }

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Button& ButtonOf(LoginType kind) const;
    void LoginGuest(base::WriteKind cause);
    void LoginProvider(LoginType kind, base::WriteKind cause);
    AccountSignIn SignInOf(LoginType kind, const std::string& externalId) const;
    void OnLoginV2Success(base::WriteKind cause, const LoginV2Response& answer, LoginType kind,
                          const std::string& externalId);
    bool OpensTheSave(base::WriteKind cause, const std::function<void()>& signIn);
    void AfterTheNotice(Action goOn);
    void Refuse(std::string_view why, std::string notice);
    void GoNoFurther(std::string_view why, std::string notice);
    void OnGuestLoginV2Success(base::WriteKind cause, const LoginV2Response& answer);
    // `answer` is null when the back end has given none. The sign-in ends a frame later, and `then` after it.
    void OnLoginV2OfflineFallback(base::WriteKind cause, LoginType kind, const std::string& externalId,
                                  const LoginV2Response* answer = nullptr, Action then = {});

    Ref<engine::Button> _btnGuest;
    Ref<engine::Button> _btnFacebook;
    Ref<engine::Button> _btnApple;
    Ref<engine::Button> _btnGoogleSignIn;
    Ref<engine::Button> _btnGameCenter;
    Ref<engine::Button> _btnPlayService;
    Ref<Node> _buttonPanel;
    Ref<OnlineLogin> _online;

    bool _savedLoginAutoRun = false;
    bool _autoReloginInFlight = false;  // a saved provider is signing in by itself, until its first outcome
    bool _loginEnteredManually = false;
    bool _saveOpened = false;  // the sign-in has got through: the buttons are bare until the next scene, and do nothing
};

}  // namespace game
