/*
 * Gets an identity from a provider's sign-in, posts it to the back end as one login request and
 * passes the answer on with the identity's external id. The veil goes up after the provider has
 * answered, so the provider's own screens come before it.
 */
#include "backend/login/login_service.h"

#include "backend/client/api_config.h"
#include "backend/client/api_utils.h"
#include "backend/exchange/user_state_records.h"
#include "backend/login/login_request.h"
#include "backend/login/providers/identity_providers.h"
#include "ui/popups/popup_manager.h"

namespace game {

void BrekLoginService::OnCreate() {
    // An instance that does not register adds no providers, so _providers is set only on the
    // registered one.
    if (Register(Duplicate::DestroyComponent)) _providers = GetNode()->Add<IdentityProviders>();
}

void BrekLoginService::AcquireAndLoginV2(LoginType provider, OnResponse onResp, Action onSdkFail,
                                         OnServerFail onServerFail) {
    const auto exchange = [=, this](const LoginIdentity& identity) {
        BrekPopupManager::Instance()->ShowLoading();
        PostLoginV2(
            this, identity,
            [onResp, id = identity.externalId](const LoginV2Response& answer) {
                if (onResp) onResp(answer, id);
            },
            [onServerFail, id = identity.externalId] {
                if (onServerFail) onServerFail(id);
            });
    };
    _providers->Acquire(provider, exchange, [onSdkFail] {
        if (onSdkFail) onSdkFail();
    });
}

void BrekLoginService::PostLoginV2(Owner owner, const LoginIdentity& identity,
                                   std::function<void(const LoginV2Response&)> onResp, Action onFail) {
    APIUtils::PostAPI<LoginV2Response>(owner, BuildLoginRequest(identity),
                                       APIConfig::Instance()->GetURI(RequestString::LOGIN_V2), onResp, onFail);
}

}  // namespace game
