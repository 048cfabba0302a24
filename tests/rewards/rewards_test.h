// A game on its main menu, for the tests of the reward screens.
#pragma once

#include "core/player/data_manager.h"
#include "support/session_test.h"
#include "support/test_backend.h"
#include "ui/popups/popup_manager.h"

namespace game {

// Brings a game to where a reward screen can be opened, offline from a scripted save or online
// against a test back end whose answers each test sets before opening its screen.
class RewardsTest : public support::SessionTest {
protected:
    void StartOffline(const std::string& save) {
        Play("given away=0 " + save);
        Until("BtnWheel");
        Wait(2);
    }

    support::TestBackend& StartOnline() {
        support::TestBackend& backend = SignInAsGuest("online");
        Wait(2);
        return backend;
    }

    // A copy as of this call: read it again after each step that pays.
    static UserProperty Balances() { return BrekDataManager::Instance()->GetUserData()->GetProperty(); }

    // The loading popup must be gone by the time the message shows.
    void DismissMessage() {
        Until("PopupMessage");
        EXPECT_FALSE(Shows("PopupLoading"));
        Tap("\"OK\"");
        Gone("PopupMessage");
    }
};

}  // namespace game
