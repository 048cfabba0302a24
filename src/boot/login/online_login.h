// The login screen's road while the back end is the authority: one request, whose reply is the player's whole state.
// No database is opened.
#pragma once

#include <string>

#include "backend/login/login_identity.h"
#include "engine/scene/component.h"

namespace game {

class FirebaseTokenRegistration;
class IdentityProviders;
class LoginView;
struct ErrorResponse;
struct LoginResponse;

class OnlineLogin : public engine::Component {
public:
    FIELDS(_screen, _providers, _registration);

    void Login(LoginType kind, bool isReLogin = false);

private:
    void OnIdentity(const LoginIdentity& identity);
    void OnNoIdentity(LoginType kind);
    void Post(const LoginIdentity& identity);
    void OnReply(LoginType kind, const LoginResponse& reply);
    void OnTimeOut(LoginType kind);
    void OnError(LoginType kind, const ErrorResponse& error);
    void GiveUp(std::string title);

    Ref<LoginView> _screen;
    Ref<IdentityProviders> _providers;
    Ref<FirebaseTokenRegistration> _registration;
};

}  // namespace game
