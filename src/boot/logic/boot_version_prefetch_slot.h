// The app-update check is sent early, under the logo, and its answer waits here for the loading screen's own request.
// That request then adopts the one in flight, gets the answer replayed, or misses and goes out as usual.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "base/json.h"
#include "base/named_enum.h"

namespace game {

NAMED_ENUM(BootVersionPrefetchDecision, SwitchOff, NotFirstBoot, Unreachable, TokenSet, AlreadySent, Send);
NAMED_ENUM(BootVersionPrefetchState, Empty, InFlight, Answered, Consumed);
NAMED_ENUM(BootVersionPrefetchAnswerKind, Success, Error, NoResponse);
NAMED_ENUM(BootVersionPrefetchOutcome, Miss, Adopt, Replay);
NAMED_ENUM(BootVersionPrefetchMiss, None, InvalidInput, Empty, OwnCall, KeyMismatch, Stale, PrefetchFailed, Consumed);
NAMED_ENUM(BootVersionPrefetchArrival, Ignored, Stored, Discarded, Deliver);

namespace BootVersionPrefetchRule {
BootVersionPrefetchDecision Decide(bool switchOn, bool firstBoot, bool networkReachable, bool hasToken,
                                   bool alreadySent);
}

struct BootVersionPrefetchAnswer {
    BootVersionPrefetchAnswerKind Kind = BootVersionPrefetchAnswerKind::NoResponse;
    base::Json Body;

    bool Succeeded() const { return Kind == BootVersionPrefetchAnswerKind::Success; }
};

// What makes two requests the same.
struct BootVersionPrefetchKey {
    std::string Url;
    std::map<std::string, std::string> Headers;
    std::string OutputType;
    std::string ErrorType;

    bool IsValid() const;
    bool Matches(const BootVersionPrefetchKey& other) const { return IsValid() && *this == other; }
    bool operator==(const BootVersionPrefetchKey&) const = default;
};

struct BootVersionPrefetchClaim {
    BootVersionPrefetchOutcome Outcome = BootVersionPrefetchOutcome::Miss;
    BootVersionPrefetchMiss Miss = BootVersionPrefetchMiss::None;
    BootVersionPrefetchAnswer Answer;  // of a replay
};

class BootVersionPrefetchSlot {
public:
    static constexpr double DefaultMaxAgeSeconds = 30;
    static constexpr int NoTicket = 0;

    explicit BootVersionPrefetchSlot(double maxAgeSeconds = DefaultMaxAgeSeconds) : _maxAgeSeconds(maxAgeSeconds) {}

    // A boot allows one early request. Neither of these takes an answer from a request that has adopted it.
    void BeginBoot(int bootId);
    void EndBoot();

    int BeginSend(const BootVersionPrefetchKey& key);  // NoTicket when refused
    void EndSend(int ticket);
    // On Deliver the answer is the adopter's.
    BootVersionPrefetchArrival Complete(int ticket, const BootVersionPrefetchAnswer& answer, double nowSeconds);
    BootVersionPrefetchClaim TryConsume(const BootVersionPrefetchKey& key, double nowSeconds);

    BootVersionPrefetchState State() const { return _entry.state; }
    bool IsSending() const { return _entry.isSending; }
    std::optional<int> BootId() const { return _bootId; }
    bool HasAttachedConsumer() const { return _attachedTicket != NoTicket; }

private:
    struct Entry {
        BootVersionPrefetchState state = BootVersionPrefetchState::Empty;
        int ticket = NoTicket;
        bool isSending = false;
        BootVersionPrefetchKey key;
        BootVersionPrefetchAnswer answer;
        double answeredAt = 0;
    };

    BootVersionPrefetchMiss WhyNot(const BootVersionPrefetchKey& key, double nowSeconds) const;

    double _maxAgeSeconds;
    std::optional<int> _bootId;
    bool _canSend = false;
    int _lastTicket = NoTicket;
    int _attachedTicket = NoTicket;
    Entry _entry;
};

}  // namespace game
