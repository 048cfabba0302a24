// What the tests of signing in and of the push look at.
#pragma once

#include "backend/client/api_utils.h"
#include "backend/login/saved_login.h"
#include "backend/push/push_scheduler.h"
#include "base/strings.h"
#include "core/player/data_manager.h"
#include "core/player/offline_mode_gate.h"
#include "core/text/texts.h"
#include "platform/device.h"
#include "play/target.h"
#include "store/user/snapshot_store.h"
#include "support/full_disk.h"
#include "support/session_test.h"

namespace game {

using support::TestBackend;

inline constexpr char kUpdateCheck[] = "/brek/app-update/v3";
inline constexpr char kLogin[] = "/brek/login/v2";
inline constexpr char kSnapshot[] = "/brek/user-state/save-snapshot/v2";
inline constexpr char kEvents[] = "/brek/user-state/save-events";

class AccountTest : public support::SessionTest {
protected:
    static int Flower() { return BrekDataManager::Instance()->GetUserData()->Flower(); }
    // As an economy action leaves it: in the device's store where the device keeps the books, and in the player's
    // state.
    static void SetFlower(int flower) {
        const int delta = flower - Flower();
        if (BrekOfflineModeGate::IsEnabled() && SnapshotStore::IsOpen())
            SnapshotStore::MutateProperty(WriteKind::PlayersAction,
                                          [delta](UserPropertyLocal& row) { row.Flower += delta; });
        BrekDataManager::Instance()->UpdateFlower(delta);
    }
    static PushScheduler& Push() { return *PushScheduler::Instance(); }

    static std::string LoginAnswer(std::string token, std::string userCode, std::string snapshot = "null") {
        return R"({"token": ")" + token + R"(", "userCode": ")" + userCode + R"(", "snapshot": )" + snapshot + "}";
    }

    static bool Carries(const TestBackend::Request& request, std::string_view token) {
        return std::ranges::any_of(request.headers, [&](const auto& header) { return header.second.ends_with(token); });
    }

    void Relaunch() {
        Restart();
        UntilMainMenu();
    }

    void Dismiss(std::string_view message) {
        Until("PopupMessage");
        Expect("PopupMessage", message);
        Tap("\"OK\"");
    }
};

// A launch after a write was refused or cut short, judged by what the player is told on the way in.
class RelaunchTest : public AccountTest {
protected:
    // Signs in from the login's buttons, or by itself when the last launch had signed in, to the main menu: each
    // notice on the way is tapped away, and what it said is kept.
    void SignInAgain() {
        for (int frame = 0; frame < 60 * 60; ++frame) {
            Frames(1);
            if (Shows("MainMenu") && !Shows("PopupLoading")) break;
            if (Reachable("PopupMessage/Confirm")) {
                told.push_back(TextOf("PopupMessage/Message"));
                Tap("PopupMessage/Confirm");
                Gone("PopupMessage");
            } else if (Reachable("Login/Guest") && !Shows("PopupLoading") && !Shows("BootOverlay")) {
                Tap("Login/Guest");
                tappedGuest = true;
            }
        }
        UntilMainMenu();
        Wait(2);
        if (Shows("PopupMessage")) told.push_back(TextOf("PopupMessage/Message"));
    }

    static bool Reachable(std::string_view target) {
        return std::ranges::any_of(play::FindSpots(target),
                                   [](const play::Spot& spot) { return spot.IsSettled() && !spot.IsCovered(); });
    }

    // Whether a notice spoke of a garden that was lost or came back.
    bool ToldOfALoss() const {
        return std::ranges::any_of(told, [](const std::string& text) {
            return std::ranges::any_of(
                kLosses, [&](const char* key) { return base::Contains(text, base::Split(Tr(key), '\n').front()); });
        });
    }

    bool ToldOfTheDisk() const {
        return std::ranges::any_of(told, [](const std::string& text) {
            return std::ranges::any_of(kDisk, [&](const char* key) { return base::Contains(text, Tr(key)); });
        });
    }

    static constexpr const char* kDisk[] = {"DISK_FULL_TEXT", "DISK_FULL_KEPT_TEXT"};
    static constexpr const char* kLosses[] = {"SAVE_MISSING_NEW_GARDEN", "SAVE_NEW_GARDEN", "SAVE_DAMAGED",
                                              "SAVE_MISSING_BROUGHT_BACK"};
    std::vector<std::string> told;
    bool tappedGuest = false;  // by SignInAgain, which the launch had not signed in by itself
};

// The disk refuses one write of what a test does for want of space, a row of a table for each: it stays full until the
// game is closed, or room is made again at once, and the writes after it are taken.
enum class Room { MadeAtTheNextLaunch, MadeAgainAtOnce };

template <class Test>
class OnAFullDisk : public Test, public testing::WithParamInterface<std::tuple<Room, int>> {
protected:
    int Write() const { return std::get<1>(this->GetParam()); }
    void RefuseTheRowsWrite() {
        std::get<0>(this->GetParam()) == Room::MadeAtTheNextLaunch ? disk.FillAtTheWrite(Write())
                                                                   : disk.RefuseTheWrite(Write());
    }

    support::FullDisk disk;
};

// Every write up to `writes`, which is more than the test makes: the last row checks that no write is left out.
inline auto EachWriteUpTo(int writes) {
    return testing::Combine(testing::Values(Room::MadeAtTheNextLaunch, Room::MadeAgainAtOnce),
                            testing::Range(1, writes + 1));
}

inline std::string RowName(const testing::TestParamInfo<std::tuple<Room, int>>& info) {
    return fmt::format("{}AtWrite{}", std::get<0>(info.param) == Room::MadeAgainAtOnce ? "Refused" : "Full",
                       std::get<1>(info.param));
}

}  // namespace game
