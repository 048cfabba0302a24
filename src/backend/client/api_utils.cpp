/*
 * Sends requests to the back end through the HTTP port and settles them through the callbacks held
 * in an ApiCall. Get and Post first ask the offline allow-list; Send then builds the headers and
 * hands the request over with a settling function, which sorts the outcome into silence, success,
 * a rejected token or an error. PostParameter and Delete skip the allow-list and turn whatever is
 * not a success into a time-out. The token, the version code and the handler for a rejected token
 * live in one shared Session.
 */
#include "backend/client/api_utils.h"

#include "backend/client/offline_mode_api_allowlist.h"
#include "backend/logic/reply_log_text.h"
#include "base/calendar.h"
#include "base/log.h"
#include "base/random.h"
#include "core/player/offline_mode_gate.h"
#include "engine/scene/frame.h"
#include "engine/time/timer.h"
#include "platform/ports.h"
#include "platform/rsa.h"
#include "platform/version_code.h"

namespace game::APIUtils {
namespace {

using platform::HttpResponse;
using platform::HttpState;

// Counts as a success although it lies outside 2xx, so the reply's text still goes to the success
// reader.
constexpr int kNotModified = 304;
constexpr int kUnauthorized = 401;
constexpr std::size_t kLoggedOfSuccess = 800;  // characters
constexpr std::size_t kLoggedOfFailure = 500;

struct Session {
    std::string token;
    int versionCode = 1;
    Action onUnauthorized;
};

Session& State() {
    return base::Global<Session>();
}

// Settling depends on this pump. TryUse may find no port, and the frame then passes without one.
const engine::FrameSystem kReplies(engine::Phase::Input, [] {
    if (auto* http = platform::TryUse<platform::HttpPort>()) http->Pump(engine::RealDeltaTime());
});

// Throws when the signature cannot be made.
platform::HttpRequest BuildRequest(std::string method, const ApiCall& call) {
    // The same id goes out plainly and, joined to the device id, inside the encrypted token, so it
    // is made once per request and used for both.
    const std::string urid = GenerateNewUrId();
    platform::HttpHeaders headers{
        {CLIENT_TZID, GetLocalTimeZone()},
        {URID, urid},
        {STOKEN, platform::MyRSA::EncryptByPublicKey(urid + "|" + GetDeviceId(), platform::Settings().publicKey)},
        {BUILD_VERSION, std::to_string(BuildNumber())},
        {"User-Agent", platform::Device().operatingSystem},
    };
    if (IsLoggedIn()) headers["token"] = Token();
    // The call's own headers come after the common ones and replace those of the same name.
    // Content-Type comes last, so for a request with a body the JSON type wins.
    for (const auto& [name, value] : call.headers) headers[name] = value;
    if (call.body.text) headers["Content-Type"] = "application/json; charset=utf-8";
    return {std::move(method), call.url, std::move(headers), call.body.text, CONNECT_TIMEOUT, REQUEST_TIMEOUT};
}

void Send(std::string method, ApiCall call, void (*settle)(const ApiCall&, const HttpResponse&)) {
    try {
        if (!APIConfig::Instance()->Host.empty() && platform::Device().isNetworkReachable) {
            // The callback keeps its own copy of the call, since the reply arrives after Send has
            // returned. The method is passed on as a copy because the catch block still logs it.
            const auto done = [call, settle](const HttpResponse& response) { settle(call, response); };
            return platform::Use<platform::HttpPort>().Send(BuildRequest(method, call), done);
        }
    } catch (const std::runtime_error& error) {
        base::LogError("[APIUtils] {} {} not sent: {}", method, call.url, error.what());
    }
    // Reached without a host, without a network, or when building or sending threw a
    // runtime_error. The zero delay lets the caller finish before its time-out runs.
    engine::DelayedCall(call.owner, 0, [call] { call.TimeOut(); });
}

bool IsSuccess(const HttpResponse& response) {
    return response.status / 100 == 2 || response.status == kNotModified;
}

// True when there was no response; the call has then timed out.
bool SettleSilence(std::string_view verb, const ApiCall& call, const HttpResponse& response) {
    if (response.state == HttpState::Finished) return false;
    base::Log("[APIUtils] {} {} no response (state={}, ex={})", verb, call.url, base::EnumName(response.state),
              response.failure);
    call.TimeOut();
    return true;
}

void SettleResponse(std::string_view verb, const ApiCall& call, const HttpResponse& response) {
    if (IsSuccess(response)) {
        call.Respond(verb, response.text);
    } else if (!TryHandleUnauthorized(response.status)) {
        call.Fail(verb, response.text);
    }
}

void SettleGet(const ApiCall& call, const HttpResponse& response) {
    if (!SettleSilence("GET", call, response)) SettleResponse("GET", call, response);
}

void SettlePost(const ApiCall& call, const HttpResponse& response) {
    // A time-out skips the log line that SettleSilence writes for the other ways of getting no
    // response.
    if (response.state == HttpState::TimedOut) return call.TimeOut();
    if (SettleSilence("POST", call, response)) return;
    if (IsSuccess(response)) {
        base::Log("[APIUtils] POST {} success status={} body='{}'", call.url, response.status,
                  ReplyLogText(response.text, kLoggedOfSuccess));
    } else {
        base::LogWarning("[APIUtils] POST {} non-success status={} msg='{}' body='{}'", call.url, response.status,
                         response.reason, ReplyLogText(response.text, kLoggedOfFailure));
    }
    SettleResponse("POST", call, response);
}

void SettlePlainly(std::string_view verb, const ApiCall& call, const HttpResponse& response) {
    if (SettleSilence(verb, call, response)) return;
    // There is no error path here: a 401 or a 500 ends as a time-out, and its body is not read.
    IsSuccess(response) ? call.Respond(verb, response.text) : call.TimeOut();
}

}  // namespace

bool IsLoggedIn() {
    return !Token().empty();
}

const std::string& Token() {
    return State().token;
}

void UpdateApiToken(const std::string& apiToken) {
    // A reply without a token thus leaves the session as it was; ResetApiToken is the way to end
    // it.
    if (!apiToken.empty()) State().token = apiToken;
}

void ResetApiToken() {
    State().token.clear();
}

Action& OnUnauthorized() {
    return State().onUnauthorized;
}

bool TryHandleUnauthorized(int statusCode) {
    // With the gate off or no token held, a 401 goes on to ApiCall::Fail like other errors.
    // Otherwise it counts as handled even if no handler is set.
    if (statusCode != kUnauthorized || !BrekOfflineModeGate::IsEnabled() || !IsLoggedIn()) return false;
    if (OnUnauthorized()) OnUnauthorized()();
    return true;
}

const std::string& GetDeviceId() {
    return platform::Device().uniqueId;
}

int BuildNumber() {
    return State().versionCode;
}

void UpdateVersionCode() {
    State().versionCode = platform::VersionCode::GetVersionCode();
}

std::string GetLocalTimeZone() {
    // hh_mm_ss splits off the sign and keeps the parts positive: minus 3.5 hours gives "-", 3 and
    // 30, hence "-03:30:00".
    const std::chrono::hh_mm_ss offset(base::LocalTimeZone().offset);
    return fmt::format("{}{:02}:{:02}:{:02}", offset.is_negative() ? "-" : "", offset.hours().count(),
                       offset.minutes().count(), offset.seconds().count());
}

std::string GenerateNewUrId() {
    return base::NewGuid();
}

std::string EscapeQueryValue(std::string_view value) {
    constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~";
    std::string escaped;
    for (const char letter : value) {
        const bool plain = kPlain.find(letter) != std::string_view::npos;
        // The cast keeps bytes above 127 from turning negative where char is signed. A space
        // becomes "%20", and a two-byte UTF-8 letter becomes two escapes.
        escaped += plain ? std::string(1, letter) : fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
    return escaped;
}

namespace {
GetInterceptor interceptGet = nullptr;
}  // namespace

void SetGetInterceptor(GetInterceptor interceptor) {
    interceptGet = interceptor;
}

void Get(ApiCall call) {
    if (!OfflineModeApiAllowlist::ShouldProceed(call.url, "GET")) return call.TimeOut();
    // Asked after the allow-list, so a blocked GET does not reach the interceptor. On true the
    // interceptor owes the call its answer.
    if (interceptGet && interceptGet(call)) return;
    Send("GET", std::move(call), &SettleGet);
}

void Post(ApiCall call) {
    if (!OfflineModeApiAllowlist::ShouldProceed(call.url, "POST")) return call.TimeOut();
    Send("POST", std::move(call), &SettlePost);
}

void PostParameter(ApiCall call) {
    Send("POST", std::move(call), [](auto& sent, auto& response) { SettlePlainly("POST", sent, response); });
}

void Delete(ApiCall call) {
    Send("DELETE", std::move(call),
         [](auto& sent, auto& response) { SettlePlainly("DELETE-ACCOUNT", sent, response); });
}

}  // namespace game::APIUtils
