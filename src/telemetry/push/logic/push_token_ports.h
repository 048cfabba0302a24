// What the push-token machine needs of the world: the messaging service, the back end, the clocks, the network and the
// log, besides the store of store/logic/push_token_store.h. Answers may come inside the call or later, from any
// thread; the host hands them to the machine on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "store/logic/push_token_store.h"
#include "telemetry/push/logic/push_token_timing.h"

namespace game {

class IPushTokenProvider {
public:
    virtual ~IPushTokenProvider() = default;
    virtual bool IsReady() const = 0;
    virtual void Delete(std::function<void(PushTokenCallStatus)> onDone) = 0;
    virtual void Fetch(std::function<void(PushTokenFetchResult)> onDone) = 0;
};

class IPushTokenApi {
public:
    virtual ~IPushTokenApi() = default;
    virtual bool HasSession() const = 0;
    virtual void Upload(const std::string& token, std::function<void(PushTokenUploadAnswer)> onDone) = 0;
};

class IPushTokenClock {
public:
    virtual ~IPushTokenClock() = default;
    virtual std::int64_t NowMs() = 0;        // Unix milliseconds, for the records
    virtual std::int64_t MonotonicMs() = 0;  // for caps, backoffs and ticks
};

class IPushTokenNetwork {
public:
    virtual ~IPushTokenNetwork() = default;
    virtual bool IsReachable() const = 0;
};

class IPushTokenLog {
public:
    virtual ~IPushTokenLog() = default;
    virtual void Info(const std::string& message) = 0;
    virtual void Warn(const std::string& message) = 0;
    virtual void Breadcrumb(const std::string& message) = 0;  // also for the crash reports
};

// Building a batch. Each returns the batch unchanged where it would change nothing.
namespace PushTokenWrites {
bool IsEmpty(const PushTokenWrite& write);
PushTokenWrite SetDevice(PushTokenWrite write, const std::optional<PushTokenDeviceRecord>& device);
PushTokenWrite UpsertAccount(PushTokenWrite write, const std::optional<PushTokenAccountRecord>& record);
PushTokenWrite RemoveAccount(PushTokenWrite write, const std::string& accountKey);
PushTokenWrite RemoveAllAccounts(PushTokenWrite write);
PushTokenWrite RekeyAccount(PushTokenWrite write, const std::string& oldAccountKey, const std::string& newAccountKey);
// The later batch's changes after this one's; its device, else this one's.
PushTokenWrite Merge(PushTokenWrite earlier, const PushTokenWrite& later);
}  // namespace PushTokenWrites

}  // namespace game
