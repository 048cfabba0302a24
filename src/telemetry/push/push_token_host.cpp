/*
 * Connects the push-token machine to the engine, the messaging service and the back end. The
 * start-up hook and the session functions go through EnsureMachine, which builds the provider, the
 * api client, the machine and the ticking component, and tries again on a later call when a build
 * fails. What they share lives in one Host. A request to the service or the back end is a tracked
 * call that ends by an answer, a failure or a time cap. Tokens that the service pushes wait in a
 * locked queue until Update hands them on. Update and the session functions catch and log standard
 * exceptions.
 */
#include "telemetry/push/push_token_host.h"

#include <atomic>
#include <deque>
#include <mutex>

#include "base/calendar.h"
#include "base/global.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "engine/scene/register.h"
#include "engine/scene/scenes.h"
#include "engine/time/clock.h"
#include "platform/analytics_port.h"
#include "platform/device.h"
#include "platform/ports.h"
#include "platform/version_code.h"
#include "store/device/app_meta_push_token_store.h"
#include "store/device/app_meta_store.h"
#include "telemetry/analytics_manager.h"
#include "telemetry/push/logic/push_token_lifecycle.h"
#include "telemetry/push/logic/push_token_text.h"
#include "telemetry/push/push_token_session.h"

namespace game {
namespace {

using PushTokenRedaction::Tail;
namespace Text = PushTokenLogText;

// Each write runs inside Guard because these lines are also written from catch blocks and service
// callbacks, where an exception out of the logger would skip the answer that comes next. Text that
// a caller joins together is built before the call, so Guard does not cover it.
class PushTokenLogSink final : public IPushTokenLog {
public:
    static constexpr char Prefix[] = "[PushToken] ";

    void Info(const std::string& message) override {
        Guard([&] { base::Log("{}{}", Prefix, message); });
    }
    void Warn(const std::string& message) override {
        Guard([&] { base::LogWarning("{}{}", Prefix, message); });
    }
    void Breadcrumb(const std::string& message) override {
        Guard([&] {
            // The plain log line goes first, so it is kept when there is no analytics manager or
            // when the manager throws.
            base::Log("{}breadcrumb {}", Prefix, message);
            if (auto* analytics = RunLongManager<BrekAnalyticsManager>::Instance())
                analytics->LogCrashlyticsBreadcrumb(Prefix + message);
        });
    }

private:
    template <class Write>
    static void Guard(Write write) {
        try {
            write();
        } catch (const std::exception&) {
        }
    }
};

PushTokenLogSink& Sink() {
    static PushTokenLogSink sink;
    return sink;
}

class EngineClock final : public IPushTokenClock {
public:
    std::int64_t NowMs() override { return base::UnixNowMs(); }
    std::int64_t MonotonicMs() override {
        try {
            return _monotonic.FromSeconds(engine::RealTime());
        } catch (const std::exception&) {
            // A failed clock read repeats the last value instead of falling to zero, so a running
            // call neither reaches its cap early nor sees time go backwards.
            return _monotonic.LastMs;
        }
    }

private:
    PushTokenMonotonicGuard _monotonic;
};

class EngineNetwork final : public IPushTokenNetwork {
public:
    bool IsReachable() const override {
        try {
            return platform::Device().isNetworkReachable;
        } catch (const std::exception&) {
            // A state that cannot be read counts as offline, so a failed read does not pass for a
            // usable connection.
            return false;
        }
    }
};

// The messaging service's half. Its answers come through the tracker, so they reach the machine on the main thread.
class MessagingTokenProvider final : public IPushTokenProvider {
public:
    // Counted in monotonic milliseconds from the start of a call: one begun at 5000 has its cap at
    // 25000. The cap is checked from Tick, which Update drives about once a second, so it can be
    // noticed a little late.
    static constexpr std::int64_t CapMs = 20000;
    static constexpr char Tag[] = "provider: ";

    MessagingTokenProvider(IPushTokenClock& clock, IPushTokenLog& log) : _clock(clock), _log(log), _calls(&log, Tag) {}

    void MarkReady() {
        // exchange returns the old value, so the line is logged for the first call only, even when
        // two threads arrive together.
        if (_ready.exchange(1) == 0) _log.Info(std::string(Tag) + "ready");
    }
    bool IsReady() const override { return _ready.load() == 1; }

    // The call is tracked before it is launched, since the reply, and also a failure inside
    // Launch, must answer through its handle. Whichever of reply, failure or cap settles the call
    // first supplies the result; a later one is logged and dropped.
    void Fetch(std::function<void(PushTokenFetchResult)> onDone) override {
        auto call = _calls.Track(PushTokenSettleOnce::Begin(_clock.MonotonicMs(), CapMs), [this, onDone] {
            _log.Warn(std::string(Tag) + "fetch reached its cap");
            onDone(PushTokenFetchResult::TimedOut());
        });
        const auto answer = [this, call, onDone](PushTokenFetchResult result) {
            const bool taken = _calls.Answer(call, [this, onDone, result] {
                // Stored inside the accepted answer, so a reply that comes after the cap leaves
                // the remembered token as it was.
                if (result.Succeeded()) _lastFetchedToken = result.Token;
                onDone(result);
            });
            if (!taken) _log.Info(std::string(Tag) + "fetch answered after it was settled; dropped");
        };
        Launch(
            "fetch", call,
            [&] {
                // The reply can arrive after Fetch has returned, so the inner callback holds the
                // answer lambda by value, and with it the call and onDone. Capturing by reference
                // here would leave it pointing into a finished stack frame.
                platform::Use<platform::MessagingPort>().FetchToken(
                    [this, answer](platform::MessagingTokenAnswer reply) {
                        if (!Completed("fetch", reply)) return answer(PushTokenFetchResult::Failed());
                        if (base::IsBlank(reply.text)) _log.Warn(std::string(Tag) + "fetch returned a blank token");
                        answer(PushTokenFetchResult::Fetched(reply.text));
                    });
            },
            [&] { answer(PushTokenFetchResult::Failed()); });
    }

    void Delete(std::function<void(PushTokenCallStatus)> onDone) override {
        auto call = _calls.Track(PushTokenSettleOnce::Begin(_clock.MonotonicMs(), CapMs), [this, onDone] {
            _log.Warn(std::string(Tag) + "delete reached its cap");
            onDone(PushTokenCallStatus::TimedOut);
        });
        const auto answer = [this, call, onDone](PushTokenCallStatus status) {
            if (!_calls.Answer(call, [onDone, status] { onDone(status); }))
                _log.Info(std::string(Tag) + "delete answered after it was settled; dropped");
        };
        Launch(
            "delete", call,
            [&] {
                platform::Use<platform::MessagingPort>().DeleteToken(
                    [this, answer](platform::MessagingTokenAnswer reply) {
                        if (!Completed("delete", reply)) return answer(PushTokenCallStatus::Failed);
                        _lastFetchedToken.clear();
                        // Empties the queue under its lock, so a token still waiting there when
                        // the delete succeeds is not handed to the machine by a later Update.
                        if (const std::size_t dropped = TakeReceived().size())
                            _log.Info(fmt::format("{}delete dropped {} queued token events", Tag, dropped));
                        answer(PushTokenCallStatus::Succeeded);
                    });
            },
            [&] { answer(PushTokenCallStatus::Failed); });
    }

    void Tick(std::int64_t nowMs) { _calls.Tick(nowMs); }

    // The lock covers only the push onto the queue and is released before the log line is written.
    // Repeated tokens are kept in order of arrival; nothing here compares them.
    void EnqueueReceivedToken(const std::string& token) {
        if (base::IsBlank(token)) return _log.Warn(std::string(Tag) + "blank received token dropped");
        {
            const std::lock_guard lock(_receivedLock);
            _received.push_back(token);
        }
        _log.Info(std::string(Tag) + "token received " + Tail(token));
    }

    std::deque<std::string> TakeReceived() {
        const std::lock_guard lock(_receivedLock);
        // Swaps in an empty queue and returns the old one, so the caller walks the tokens without
        // holding the lock. A token that arrives meanwhile waits for the next take.
        return std::exchange(_received, {});
    }

    const std::string& LastFetchedToken() const { return _lastFetchedToken; }

private:
    // Both start and fail run before Launch returns, which is why the callers may capture by
    // reference in them. When the service is not ready, or start throws, fail answers through the
    // tracker, so the call need not wait for its cap.
    template <class Start, class Fail>
    void Launch(const char* what, const std::shared_ptr<PushTokenCallTracker::Call>& call, Start start, Fail fail) {
        if (!IsReady()) {
            _log.Warn(fmt::format("{}{} asked before Firebase is ready", Tag, what));
            fail();
        } else {
            try {
                start();
            } catch (const std::exception& error) {
                _log.Warn(fmt::format("{}{} threw {}", Tag, what, Text::Fault(error)));
                fail();
            }
        }
        // Runs on both branches, also after fail has answered, so the tracker is told that the
        // launch is over whatever its outcome.
        _calls.MarkLaunched(call);
    }

    bool Completed(const char* what, const platform::MessagingTokenAnswer& reply) {
        using enum platform::MessagingTokenAnswer::Outcome;
        if (reply.outcome == Cancelled) _log.Warn(fmt::format("{}{} canceled", Tag, what));
        // The service's own error text stays out of the log: it only decides between "unknown
        // error" and "service error".
        if (reply.outcome == Faulted)
            _log.Warn(
                fmt::format("{}{} failed: {}", Tag, what, reply.text.empty() ? "unknown error" : "service error"));
        return reply.outcome == Completed;
    }

    IPushTokenClock& _clock;
    IPushTokenLog& _log;
    PushTokenCallTracker _calls;
    std::mutex _receivedLock;
    std::deque<std::string> _received;
    std::atomic<int> _ready{0};
    std::string _lastFetchedToken;
};

// The back end's half, over what the back end's client handed over.
class PushTokenApiClient final : public IPushTokenApi {
public:
    static constexpr std::int64_t CapMs = 12000;
    static constexpr char Tag[] = "api: ";

    // The back end is held by reference to the Host's member, not copied, so one installed after
    // the machine was built is used from the next call on.
    PushTokenApiClient(IPushTokenClock& clock, IPushTokenLog& log, const PushTokenBackEnd& backEnd)
        : _clock(clock), _log(log), _calls(&log, Tag), _backEnd(backEnd) {}

    // An empty callback means no session. Without the first test, calling it would throw
    // std::bad_function_call.
    bool HasSession() const override { return _backEnd.hasSession && _backEnd.hasSession(); }

    void Upload(const std::string& token, std::function<void(PushTokenUploadAnswer)> onDone) override {
        auto call = _calls.Track(PushTokenSettleOnce::Begin(_clock.MonotonicMs(), CapMs), [this, onDone] {
            _log.Warn(std::string(Tag) + "upload reached its cap");
            onDone(PushTokenUploadAnswer::CapHit());
        });
        const auto answer = [this, call, onDone](PushTokenUploadAnswer reply) {
            if (!_calls.Answer(call, [onDone, reply] { onDone(reply); }))
                _log.Info(
                    fmt::format("{}upload answer {} after it was settled; dropped", Tag, base::EnumName(reply.Kind)));
        };
        // A blank token is answered through the tracker without a request, so the caller gets its
        // result by the same path as for a real upload.
        if (base::IsBlank(token)) {
            _log.Warn(std::string(Tag) + "blank token not sent");
            answer(PushTokenUploadAnswer::ErrorBody());
        } else {
            try {
                // Caught just below, so a missing back end ends in the same NoResponse answer as a
                // post that throws.
                if (!_backEnd.post) throw std::logic_error("no back end was handed over");
                _backEnd.post(token, answer);
            } catch (const std::exception& error) {
                _log.Warn(std::string(Tag) + "upload threw " + Text::Fault(error));
                answer(PushTokenUploadAnswer::NoResponse());
            }
        }
        _calls.MarkLaunched(call);
    }

    void Tick(std::int64_t nowMs) { _calls.Tick(nowMs); }

private:
    IPushTokenClock& _clock;
    IPushTokenLog& _log;
    PushTokenCallTracker _calls;
    const PushTokenBackEnd& _backEnd;
};

// Members are destroyed from the bottom up: the machine goes before the api and the provider it
// refers to, and those go before the clock and the back end. Keep this order when adding a member,
// or a destructor may run against an object that is already gone.
struct Host {
    PushTokenBackEnd backEnd;
    EngineClock clock;
    EngineNetwork network;
    AppMetaPushTokenStore store;
    PushTokenTickPacer pacer{BrekPushTokenLifecycle::TickIntervalMs};
    PushTokenNetworkEdge networkEdge;
    PushTokenResumeGate resumeGate;
    bool hostCreated = false;
    std::unique_ptr<MessagingTokenProvider> provider;
    std::unique_ptr<PushTokenApiClient> api;
    std::unique_ptr<PushTokenLifecycle> machine;
    int buildFailures = 0;
    // Remembers a ready signal that came while there was no provider to take it; BuildMachine
    // passes it on.
    bool firebaseReadyEarly = false;
};

Host& TheHost() {
    return base::Global<Host>();
}

// Builds everything in locals and moves it into the Host near the end, so a constructor that
// throws leaves no half-built set behind. The move hands over the pointers only; the objects stay
// where they are, and the references the machine took to them stay valid.
void BuildMachine() {
    Host& host = TheHost();
    try {
        auto provider = std::make_unique<MessagingTokenProvider>(host.clock, Sink());
        auto api = std::make_unique<PushTokenApiClient>(host.clock, Sink(), host.backEnd);
        auto machine = std::make_unique<PushTokenLifecycle>(host.store, *provider, *api, host.clock, host.network,
                                                            &Sink(), /*guestsAllowed=*/true);
        if (host.firebaseReadyEarly) provider->MarkReady();
        const bool reachable = host.network.IsReachable();
        // Gives the edge detector its starting state, so the first Update compares against the
        // network as it was at build time.
        host.networkEdge.Observe(reachable);
        // The start line has its own try because reading the version or the device id may throw,
        // and a missing log line must not stop the build.
        try {
            Sink().Info(fmt::format("host start version={} platform=desktop device={} network={} failedBuilds={}",
                                    platform::VersionCode::GetVersionCode(), Tail(platform::Device().uniqueId),
                                    Text::Flag(reachable), host.buildFailures));
        } catch (const std::exception& error) {
            Sink().Warn("host start line faulted: " + Text::Fault(error));
        }
        host.api = std::move(api);
        // Reset only after the start line has reported the count: three failed builds and then a
        // good one log failedBuilds=3.
        host.buildFailures = 0;
        host.machine = std::move(machine);
        host.provider = std::move(provider);
        // Takes a turn from the pacer now, so the first regular tick falls about one interval
        // after the build and not straight away.
        host.pacer.TryTick(host.clock.MonotonicMs());
    } catch (const std::exception& error) {
        // Only the first failure in a row is logged. Update retries at each tick, so a lasting
        // fault would otherwise add a line every second.
        if (host.buildFailures++ == 0)
            Sink().Warn("machine build faulted: " + Text::Fault(error) + "; retried on the next call");
    }
}

// The line goes to the log, and the event to the machine when there is one.
template <class Event>
void Forward(const std::string& line, Event event) {
    PushTokenLifecycle* machine = BrekPushTokenLifecycle::EnsureMachine();
    // The event is dropped, not queued: a machine built later does not hear of it.
    if (!machine) return Sink().Warn(line + "; dropped: the host could not start");
    Sink().Info(line);
    event(*machine);
}

// Callers build their log text and string copies inside work, so a failure there is caught too.
// After a fault the result is a default value: an empty string for LastFetchedToken, nothing for
// void work.
template <class Work>
auto Guarded(const char* operation, Work work) -> decltype(work()) {
    try {
        return work();
    } catch (const std::exception& error) {
        Sink().Warn(fmt::format("session {} faulted: {}", operation, Text::Fault(error)));
        return decltype(work())();
    }
}

const engine::StartUpHook kInstall(engine::StartUp::AfterFirstScene, "BrekPushTokenLifecycle",
                                   [] { BrekPushTokenLifecycle::EnsureMachine(); });

}  // namespace

REGISTER_COMPONENT(BrekPushTokenLifecycle);

void BrekPushTokenLifecycle::InstallBackEnd(PushTokenBackEnd backEnd) {
    TheHost().backEnd = std::move(backEnd);
}

IPushTokenLog& BrekPushTokenLifecycle::Log() {
    return Sink();
}

PushTokenLifecycle* BrekPushTokenLifecycle::Machine() {
    return TheHost().machine.get();
}

PushTokenLifecycle* BrekPushTokenLifecycle::EnsureMachine() {
    Host& host = TheHost();
    if (!host.machine) BuildMachine();
    // The machine and the node are tested separately, so one can exist without the other and only
    // the missing one is tried again. The flag is set last, after the component has been added.
    if (!host.hostCreated) {
        try {
            engine::Node* node = engine::Node::Create("BrekPushTokenLifecycle");
            node->KeepAcrossScenes();
            node->Add<BrekPushTokenLifecycle>();
            host.hostCreated = true;
        } catch (const std::exception& error) {
            Sink().Warn("host object faulted: " + Text::Fault(error) + "; retried on the next call");
        }
    }
    return host.machine.get();
}

void BrekPushTokenLifecycle::OnCreate() {
    // Only one component may drive the shared Host. A second one, for example from a scene that
    // holds its own, removes its node.
    if (engine::FindComponent<BrekPushTokenLifecycle>() != this) GetNode()->Destroy();
}

void BrekPushTokenLifecycle::OnDestroy() {}

void BrekPushTokenLifecycle::Update() {
    Host& host = TheHost();
    // The pacer is asked before anything else, so frames between ticks cost only a clock read, and
    // a failing build is retried at tick rate and not on each frame.
    if (!host.pacer.TryTick(host.clock.MonotonicMs())) return;
    try {
        PushTokenLifecycle* machine = EnsureMachine();
        if (!machine || !host.provider) return;
        const std::int64_t now = host.clock.MonotonicMs();
        // The provider and the api tick in separate try blocks, so a callback that throws from one
        // does not keep the other from checking its caps.
        try {
            host.provider->Tick(now);
        } catch (const std::exception& error) {
            Sink().Warn("provider: tick threw " + Text::Fault(error));
        }
        try {
            host.api->Tick(now);
        } catch (const std::exception& error) {
            Sink().Warn("api: tick threw " + Text::Fault(error));
        }
        // Comes after the two ticks, so results they deliver reach the machine before newly pushed
        // tokens do, and before its own Tick below.
        for (const std::string& token : host.provider->TakeReceived()) machine->TokenReceived(token);
        switch (host.networkEdge.Observe(host.network.IsReachable())) {
            case PushTokenNetworkChange::Restored:
                Sink().Info("network restored");
                machine->OnNetworkRestored();
                break;
            // A loss is only logged. The machine holds the network port and can ask it for the
            // state itself.
            case PushTokenNetworkChange::Lost: Sink().Info("network lost"); break;
            default: break;
        }
        machine->Tick();
    } catch (const std::exception& error) {
        Sink().Warn("tick faulted: " + Text::Fault(error));
    }
}

void BrekPushTokenLifecycle::Leave(const char* signal) {
    if (TheHost().resumeGate.Leave()) Sink().Info(std::string("app left signal=") + signal);
}

// Pause and focus can both report the same return, so the gate decides which signal counts and the
// rest end here. This does not build a machine: without one the resume is logged and goes no
// further.
void BrekPushTokenLifecycle::Return(const char* signal) {
    Host& host = TheHost();
    if (!host.resumeGate.TryResume()) return;
    Sink().Info(std::string("app resumed signal=") + signal);
    try {
        if (host.machine) host.machine->OnResume();
    } catch (const std::exception& error) {
        Sink().Warn("resume faulted: " + Text::Fault(error));
    }
}

// ---- The session's entry ----

namespace PushTokenSession {

void Started(std::string_view accountKey, std::string_view userCode, bool isGuest, std::string_view path) {
    Guarded("Started", [&] {
        // The lambda may capture the views by reference because Forward runs it before returning;
        // the machine is given its own strings.
        Forward(Text::Call("session start", path, accountKey) + " user=" + Text::Show(userCode) +
                    " guest=" + Text::Flag(isGuest),
                [&](PushTokenLifecycle& machine) {
                    machine.SessionStarted(std::string(accountKey), std::string(userCode), isGuest);
                });
    });
}

void SessionTokenRefreshed(std::string_view accountKey, std::string_view path) {
    Guarded("SessionTokenRefreshed", [&] {
        Forward(Text::Call("session refreshed", path, accountKey),
                [&](PushTokenLifecycle& machine) { machine.SessionTokenRefreshed(std::string(accountKey)); });
    });
}

void SessionTokenRefreshedFor(std::string_view externalId, std::string_view userType, std::string_view path) {
    Guarded("SessionTokenRefreshedFor", [&] {
        const auto account = AppMetaStore::Resolve(std::string(externalId), std::string(userType));
        // An account that cannot be resolved is passed on with an empty key, not dropped. The
        // temporary string lives until the call ends, so the view into it stays valid.
        SessionTokenRefreshed(account ? account->DbName : std::string(), path);
    });
}

void LoggingOut(std::string_view accountKey, std::string_view path) {
    Guarded("LoggingOut", [&] {
        Forward(Text::Call("logging out", path, accountKey),
                [&](PushTokenLifecycle& machine) { machine.LoggingOut(std::string(accountKey)); });
    });
}

void AccountDeleted(std::string_view accountKey, std::string_view path) {
    Guarded("AccountDeleted", [&] {
        Forward(Text::Call("account deleted", path, accountKey),
                [&](PushTokenLifecycle& machine) { machine.AccountDeleted(std::string(accountKey)); });
    });
}

void AccountRekeyed(std::string_view oldAccountKey, std::string_view newAccountKey) {
    Guarded("AccountRekeyed", [&] {
        Forward("account rekeyed old=" + Text::Account(oldAccountKey) + " new=" + Text::Account(newAccountKey),
                [&](PushTokenLifecycle& machine) {
                    machine.AccountRekeyed(std::string(oldAccountKey), std::string(newAccountKey));
                });
    });
}

void EnvironmentReset(std::string_view path) {
    Guarded("EnvironmentReset", [&] {
        Forward("environment reset path=" + Text::Show(path),
                [](PushTokenLifecycle& machine) { machine.EnvironmentReset(); });
    });
}

void NotifyFirebaseReady() {
    Guarded("NotifyFirebaseReady", [] {
        // Tries to build first, so the early flag is needed only when that build fails.
        BrekPushTokenLifecycle::EnsureMachine();
        if (auto& provider = TheHost().provider) return provider->MarkReady();
        TheHost().firebaseReadyEarly = true;
        Sink().Warn("firebase ready while the host cannot start; applied when it does");
    });
}

// Neither builds nor enters the machine: the token goes into the provider's queue, and a later
// Update delivers it.
void TokenReceived(std::string_view token) {
    Guarded("TokenReceived", [&] {
        if (auto& provider = TheHost().provider) return provider->EnqueueReceivedToken(std::string(token));
        Sink().Warn("token received before the host runs; dropped token=" + Tail(token));
    });
}

std::string LastFetchedToken() {
    return Guarded("LastFetchedToken", [] {
        // The lambda returns by value, so the caller gets a copy that later fetches and deletes do
        // not change.
        if (auto& provider = TheHost().provider) return provider->LastFetchedToken();
        Sink().Warn("last fetched token read before the host runs; none");
        return std::string();
    });
}

}  // namespace PushTokenSession

}  // namespace game
