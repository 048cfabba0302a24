// What keeps damage numbers and "Critical" and "Miss" texts readable when dozens of units trade blows.
// Times are game seconds.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "base/fields.h"
#include "base/named_enum.h"

namespace game {

NAMED_ENUM(CombatPopupChannel, Damage, Critical, Evade);

// Configs/CombatPopupConfig is copied over these at the start of each battle.
struct CombatPopupTuning {
    static CombatPopupTuning& Active();
    void Reset() { *this = {}; }

    float DamageNumberIntervalSeconds = 0.05f;
    float CriticalPopupIntervalSeconds = 0.15f;
    float EvadePopupIntervalSeconds = 0.15f;
    float BossCriticalPopupIntervalSeconds = 0.15f;
    int PendingHitCapacity = 3;
    float PopupLifetimeSeconds = 0.6f;
    bool PopupUsesUnscaledTime = true;
    bool CompensateLifetimeForGameSpeed = true;
    float CombatIconOpacity = 1;

    FIELDS(base::As("damageNumberIntervalSeconds", DamageNumberIntervalSeconds),
           base::As("criticalPopupIntervalSeconds", CriticalPopupIntervalSeconds),
           base::As("evadePopupIntervalSeconds", EvadePopupIntervalSeconds),
           base::As("bossCriticalPopupIntervalSeconds", BossCriticalPopupIntervalSeconds),
           base::As("pendingHitCapacity", PendingHitCapacity), base::As("popupLifetimeSeconds", PopupLifetimeSeconds),
           base::As("popupUsesUnscaledTime", PopupUsesUnscaledTime),
           base::As("compensateLifetimeForGameSpeed", CompensateLifetimeForGameSpeed),
           base::As("combatIconOpacity", CombatIconOpacity));

    float IntervalFor(CombatPopupChannel channel) const;
};

// Lets one unit's numbers out one at a time; what does not fit is added to the newest.
class CombatDamageNumberQueue {
public:
    static constexpr int DefaultCapacity = 3;

    CombatDamageNumberQueue() = default;
    explicit CombatDamageNumberQueue(int capacity) { SetCapacity(capacity); }

    void Enqueue(float value);
    std::optional<float> TryDequeue(float now, float intervalSeconds);
    std::optional<float> DrainAll();  // their sum
    void Reset();

    int Capacity() const { return _capacity; }
    void SetCapacity(int capacity) { _capacity = std::max(capacity, 1); }
    int PendingCount() const { return std::ssize(_pending); }
    bool HasPending() const { return !_pending.empty(); }

private:
    std::vector<float> _pending;
    int _capacity = DefaultCapacity;
    float _nextEmitTime = 0;
};

class CombatPopupRateLimiter {
public:
    static constexpr int ChannelCount = 3;

    bool TryEmit(CombatPopupChannel channel, float now, float intervalSeconds);
    void Reset() { _nextEmitTimes = {}; }

private:
    std::array<float, ChannelCount> _nextEmitTimes{};
};

struct CombatPopupPresentation {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;  // of the number, which a critical hit hides behind its own mark
    bool ShowCrit = false;
    float Lifetime = 0;
    bool UnscaledTime = false;
};

struct CombatPopupPresenterPolicy {
    static CombatPopupPresentation Resolve(bool isCritical, float gameSpeed,
                                           const CombatPopupTuning& tuning = CombatPopupTuning::Active());
};

// A rolling drawing order, so that newer popups lie over older ones.
struct CombatPopupSortingOrder {
    static constexpr int BaseOrder = 1000;
    static constexpr int BandSize = 100;

    static int Current();
    static int Next();
    static void Reset();
};

// Remembers something about each popup. The key is a handle that compares by identity and may outlive its popup.
template <class Key, class Value>
class CombatPopupObjectCache {
public:
    static constexpr int DefaultCapacity = 512;

    explicit CombatPopupObjectCache(std::function<bool(const Key&)> isKeyAlive, int capacity = DefaultCapacity)
        : _isKeyAlive(std::move(isKeyAlive)), _capacity(std::max(capacity, 1)) {}

    std::optional<Value> TryGet(const Key& key) const {
        const auto entry = std::ranges::find(_entries, key, &Entry::first);
        return key && entry != _entries.end() ? std::optional(entry->second) : std::nullopt;
    }

    // A full cache drops its dead keys first, and grows when it has none.
    void Set(const Key& key, Value value) {
        if (!key) return;
        if (const auto entry = std::ranges::find(_entries, key, &Entry::first); entry != _entries.end()) {
            entry->second = std::move(value);
            return;
        }
        if (Count() >= _capacity) Prune();
        _entries.emplace_back(key, std::move(value));
    }

    int Prune() {
        if (!_isKeyAlive) return 0;
        return std::erase_if(_entries, [this](const Entry& entry) { return !_isKeyAlive(entry.first); });
    }

    void Clear() { _entries.clear(); }
    int Count() const { return std::ssize(_entries); }
    int Capacity() const { return _capacity; }

private:
    using Entry = std::pair<Key, Value>;

    std::vector<Entry> _entries;
    std::function<bool(const Key&)> _isKeyAlive;
    int _capacity;
};

}  // namespace game
