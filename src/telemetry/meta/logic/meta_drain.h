// The one sender of app events. Events wait in a persistent outbox; each tick does at most one thing: empty the outbox
// once the device turns out to be a test device, send a pending activation (which always goes first), or handle the
// outbox's oldest row: send it, hold it, drop it, or finish a send whose completion failed. It never throws.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "telemetry/meta/logic/meta_rules.h"

namespace game {

struct MetaOutboxItem {
    std::int64_t Seq = 0;
    std::optional<MetaEvent> Event;  // none for a row that no longer reads
    int Attempts = 0;
};

class IMetaOutboxPort {
public:
    virtual ~IMetaOutboxPort() = default;
    virtual std::optional<MetaOutboxItem> Peek() = 0;
    virtual bool Delete(std::int64_t seq) = 0;
    virtual bool CompleteSend(std::int64_t seq, const std::string& oneTimeKey) = 0;
    virtual bool IsOneTimeSent(const std::string& oneTimeKey) = 0;
    virtual int BumpAttempts(std::int64_t seq) = 0;  // negative when the store fails
    virtual int DeleteAll() = 0;
};

class IMetaGatesProvider {
public:
    virtual ~IMetaGatesProvider() = default;
    virtual MetaDispatchGates GatesFor(const MetaEvent& event) = 0;
};

class IMetaSdkPort {
public:
    virtual ~IMetaSdkPort() = default;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                             const MetaEventParameters& parameters) = 0;
    virtual void LogPurchase(double amount, const std::string& currency, const MetaEventParameters& parameters) = 0;
};

NAMED_ENUM(MetaDrainOutcome, Idle, PurgedForTest, ActivationHeld, ActivationDropped, ActivationSent, ActivationFailed,
           ActivationFailedDropped, EventHeld, EventDropped, EventUnreadableDeleted, EventSent, EventFailed,
           EventFailedDropped, EventDeleteRetried, Faulted);

struct MetaDrainResult {
    MetaDrainOutcome Outcome = MetaDrainOutcome::Idle;
    std::int64_t Seq = 0;
    int Attempts = 0;
    bool operator==(const MetaDrainResult&) const = default;
};

class MetaDrain {
public:
    // Throws std::invalid_argument naming the port that is missing.
    MetaDrain(IMetaOutboxPort* outbox, IMetaSdkPort* sdk, IMetaGatesProvider* gates,
              std::function<void(const std::exception&)> onError = {});

    void RequestActivation();
    void ClearActivation();
    bool IsActivationPending() const { return _activationPending; }
    MetaDrainResult Tick();

private:
    MetaDrainResult Step();
    MetaDrainResult ActivationStep(const MetaDispatchGates& gates);
    MetaDrainResult OutboxStep();
    void Report(const std::exception& error) const;

    const MetaEvent _activation = MetaEvent::ActivateApp();
    IMetaOutboxPort* _outbox;
    IMetaSdkPort* _sdk;
    IMetaGatesProvider* _gates;
    std::function<void(const std::exception&)> _onError;
    bool _activationPending = false;
    int _activationFailures = 0;
    bool _purgedForTest = false;
    std::optional<MetaOutboxItem> _sentAwaitingCompletion;
};

}  // namespace game
