// Turns an identity into a session with the back end, while the device is the authority. It stores nothing: the login
// screen makes a whole sign-in of the answer, and the others only adopt its token (session/token_adoption.h).
#pragma once

#include <functional>
#include <string>

#include "backend/login/login_identity.h"
#include "core/singleton.h"

namespace game {

class IdentityProviders;
struct LoginV2Response;

class BrekLoginService : public RunLongManager<BrekLoginService> {
public:
    using OnResponse = std::function<void(const LoginV2Response&, const std::string& externalId)>;
    using OnServerFail = std::function<void(const std::string& externalId)>;

    static BrekLoginService* Instance() { return InstanceOrNew(); }

    // One of the callbacks runs; any may be empty. The loading veil goes up with the request, and is the caller's to
    // hide.
    void AcquireAndLoginV2(LoginType provider, OnResponse onResp, Action onSdkFail, OnServerFail onServerFail);

    // The back end's half alone, without the veil. A time-out, an error and an empty answer are all failures.
    static void PostLoginV2(Owner owner, const LoginIdentity& identity,
                            std::function<void(const LoginV2Response&)> onResp, Action onFail);

    void OnCreate() override;

private:
    Ref<IdentityProviders> _providers;
};

}  // namespace game
