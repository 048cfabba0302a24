// What the end of a battle does for the referral programme. With no referral screens yet, no streak is kept, no invite
// is armed and a shared picture has no caption.
#pragma once

#include <string>

#include "engine/types.h"

namespace game {

struct ReferralStreakInvitePopup {
    static void InstallThresholds() {}
};

struct ReferralStreakRecorder {
    static void RecordResult(bool /*isVictory*/) {}
};

struct ReferralStreakInviteGate {
    // True when it shows the invite, and will run `resume` once that is done.
    static bool TryIntercept(const Action& /*resume*/) { return false; }
};

struct ReferralInviteeProgressReporter {
    static void Report(int /*level*/, bool /*isVictory*/, bool /*isFirstCompletion*/) {}
};

struct ReferralShareText {
    static std::string ForResultScreen() { return {}; }
};

}  // namespace game
