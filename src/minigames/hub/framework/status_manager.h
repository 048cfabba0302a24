// Timed statuses of a mini-game creature (a shield, invisibility, a slow): at most one of each type, renewed only by a
// longer one, counted down only while the game lets them run, with a warning shortly before each ends. The types
// are the game's own numbers; 0 is none.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace game::minigame {

class StatModifier {
public:
    StatModifier(int type, float duration) : _type(type), _duration(duration), remaining(duration) {}
    virtual ~StatModifier() = default;

    int Type() const { return _type; }
    float Duration() const { return _duration; }
    bool DoNotifyExpired = false;

    void UpdateRemainingDuration(float seconds) { remaining -= seconds; }
    void Extend(float seconds) {
        remaining += seconds;
        _duration = remaining;
        DoNotifyExpired = false;
    }
    void Reset(float newDuration) {
        _duration = remaining = newDuration;
        DoNotifyExpired = false;
    }
    bool IsValid() const { return remaining >= 0; }
    float GetRemainingDuration() const { return remaining; }

private:
    int _type;
    float _duration;
    float remaining;
};

class StatusManager final : public engine::Component {
public:
    float notifyExpiredThreshold = 2;  // seconds before the end that warn
    FIELDS(notifyExpiredThreshold);

    Event<int> OnStatusReceived, OnStatusExpired, OnStatusRenewed, OnStatusAboutToExpire;
    // Whether statuses run down now; by default always. Cyclopuff's run only while its game is Running.
    std::function<bool()> isRunning;

    void HandleNewStatus(std::unique_ptr<StatModifier> newStatus);
    bool IsStatusActive(int type) const;
    const StatModifier* Find(int type) const;
    void Clear();
    // Lengthens a running status (never starts one); its warning may come again.
    void AddDuration(int type, float seconds);
    // End the running statuses except those types, or only those types, each with OnStatusExpired.
    void ClearExcept(const std::vector<int>& types);
    void ClearOnly(const std::vector<int>& types);

    void Update() override;
    void OnDestroy() override;

private:
    StatModifier* Mutable(int type);
    void ClearWhere(const std::function<bool(int)>& ends);

    std::vector<std::unique_ptr<StatModifier>> container;
};

}  // namespace game::minigame
