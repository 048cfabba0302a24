/*
 * Chooses and performs one step per Tick, and turns exceptions into a Faulted result. Step first
 * asks the gates about the activation event, which also tells whether this is a test device, then
 * goes to ActivationStep while an activation is pending and to OutboxStep otherwise. A held
 * activation therefore holds up the outbox too. The ports are borrowed pointers and must outlive
 * the drain.
 */
#include "telemetry/meta/logic/meta_drain.h"

#include <stdexcept>

namespace game {

using enum MetaDrainOutcome;

MetaDrain::MetaDrain(IMetaOutboxPort* outbox, IMetaSdkPort* sdk, IMetaGatesProvider* gates,
                     std::function<void(const std::exception&)> onError)
    : _outbox(outbox), _sdk(sdk), _gates(gates), _onError(std::move(onError)) {
    if (!outbox) throw std::invalid_argument("outbox");
    if (!sdk) throw std::invalid_argument("sdk");
    if (!gates) throw std::invalid_argument("gates");
}

void MetaDrain::RequestActivation() {
    // A repeated request keeps the failure count, so it cannot extend the retries of the pending
    // one.
    if (_activationPending) return;
    _activationFailures = 0;
    _activationPending = true;
}

void MetaDrain::ClearActivation() {
    _activationPending = false;
    _activationFailures = 0;
}

MetaDrainResult MetaDrain::Tick() {
    try {
        return Step();
    } catch (const std::exception& error) {
        Report(error);
        return {Faulted};
    }
}

MetaDrainResult MetaDrain::Step() {
    const MetaDispatchGates gates = _gates->GatesFor(_activation);
    if (gates.StatusResolved && gates.DeviceStatus == MetaDeviceTestStatus::Test) {
        // The flag limits the purge to one tick for as long as the status stays Test. It is set
        // after DeleteAll, so a purge that throws is tried again on the next tick.
        if (!_purgedForTest) {
            ClearActivation();
            _outbox->DeleteAll();
            _purgedForTest = true;
            return {PurgedForTest};
        }
    } else {
        _purgedForTest = false;
    }
    return _activationPending ? ActivationStep(gates) : OutboxStep();
}

MetaDrainResult MetaDrain::ActivationStep(const MetaDispatchGates& gates) {
    switch (MetaDispatchRule::Decide(&_activation, gates)) {
        case MetaDispatchDecision::Send: try { _sdk->ActivateApp();
            } catch (const std::exception& error) {
                Report(error);
                // Failures 1 and 2 leave the activation pending for another tick; the third gives
                // it up. The result says 3 literally because ClearActivation has already reset the
                // counter.
                if (++_activationFailures > 2) {
                    ClearActivation();
                    return {ActivationFailedDropped, 0, 3};
                }
                return {ActivationFailed, 0, _activationFailures};
            }
            ClearActivation();
            return {ActivationSent};
        case MetaDispatchDecision::Hold: return {ActivationHeld};
        default: ClearActivation(); return {ActivationDropped};
    }
}

MetaDrainResult MetaDrain::OutboxStep() {
    const std::optional<MetaOutboxItem> head = _outbox->Peek();
    if (!head) return {Idle};
    const std::int64_t seq = head->Seq;
    // This row was already sent and only its completion failed, so just the completion is
    // repeated; sending again would count the event twice.
    if (_sentAwaitingCompletion && _sentAwaitingCompletion->Seq == seq) {
        // If the row no longer reads, the remembered copy still supplies the one-time key.
        const MetaOutboxItem& sent = head->Event ? *head : *_sentAwaitingCompletion;
        if (_outbox->CompleteSend(seq, sent.Event ? sent.Event->OneTimeKey : "")) _sentAwaitingCompletion.reset();
        return {EventDeleteRetried, seq};
    }
    // Activations travel by the pending flag, so a row of that kind is removed like an unreadable
    // one.
    if (!head->Event || head->Event->Kind == MetaEventKind::ActivateApp) {
        _outbox->Delete(seq);
        return {EventUnreadableDeleted, seq};
    }
    const MetaEvent& event = *head->Event;
    MetaDispatchGates gates = _gates->GatesFor(event);
    gates.AlreadySent = !event.OneTimeKey.empty() && _outbox->IsOneTimeSent(event.OneTimeKey);
    switch (MetaDispatchRule::Decide(&event, gates)) {
        case MetaDispatchDecision::Hold: return {EventHeld, seq};
        case MetaDispatchDecision::Drop: _outbox->Delete(seq); return {EventDropped, seq};
        default: break;
    }
    try {
        if (event.Kind == MetaEventKind::Purchase) {
            _sdk->LogPurchase(event.Amount, event.Currency, event.Parameters);
        } else {
            _sdk->LogAppEvent(event.Name, event.ValueToSum, event.Parameters);
        }
    } catch (const std::exception& error) {
        Report(error);
        const int attempts = _outbox->BumpAttempts(seq);
        if (MetaOutboxPolicy::ShouldDropAfterFailedAttempt(attempts)) {
            _outbox->Delete(seq);
            return {EventFailedDropped, seq, attempts};
        }
        return {EventFailed, seq, attempts};
    }
    // Remembered before CompleteSend, so that whether it returns false or throws, the next tick
    // finishes this row instead of sending it again.
    _sentAwaitingCompletion = head;
    if (_outbox->CompleteSend(seq, event.OneTimeKey)) _sentAwaitingCompletion.reset();
    return {EventSent, seq};
}

void MetaDrain::Report(const std::exception& error) const {
    if (!_onError) return;
    // An exception from the handler is swallowed, so it cannot replace the outcome of the step
    // being reported.
    try {
        _onError(error);
    } catch (const std::exception&) {
    }
}

}  // namespace game
