// What the tests of signing in and of the push look at.
#pragma once

#include "backend/client/api_utils.h"
#include "backend/login/saved_login.h"
#include "backend/push/push_scheduler.h"
#include "core/player/data_manager.h"
#include "core/player/offline_mode_gate.h"
#include "core/text/texts.h"
#include "platform/device.h"
#include "store/user/snapshot_store.h"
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

}  // namespace game
