// The one door to the back end. A request is sent once and settles through exactly one of its callbacks, on a later
// frame; the client shows the player nothing.
//
//     APIUtils::PostAPI<GiftCodeResponse>(this, request, APIConfig::Instance()->GetURI(path),
//         [this](GiftCodeResponse reply) { ... },
//         [this] { /* timeoutEvent: no answer, or none that can be used */ },
//         [this](ErrorResponse error) { ... });
//
// No callback runs once the owner has gone: a reply that must be applied whatever is on screen is Owner::WholeRun()'s.
// Two exceptions to the rule: a call that the offline allow-list blocks times out before it returns, and a 401 that
// OnUnauthorized takes over runs no callback at all.
#pragma once

#include <type_traits>

#include "backend/client/api_call.h"
#include "backend/client/api_config.h"
#include "backend/records/common_records.h"

namespace game::APIUtils {

inline constexpr float REQUEST_TIMEOUT = 3;  // seconds
inline constexpr float CONNECT_TIMEOUT = 6;
inline constexpr char CLIENT_TZID[] = "client-timezoneid";
inline constexpr char URID[] = "urid";
inline constexpr char STOKEN[] = "stoken";
inline constexpr char BUILD_VERSION[] = "app-buildnumber";
inline constexpr char X_REQ_ID[] = "x-req-id";
inline constexpr char X_DEVICE_ID[] = "x-device-id";

// ---- The session ----
bool IsLoggedIn();
const std::string& Token();                        // never to be logged or shown
void UpdateApiToken(const std::string& apiToken);  // an empty one is ignored
void ResetApiToken();
Action& OnUnauthorized();  // told when the back end rejects the token while the device is the authority
bool TryHandleUnauthorized(int statusCode);

// ---- What identifies a request ----
const std::string& GetDeviceId();
int BuildNumber();  // 1 until UpdateVersionCode
void UpdateVersionCode();
std::string GetLocalTimeZone();  // "07:00:00", "-03:30:00"
std::string GenerateNewUrId();

std::string EscapeQueryValue(std::string_view value);

// ---- Requests ----
// What may answer a GET before it is sent: the boot answers the loading screen's version check with the request that
// it sent behind the logo. True when it has taken the call over, to answer it on a later frame.
using GetInterceptor = bool (*)(const ApiCall& call);
void SetGetInterceptor(GetInterceptor interceptor);  // nullptr: every GET is sent

void Get(ApiCall call);
void Post(ApiCall call);
void PostParameter(ApiCall call);
void Delete(ApiCall call);

template <class Record>
using Callback = std::type_identity_t<std::function<void(Record)>>;

template <class Record>
constexpr bool kCanBeNull = std::is_same_v<Record, base::Json> || requires(Record record) { record.reset(); };

// A reply of null reaches a callback that takes an optional or a pointer as nothing; for any other record it is a reply
// that cannot be used, and so a time-out.
template <class Record>
ApiCall::Reader Reading(Callback<Record> callback) {
    if (!callback) return {};
    return [callback = std::move(callback)](const base::Json& json) {
        if (!kCanBeNull<Record> && json.is_null()) throw base::JsonError("the reply is null");
        callback(base::FromJson<Record>(json));
    };
}

template <class Reply, class Error>
ApiCall MakeCall(Owner owner, RequestBody request, std::string url, Callback<Reply> onResponse, Action timeoutEvent,
                 Callback<Error> onError, platform::HttpHeaders headers) {
    return {owner,
            url,
            request,
            Reading<Reply>(onResponse),
            timeoutEvent,
            Reading<Error>(onError),
            headers,
            typeid(Reply).name(),
            typeid(Error).name()};
}

// `Reply` and `Error` are records, lists of them, or base::Json.
template <class Reply, class Error = ErrorResponse>
void GetAPI(Owner owner, RequestBody request, std::string url, Callback<Reply> onResponse, Action timeoutEvent = {},
            Callback<Error> onError = {}, platform::HttpHeaders headers = {}) {
    Get(MakeCall<Reply, Error>(owner, request, url, onResponse, timeoutEvent, onError, headers));
}

template <class Reply, class Error = ErrorResponse>
void PostAPI(Owner owner, RequestBody request, std::string url, Callback<Reply> onResponse, Action timeoutEvent = {},
             Callback<Error> onError = {}, platform::HttpHeaders headers = {}) {
    Post(MakeCall<Reply, Error>(owner, request, url, onResponse, timeoutEvent, onError, headers));
}

// These two know neither the allow-list nor the 401 rule, and every failure is a time-out.
template <class Reply>
void PostAPIParameter(Owner owner, std::string urlWithParameter, Callback<Reply> onResponse, Action timeoutEvent = {}) {
    PostParameter({owner, urlWithParameter, nullptr, Reading<Reply>(onResponse), timeoutEvent});
}

template <class Reply>
void DeleteAccount(Owner owner, std::string url, Callback<Reply> onResponse, Action timeoutEvent = {}) {
    Delete({owner, url, nullptr, Reading<Reply>(onResponse), timeoutEvent});
}

}  // namespace game::APIUtils
