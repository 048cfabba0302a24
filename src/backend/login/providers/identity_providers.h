// The five provider sign-ins behind one call, for whoever needs to know who the player is: the login screen, the login
// service, the linking of an account. Each provider's component is put on this node when it is first needed.
#pragma once

#include <functional>
#include <optional>

#include "backend/login/login_identity.h"
#include "engine/scene/component.h"

namespace game {

class IdentityProviders : public engine::Component {
public:
    using OnIdentity = std::function<void(const LoginIdentity&)>;

    // Exactly one of the callbacks runs. A re-login makes Apple ask the player afresh.
    void Acquire(LoginType provider, OnIdentity onIdentity, Action onFailure, bool isReLogin = false);

    // Whether this machine has the provider's sign-in service at all. Where it has none, no sign-in through it can
    // succeed, and the player is told so rather than asked to try again. The guest is always here.
    static bool IsOnThisDevice(LoginType provider);

    // Of the provider that the player signed in with, where that one keeps a session: the one signed in now, or the one
    // given, once the device has been signed out.
    static void SignOutOfSaved();
    static void SignOutOf(std::optional<LoginType> kind);

private:
    template <class Provider>
    Provider* Ensure();
};

}  // namespace game
