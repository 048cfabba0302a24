/*
 * Posts the device's push token to the back end and keeps one chain of attempts going until the
 * server accepts it or the retries run out. UpdateFirebaseToken starts or continues the chain and
 * Post sends the request. Every outcome but success goes to ScheduleTokenRetry, whose timer calls
 * UpdateFirebaseToken again.
 */
#include "backend/login/firebase_token_registration.h"

#include "backend/client/api_config.h"
#include "backend/client/api_utils.h"
#include "backend/records/account_records.h"
#include "base/log.h"
#include "engine/scene/register.h"
#include "platform/device.h"
#include "telemetry/analytics_manager.h"

namespace game {
namespace {

constexpr float kRefusedRetrySeconds = 5;
constexpr float kUnreachableRetrySeconds = 30;

struct APITokenRequest {
    std::optional<std::string> firebaseToken;
    std::string deviceId;
    FIELDS(firebaseToken, deviceId);
};

}  // namespace

REGISTER_COMPONENT(FirebaseTokenRegistration);

void FirebaseTokenRegistration::UpdateFirebaseToken(bool isRetry) {
    if (!isRetry) {
        // Sets the flag and reads its old value in one step, so a second call during a chain
        // neither posts again nor resets the count.
        if (std::exchange(_tokenChainActive, true)) return;
        _tokenRetryCount = 0;
    }
    if (platform::Device().isNetworkReachable) return Post();
    base::Log("[LoginView] UpdateFirebaseToken skipped — internet unreachable. Retry in 30s.");
    // Waiting for a network leaves the count alone, so a long time offline uses up none of the
    // retries.
    ScheduleTokenRetry(kUnreachableRetrySeconds, /*countsTowardCap=*/false);
}

void FirebaseTokenRegistration::Post() {
    APITokenRequest request{.deviceId = APIUtils::GetDeviceId()};
    // With no token yet the field stays unset, and the device id is still posted.
    if (std::string token = BrekAnalyticsManager::Instance()->GetFirebaseToken(); !token.empty())
        request.firebaseToken = token;

    APIUtils::PostAPI<UpdateTokenResponse>(
        this, request, APIConfig::Instance()->GetURI(RequestString::POST_FIREBASE_TOKEN),
        [this](UpdateTokenResponse reply) {
            if (!reply.success) return ScheduleTokenRetry(kRefusedRetrySeconds);
            _tokenChainActive = false;
            base::Log("[LoginView] UpdateFirebaseToken success.");
        },
        [this] {
            base::Log("[LoginView] UpdateFirebaseToken timed out. Retry in 30s.");
            ScheduleTokenRetry(kUnreachableRetrySeconds);
        },
        [this](const ErrorResponse& error) {
            base::LogWarning("[LoginView] UpdateFirebaseToken error: {} — retry in 30s.", error.error);
            ScheduleTokenRetry(kUnreachableRetrySeconds);
        });
}

void FirebaseTokenRegistration::ScheduleTokenRetry(float delaySeconds, bool countsTowardCap) {
    // With a cap of 5, the first post and five retries may fail; the sixth failure finds the count
    // at 5 and ends the chain. Clearing the flag lets a later call start a new one.
    if (countsTowardCap && _tokenRetryCount >= TOKEN_MAX_RETRIES) {
        _tokenChainActive = false;
        return base::Log("[LoginView] UpdateFirebaseToken giving up after {} attempts.", _tokenRetryCount);
    }
    if (countsTowardCap) ++_tokenRetryCount;
    _retry.Stop();
    _retry = After(delaySeconds, [this] { UpdateFirebaseToken(/*isRetry=*/true); });
}

}  // namespace game
