// Every reply of the back end damaged at random, for a player who signs in and then taps about: the game reports no
// failure, and the save that it keeps stays readable.
#include <fmt/format.h>

#include <random>

#include "base/json.h"
#include "play/target.h"
#include "store/sql/sql_connection.h"
#include "store/user/snapshot_store.h"
#include "support/game_test.h"
#include "support/test_backend.h"

namespace game {
namespace {

using support::TestBackend;

// One run of the test: the fixture the back end starts from and the seed for the damage and the
// taps. The same seed repeats the same draws, though another standard library may turn them into
// other picks.
struct Case {
    const char* fixture;
    unsigned seed;
};

// What the fixtures answer, for the damage to start from.
const std::pair<const char*, const char*> kReplies[] = {
    {"/brek/app-update/v3", R"({"shouldAppUpdate": false})"},
    {"/brek/login/v2", R"({"token": "session-token-1", "userCode": "USER0001",
                           "featureFlags": {"enable-admod-ads-plugin": true, "enable-ui-leaderboard": true}})"},
    {"/brek/login", R"({"token": "session-token-1", "userCode": "USER0001", "userProperty": {"flower": 300,
                        "nectar": 1000, "genes": 50, "energy": 20}, "currentLevel": 3})"},
    {"/brek/keep-alive", R"({"success": true})"},
    {"/brek/user-state/save-snapshot/v2", R"({"currentVersion": 7})"},
    {"/brek/user-state/save-events", R"({"status": "SUCCESS"})"},
    {"/brek/update-firebase-token", R"({"success": true})"},
    {"/brek/home/user-data", R"({"userProperty": {"flower": 1, "nectar": 2}, "miniGames": []})"},
    {"/brek/level/info/v2", R"({"currentLevel": 3, "stage": 1, "levelInfo": []})"},
};

class DamagedReplies : public support::GameTest, public testing::WithParamInterface<Case> {
protected:
    // The count must be at least 1, since both bounds are inclusive and 0 - 1 would wrap round to
    // the largest size.
    std::size_t Pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(chance); }

    // A member or an element replaced by something of another kind, or dropped.
    void Damage(base::Json& json) {
        // 2147483648 is one more than a signed 32-bit integer can hold.
        static const base::Json kOdd[] = {
            nullptr, -1, 2147483648LL, 1.5, "", "x", base::JsonArray(), base::JsonObject(), true};
        // Goes one level deeper two times out of three. Lists are not entered, so one such as
        // miniGames is replaced or dropped as a whole.
        if (json.is_object() && !json.as_object().empty() && Pick(3) != 0) {
            auto member =
                std::next(json.as_object().begin(), static_cast<std::ptrdiff_t>(Pick(json.as_object().size())));
            // The cast to void gives both branches the same type, as Damage returns nothing.
            return Pick(4) == 0 ? void(json.as_object().erase(member)) : Damage(member->value());
        }
        json = kOdd[Pick(std::size(kOdd))];
    }

    TestBackend::Reply Damaged(std::string_view body) {
        // Picks 3 to 5 share the default, so half of the replies are still valid JSON with damaged
        // contents.
        switch (Pick(6)) {
            // The length is at most one less than the full size, so the text is always cut short
            // and may be empty.
            case 0: return {.body = std::string(body.substr(0, Pick(body.size())))};
            // Gives a status from 400 to 599 with the body left whole.
            case 1: return {.status = static_cast<int>(400 + Pick(200)), .body = std::string(body)};
            case 2: return {.body = "<html>gateway</html>"};
            default: {
                base::Json json = base::ParseJson(body);
                for (std::size_t times = 1 + Pick(3); times > 0; --times) Damage(json);
                return {.body = base::JsonText(json)};
            }
        }
    }

    std::mt19937 chance{GetParam().seed};
};

TEST_P(DamagedReplies, NeverBreakTheGameNorItsSave) {
    TestBackend& backend = TestBackend::Attach(*this, GetParam().fixture);
    // Elements in braces are evaluated from left to right, which keeps the random draws in a fixed
    // order for a seed.
    for (const auto& [path, body] : kReplies) backend.Answer(path, {Damaged(body), Damaged(body), Damaged(body)});
    Wait(3);
    for (int tap = 0; tap < 120; ++tap) {
        // Looked up anew for each tap, because the one before may have changed the screen.
        const std::vector<play::Spot> controls = play::ReachableControls();
        // An empty screen uses up one of the 120 rounds, so the loop ends even if no control ever
        // appears.
        if (controls.empty()) {
            Wait(1);
            continue;
        }
        TapAt(controls[Pick(controls.size())].position);
        Wait(0.3f);
    }
    // Damaged replies may keep the player from getting as far as an open save, and then there is
    // nothing to check. SQLite answers a single "ok" when it finds no damage.
    if (SnapshotStore::IsOpen()) {
        EXPECT_EQ(SnapshotStore::RequireOpen().Scalar("PRAGMA integrity_check;").AsText(), "ok");
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, DamagedReplies,
                         testing::Values(Case{"guest", 1}, Case{"guest", 2}, Case{"guest", 3}, Case{"online", 4},
                                         Case{"online", 5}, Case{"online", 6}),
                         [](const testing::TestParamInfo<Case>& info) {
                             // GoogleTest allows only letters, digits and underscores here, as in
                             // guest_seed1.
                             return fmt::format("{}_seed{}", info.param.fixture, info.param.seed);
                         });

}  // namespace
}  // namespace game
