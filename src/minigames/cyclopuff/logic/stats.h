// Health and speed of a Cyclopuff creature. Damage and healing go through one change that never leaves the health
// below 0, tells when it is at 0 (again on every further hit) and reports every change. The player's health is also
// held to its maximum after that report, and its game hears the held value.
#pragma once

#include <algorithm>
#include <functional>

namespace game::cyclopuff {

struct Stats {
    int MaxHealth = 1, CurrentHealth = 1;
    float MoveSpeed = 1, Acceleration = 1;
    bool clampToMax = false;  // the player's

    std::function<void()> onOutOfHealth;
    std::function<void(int current, int max, int change)> onHealthChange;  // before the player's clamp
    std::function<void(int)> onHealthChanged;                              // the player's, after it

    void Reset(int maxHealth) { MaxHealth = CurrentHealth = maxHealth; }

    void ChangeHealth(int value) {
        const int sum = CurrentHealth + value;
        CurrentHealth = std::max(sum, 0);
        if (sum < 1 && onOutOfHealth) onOutOfHealth();
        if (onHealthChange) onHealthChange(CurrentHealth, MaxHealth, value);
        if (!clampToMax) return;
        CurrentHealth = std::clamp(CurrentHealth, 0, MaxHealth);
        if (onHealthChanged) onHealthChanged(CurrentHealth);
    }
};

// The player's base tuning.
inline Stats PlayerStats() {
    Stats stats;
    stats.MoveSpeed = 7;
    stats.Acceleration = 20;
    stats.Reset(2);
    stats.clampToMax = true;
    return stats;
}

// How a tutorial closes: the first-time one completes the first run's step; help from the pause goes back to it.
enum class TutorialCloseMode { FirstTime, Help };
enum class TutorialCloseOutcome { CompleteFirstTime, ReturnToPause, CloseOnly };
inline TutorialCloseOutcome ResolveTutorialClose(TutorialCloseMode mode, bool openedFromPause) {
    if (mode == TutorialCloseMode::FirstTime) return TutorialCloseOutcome::CompleteFirstTime;
    return openedFromPause ? TutorialCloseOutcome::ReturnToPause : TutorialCloseOutcome::CloseOnly;
}

}  // namespace game::cyclopuff
