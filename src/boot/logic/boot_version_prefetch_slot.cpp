/*
 * Screens the early request and keeps its one answer until it is claimed. BeginBoot opens the slot
 * for a single send, BeginSend gives out a ticket, and Complete uses that ticket to match the
 * answer. TryConsume asks WhyNot first and then replays the answer or attaches to the request in
 * flight. The attached ticket lives outside the entry, so clearing the entry does not lose a
 * waiting adopter.
 */
#include "boot/logic/boot_version_prefetch_slot.h"

#include <set>

#include "base/strings.h"
#include "boot/logic/boot_numbers.h"

namespace game {

using BootNumbers::IsValidTime;
using EntryState = BootVersionPrefetchState;

BootVersionPrefetchDecision BootVersionPrefetchRule::Decide(bool switchOn, bool firstBoot, bool networkReachable,
                                                            bool hasToken, bool alreadySent) {
    using enum BootVersionPrefetchDecision;
    if (!switchOn) return SwitchOff;
    if (!firstBoot) return NotFirstBoot;
    if (!networkReachable) return Unreachable;
    if (hasToken) return TokenSet;
    return alreadySent ? AlreadySent : Send;
}

bool BootVersionPrefetchKey::IsValid() const {
    std::set<std::string> names;
    for (const auto& [name, value] : Headers) {
        // Names are compared in lower case: "Accept" and "accept" are two keys of the map, but
        // together they make the key invalid.
        if (name.empty() || !names.insert(base::ToLower(name)).second) return false;
    }
    return !Url.empty() && !OutputType.empty() && !ErrorType.empty();
}

void BootVersionPrefetchSlot::BeginBoot(int bootId) {
    // A repeat of the current id changes nothing, even after EndBoot, so it cannot open a second
    // send.
    if (std::exchange(_bootId, bootId) == bootId) return;
    _canSend = true;
    _entry = {};
}

void BootVersionPrefetchSlot::EndBoot() {
    _canSend = false;
    _entry = {};
}

int BootVersionPrefetchSlot::BeginSend(const BootVersionPrefetchKey& key) {
    if (!_canSend || !key.IsValid() || HasAttachedConsumer()) return NoTicket;
    _canSend = false;
    // After the largest int the count starts at 1 again, so no ticket ever equals NoTicket.
    _lastTicket = _lastTicket % std::numeric_limits<int>::max() + 1;
    _entry = {EntryState::InFlight, _lastTicket, true, key};
    return _lastTicket;
}

void BootVersionPrefetchSlot::EndSend(int ticket) {
    if (ticket == _entry.ticket) _entry.isSending = false;
}

BootVersionPrefetchArrival BootVersionPrefetchSlot::Complete(int ticket, const BootVersionPrefetchAnswer& answer,
                                                             double nowSeconds) {
    using enum BootVersionPrefetchArrival;
    if (ticket == NoTicket) return Ignored;
    // Must come before the entry is looked at: EndBoot or a new boot may have cleared it while the
    // adopter still waits.
    if (ticket == _attachedTicket) {
        _attachedTicket = NoTicket;
        return Deliver;
    }
    if (ticket != _entry.ticket || _entry.state != EntryState::InFlight) return Ignored;
    if (answer.Succeeded() && !IsValidTime(nowSeconds)) {
        _entry = {};
        return Discarded;
    }
    _entry.state = EntryState::Answered;
    _entry.answer = answer;
    _entry.answeredAt = nowSeconds;
    return Stored;
}

BootVersionPrefetchClaim BootVersionPrefetchSlot::TryConsume(const BootVersionPrefetchKey& key, double nowSeconds) {
    const BootVersionPrefetchMiss miss = WhyNot(key, nowSeconds);
    // These two can never be replayed, so the entry is dropped and the next claim finds it Empty.
    if (miss == BootVersionPrefetchMiss::PrefetchFailed || miss == BootVersionPrefetchMiss::Stale) _entry = {};
    if (miss != BootVersionPrefetchMiss::None) return {.Miss = miss};

    // The old state chooses between replay and adoption. The entry stays Consumed, so a second
    // claim misses.
    if (std::exchange(_entry.state, EntryState::Consumed) == EntryState::Answered) {
        return {.Outcome = BootVersionPrefetchOutcome::Replay, .Answer = std::exchange(_entry.answer, {})};
    }
    _attachedTicket = _entry.ticket;
    return {.Outcome = BootVersionPrefetchOutcome::Adopt};
}

BootVersionPrefetchMiss BootVersionPrefetchSlot::WhyNot(const BootVersionPrefetchKey& key, double nowSeconds) const {
    using enum BootVersionPrefetchMiss;
    if (!key.IsValid() || !IsValidTime(nowSeconds)) return InvalidInput;
    if (_entry.state == EntryState::Consumed) return Consumed;
    if (_entry.state == EntryState::Empty) return Empty;
    if (_entry.state == EntryState::Answered) {
        if (!_entry.answer.Succeeded()) return PrefetchFailed;
        if (nowSeconds < _entry.answeredAt) return InvalidInput;
        // With a limit of 30 seconds, an answer from second 10 is still good at 40 and stale just
        // after.
        if (!IsValidTime(_maxAgeSeconds) || nowSeconds - _entry.answeredAt > _maxAgeSeconds) return Stale;
    }
    if (!key.Matches(_entry.key)) return KeyMismatch;
    // Until EndSend, a matching request counts as the early one itself, which must not adopt its
    // own ticket.
    return _entry.isSending ? OwnCall : None;
}

}  // namespace game
