// What the five provider sign-ins share: each answers its newest caller only, with a record or with a failure.
#pragma once

#include <functional>

#include "backend/login/login_identity.h"
#include "engine/scene/component.h"
#include "platform/sign_in/sign_in_ports.h"

namespace game {

template <class Data>
class ProviderLogin : public engine::Component {
public:
    using Success = std::function<void(const Data&)>;

protected:
    void Keep(Success onSuccess, Action onFailure) {
        _onSuccess = std::move(onSuccess);
        _onFailure = std::move(onFailure);
    }

    // Both call a copy, since the callback may start another sign-in.
    void Succeed(const Data& data) const {
        if (const Success call = _onSuccess) call(data);
    }
    void Fail() const {
        if (const Action call = _onFailure) call();
    }

    Success _onSuccess;
    Action _onFailure;
};

}  // namespace game
