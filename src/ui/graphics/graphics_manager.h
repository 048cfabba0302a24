// The graphics quality in force, and the player's saved choice of it. Effects that are only for show ask
// AllowsCosmeticVfx first.
#pragma once

#include "core/singleton.h"

namespace game {

class BrekGraphicsManager : public RunLongManager<BrekGraphicsManager> {
public:
    NESTED_ENUM(Quality, Low, High);

    // ---- These work with or without a manager ----
    static bool IsCurrentOrSavedHigh();
    static bool AllowsCosmeticVfx() { return IsCurrentOrSavedHigh(); }
    static void SetQualityOrSave(Quality quality);
    static Quality LoadSavedQuality();  // saves High when nothing was chosen yet
    static void SaveQuality(Quality quality);

    Quality Current() const { return _current; }
    bool IsHigh() const { return _current == Quality::High; }
    void SetQuality(Quality quality) { Apply(quality, true); }
    void Apply(Quality quality, bool persist);

    void Start() override { Apply(LoadSavedQuality(), false); }

private:
    Quality _current = Quality::High;
};

}  // namespace game
