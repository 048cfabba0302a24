// A fixture that runs the real game without a window, in a data folder of its own, and plays it (play/driver.h):
//
//     TEST_F(QuitTest, AsksFirst) {
//         StartOnStage();
//         BrekPopupManager::Instance()->ShowPopup(Popup::PopupQuit);
//         Until("PopupQuit");
//         Tap("No");
//         Gone("PopupQuit");
//     }
//
// A failure that is reported and was not allowed fails the test. The fixture can own subscriptions.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "play/driver.h"

namespace support {

class GameTest : public testing::Test, public play::Driver {
protected:
    GameTest();
    ~GameTest() override;

    // In place of Start: the run-long managers and an empty "Canvas", with no logo and no sign-in.
    void StartOnStage();
    // The same, and then that scene.
    void StartIn(std::string_view scene);

    void AddContent(std::string_view folder);  // before the start; from the top of the repository
    void Play(std::string_view script);        // steps as in a journey
};

}  // namespace support
