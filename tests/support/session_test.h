// A game test that starts from the logo and signs in, against the scripted back end:
//
//     TEST_F(GiftCodeTest, IsSentWithTheSession) {
//         TestBackend& backend = SignInAsGuest("online");   // "guest" leaves the device the authority
//         backend.AnswerJson("/brek/user/gift-code", ...);
//     }
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "support/game_test.h"
#include "support/test_backend.h"

namespace support {

class SessionTest : public GameTest {
protected:
    // Attaches a back end with that fixture, and plays a first launch up to the main menu.
    TestBackend& SignInAsGuest(std::string_view fixture = "guest");
    TestBackend& SignInWithGoogle(std::string_view fixture = "guest");
    // An online guest whose back end also prices a gallery tower's next three levels (5, 10 and 20 genes).
    TestBackend& SignInOnlineWithTowerPrices();

    // Before the start: Google answers with `googleUser`, and cancels while that is empty.
    void ScriptGoogle();
    void TapLogin(std::string_view button);  // as soon as the buttons show
    void UntilMainMenu();

    std::string googleUser = "google-user-1";
};

}  // namespace support
