// Hands the push-token machine the back end's half: the session it needs, and the upload of the device's token.
#include "backend/client/api_config.h"
#include "backend/client/api_utils.h"
#include "backend/client/request_string.h"
#include "backend/records/account_records.h"
#include "engine/scene/frame.h"
#include "telemetry/push/push_token_host.h"

namespace game {
namespace {

struct UploadBody {
    std::string firebaseToken;
    std::string deviceId;
    FIELDS(firebaseToken, deviceId);
};

// The answer is copied into three handlers, one for each way the call can end. A reply whose
// success is false still counts as a body, apart from no response and an error.
void Post(const std::string& token, std::function<void(PushTokenUploadAnswer)> answer) {
    APIUtils::PostAPI<UpdateTokenResponse>(
        Owner::WholeRun(), UploadBody{token, APIUtils::GetDeviceId()},
        APIConfig::Instance()->GetURI(RequestString::POST_FIREBASE_TOKEN),
        [answer](const UpdateTokenResponse& reply) { answer(PushTokenUploadAnswer::Body(reply.success)); },
        [answer] { answer(PushTokenUploadAnswer::NoResponse()); },
        [answer](const ErrorResponse&) { answer(PushTokenUploadAnswer::ErrorBody()); });
}

// Constructing this constant registers the hook; nothing refers to it by name. The session is
// looked up each time hasSession is called, not once at start-up.
const engine::StartUpHook kHandOver(engine::StartUp::BeforeFirstScene, "PushTokenBackEnd", [] {
    BrekPushTokenLifecycle::InstallBackEnd({.hasSession = [] { return APIUtils::IsLoggedIn(); }, .post = Post});
});

}  // namespace
}  // namespace game
