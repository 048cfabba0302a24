/*
 * Checks the way a save travels to the back end and back. CapturePushSections turns the save into
 * sections, these become JSON text, and the parsed answer goes through the pull records and
 * ToSnapshotObject into OverwriteFromServer. CaptureFullState, taken before and after, shows
 * whether the save was rebuilt exactly or left untouched. The other tests feed in snapshots that
 * are malformed, randomly damaged or merely wrong, and look at what is refused, what is repaired
 * and whether the save is then marked for another push.
 */
#include <random>

#include "backend/exchange/user_state_records.h"
#include "base/strings.h"
#include "store/store_test.h"

namespace game {
namespace {

using namespace SnapshotStore;

// Starts each test from a filled save, so that a section lost on the way makes a visible
// difference.
class ExchangeTest : public StoreTest {
protected:
    // A save with a row in every section.
    ExchangeTest() {
        OpenForUser("save.db");
        // Five billion does not fit in 32 bits, so a narrowing anywhere on the way would change
        // the flower count.
        MutateProperty(WriteKind::PlayersAction,
                       [](auto& row) { row = {.Flower = 5'000'000'000, .NextEnergyTime = 1500, .FreeSpin = 2}; });
        MutateDailyReward(WriteKind::PlayersAction, [](auto& row) { row.LastClaimDate = "2026-06-09"; });
        MutateComeBackReward(WriteKind::PlayersAction, [](auto& row) { row.CurrentLadderIndex = 3; });
        MutateTutorialProgress(WriteKind::PlayersAction, [](auto& row) { row.MainMenuIndex = 4; });
        MutateLuckySpin(WriteKind::PlayersAction, [](auto& row) { row.LastAdsSpinAt = 123; });
        MutateFlags(WriteKind::PlayersAction, [](auto& row) { row.RatedApp = 1; });
        MutateLevelProgression(WriteKind::PlayersAction, [](auto& row) { row.CurrentLevel = 26; });
        MutatePowerup(WriteKind::PlayersAction, "POWERUP_HEAL", [](auto& row) { row.SkillstreeAttackLevels = "0,2"; });
        // One mission of each kind, so that both lists have a row once the missions are split into
        // groups.
        MutateMission(WriteKind::PlayersAction, 1, "DAILY", [](auto& row) { row.Progress = "1"; });
        MutateMission(WriteKind::PlayersAction, 101, "ACHIEVEMENT", [](auto& row) { row.Status = "COLLECTED"; });
        MutateLevelCompleted(WriteKind::PlayersAction, 1, [](auto& row) { row.MissionsPassed = "2,3"; });
        RequireOpen().Execute(
            "INSERT INTO user_mini_game_local (game_code, daily_reset_at) VALUES ('MINI_HOOPGRUB', 99);");
        // The 123 at the end would be lost by anything that keeps only whole thousands.
        MutateLeaderboardCollected(WriteKind::PlayersAction, 8, [](auto& row) { row.CollectedAt = 1'700'000'000'123; });
        RecordSlotRewardGranted(WriteKind::PlayersAction, 1);
        RecordTutorialTrack(WriteKind::PlayersAction, "A", "DONE");
        RecordTutorialTrack(WriteKind::PlayersAction, "B", "DONE");
    }

    // Hands the parsed object straight to the store, without the typed pull records that the round
    // trip and the random damage go through.
    static void Overwrite(std::string_view snapshot) {
        OverwriteFromServer(WriteKind::Aside, 7, base::ParseJson(snapshot).as_object());
    }
};

// The back end sends as an object of two lists what it received as one.
void GroupAsTheBackEndDoes(base::Json& list, const char* member, const char* first, const char* second) {
    // Both lists exist from the start, so a group without rows is still sent as an empty list.
    base::JsonObject groups = {{first, base::JsonArray()}, {second, base::JsonArray()}};
    for (const base::Json& row : list.as_array()) {
        // The member's value in lower case picks the list, as DAILY goes to daily, so it has to
        // match one of the two given names.
        groups[base::ToLower(row.at(member).as_string())].as_array().push_back(row);
    }
    // Replaced only after the loop, which is still reading rows from the old list.
    list = groups;
}

TEST_F(ExchangeTest, ASnapshotSentThroughJsonMakesTheSameSaveElsewhere) {
    const base::JsonObject original = CaptureFullState();
    // Going through text and parsing it again leaves only what JSON can carry.
    base::Json wire = base::ParseJson(base::ToJsonText(CapturePushSections()));
    GroupAsTheBackEndDoes(wire.at("towers"), "type", "normal", "rent");
    GroupAsTheBackEndDoes(wire.at("missions"), "kind", "daily", "achievement");
    const auto answer = base::FromJson<LoginV2Response>({{"token", "t"}, {"snapshot", {{"snapshotJson", wire}}}});

    Close();
    OpenForUser("other.db");
    // A row this test writes only to the second save. The overwrite has to replace what is there
    // and not merge with it, or the comparison below fails.
    MutatePowerup(WriteKind::PlayersAction, "POWERUP_WIND", [](auto&) {});
    OverwriteFromServer(WriteKind::Aside, 7, ToSnapshotObject(answer.Snapshot.value().SnapshotJson.value()));
    // Guards the comparison: two states that both lack a section would still be equal.
    EXPECT_EQ(original.size(), 17u);
    EXPECT_EQ(base::JsonText(CaptureFullState()), base::JsonText(original));
    EXPECT_EQ(LoadSnapshotMeta().CurrentVersion, 7);
    // What came from the server needs no push back, as long as nothing had to be repaired.
    EXPECT_FALSE(IsDirty());
}

TEST_F(ExchangeTest, APushHasTheBackEndsNamesAndLeavesOutWhatStaysHere) {
    MutateFlags(WriteKind::PlayersAction, [](auto& row) { row.AlchemyUnlocked = 1; });
    MutateTower(WriteKind::PlayersAction, "TOWER_CATERPILLAR", [](auto& row) { row.Status = "DELETED"; });
    // Both pots are marked as skipped, but only the RESOURCE mark may appear in the push.
    MutateAlchemyPot(WriteKind::PlayersAction, 1,
                     [](auto& row) { row.SkippedBy = "TIME"; });  // seen over by the device's own time
    MutateAlchemyPot(WriteKind::PlayersAction, 2, [](auto& row) { row.SkippedBy = "RESOURCE"; });
    const base::Json push = base::ToJson(UserStatePushV2Request{{.Sections = CapturePushSections()}, true});
    const base::JsonObject& sections = push.at("sections").as_object();
    EXPECT_EQ(push.at("includeReferralData"), true);
    // The alchemy flag set above is missing here on purpose, as it is not part of a push.
    EXPECT_EQ(base::JsonText(sections.at("flags")), R"({"ratedApp":1})");
    // The stored 123 counts milliseconds since 1970 and is sent as a date text that keeps the
    // fraction.
    EXPECT_EQ(base::JsonText(sections.at("luckySpinState")), R"({"lastAdsSpinAt":"1970-01-01 00:00:00.123"})");
    EXPECT_EQ(sections.at("towers").as_array().size(), 13u);
    EXPECT_FALSE(sections.contains("appliedRewardGroups"));
    const base::JsonArray& pots = sections.at("alchemyPots").as_array();
    // Stops the test here if there are too few pots, since the lines below index the first two.
    ASSERT_GE(pots.size(), 2u);
    EXPECT_FALSE(pots[0].as_object().contains("skippedBy")) << base::JsonText(pots[0]);
    EXPECT_EQ(pots[1].at("skippedBy"), "RESOURCE");
}

TEST_F(ExchangeTest, AMalformedSnapshotChangesNothing) {
    const base::JsonObject before = CaptureFullState();
    // The faults range from a wrong type or a null to a repeated key. With slotRewards the first
    // row is fine and the second repeats its id, so keeping the first would already break the
    // comparison below.
    for (const char* snapshot : {
             R"({"userProperty": {"flower": "many"}})",
             R"({"userProperty": {"flower": null}})",
             R"({"userInfo": []})",
             R"({"towers": [{"towerCode": "TOWER_MANTIS"}]})",
             R"({"powerups": [{"powerupCode": "A", "skillstreeAttackLevels": null}]})",
             R"({"slotRewards": [{"rewardId": 1}, {"rewardId": 1}], "tutorialTrack": []})",
             R"({"leaderboardCollected": [{"leaderboardId": 1, "collectedAt": null}]})",
             R"({"leaderboardCollected": [{"leaderboardId": 1, "collectedAt": "soon"}]})",
         }) {
        EXPECT_ANY_THROW(Overwrite(snapshot)) << snapshot;
        EXPECT_EQ(CaptureFullState(), before) << snapshot;
        // Still 0 and not the 7 passed in, so the version must not move ahead of contents that
        // were refused.
        EXPECT_EQ(LoadSnapshotMeta().CurrentVersion, 0);
    }
}

// Whatever a damaged reply holds, the save takes all of it or none of it, and stays readable.
TEST_F(ExchangeTest, ASnapshotDamagedAtRandomIsTakenWholeOrNotAtAll) {
    base::Json wire = base::ParseJson(base::ToJsonText(CapturePushSections()));
    GroupAsTheBackEndDoes(wire.at("towers"), "type", "normal", "rent");
    GroupAsTheBackEndDoes(wire.at("missions"), "kind", "daily", "achievement");
    // Includes the first value past 32 bits, one near the lowest 64-bit value, and a text shaped
    // like a date but with month 13.
    const base::Json odd[] = {nullptr, -1,  2147483648LL,          -9223372036854775807LL, 1.5,
                              "",      "x", "1970-13-45 99:99:99", base::JsonArray(),      base::JsonObject(),
                              true};
    // The fixed seed makes the 300 rounds the same on each run with the same standard library.
    std::mt19937 chance(7);
    const auto pick = [&](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(chance);
    };

    for (int round = 0; round < 300; ++round) {
        // Each round starts from the undamaged sections, so a reply has one fault at a time. The
        // save itself carries over from round to round.
        base::Json damaged = wire;
        // Walk down to a random member or element and replace it, drop it or double it.
        base::Json* at = &damaged;
        while (true) {
            // Goes deeper three times out of four. A plain value, an empty container or the fourth
            // draw ends the walk in the last branch, which puts an odd value in place.
            if (at->is_object() && !at->as_object().empty() && pick(4) != 0) {
                auto member =
                    std::next(at->as_object().begin(), static_cast<std::ptrdiff_t>(pick(at->as_object().size())));
                if (pick(3) == 0) {
                    at->as_object().erase(member);
                    // The walk has to end here, as the member it would step into no longer exists.
                    break;
                }
                at = &member->value();
            } else if (at->is_array() && !at->as_array().empty() && pick(4) != 0) {
                base::JsonArray& list = at->as_array();
                const std::size_t index = pick(list.size());
                if (pick(4) == 0) {
                    // Doubling an element yields repeated keys, a fault that replacing values
                    // would hardly ever produce.
                    list.push_back(list[index]);
                    break;
                }
                at = &list[index];
            } else {
                *at = odd[pick(std::size(odd))];
                break;
            }
        }
        // Taken anew in each round, because a round that was accepted has changed the save.
        const base::JsonObject before = CaptureFullState();
        const std::string text = base::JsonText(damaged);
        try {
            // Either the conversion or the store may refuse the reply, and in both cases the save
            // has to be as it was.
            OverwriteFromServer(WriteKind::Aside, 7, ToSnapshotObject(base::FromJson<UserStateSectionsPull>(damaged)));
        } catch (const std::exception&) {
            EXPECT_EQ(CaptureFullState(), before) << text;
        }
        // Runs after accepted rounds too, so a value that was let in must also be readable again.
        EXPECT_NO_THROW(CaptureFullState()) << text;
    }
    EXPECT_EQ(RequireOpen().Scalar("PRAGMA integrity_check;").AsText(), "ok");
}

TEST_F(ExchangeTest, WhatTheBackEndGotWrongIsRepairedAndPushedBack) {
    Overwrite(R"({"userInfo": {"languageCode": "thai"}, "tutorialTrack": [],
                  "towers": [{"towerCode": "TOWER_BEE_NURSE", "type": "NORMAL"}]})");
    EXPECT_EQ(ReadSingleton<UserInfoLocal>()->LanguageCode, "th_TH");
    EXPECT_EQ(FindTower("TOWER_BEE_NURSE")->Type, "RENT");
    // The repaired values differ from what the server sent, so the save has to be pushed, unlike
    // after the plain round trip.
    EXPECT_TRUE(IsDirty());
}

TEST_F(ExchangeTest, BadInputNeverCostsATutorialTrack) {
    // A null section keeps both tracks, while an empty list is a valid answer and clears them. A
    // bad time or a text for isActive does not cost the named track. After the unreadable 7, B
    // stays although the list does not name it, and A goes because it is marked inactive.
    const struct {
        const char* section;
        std::set<std::string> kept;
    } cases[] = {
        {"null", {"A", "B"}},
        {"[]", {}},
        {R"([{"trackCode": "C", "reason": "R", "completedAt": "1970-01-01 00:00:01.5"}])", {"C"}},
        {R"([{"trackCode": "A", "reason": "R", "completedAt": "soon"}])", {"A"}},
        {R"([{"trackCode": "A", "reason": "R", "completedAt": 1, "isActive": "true"}])", {"A"}},
        {R"([7, {"trackCode": "A", "isActive": false}])", {"B"}},
        {R"([{"trackCode": "C", "reason": "R", "completedAt": 1}, {"trackCode": "C"}])", {}},
    };
    for (const auto& [section, kept] : cases) {
        // Clears what the previous case left, so that each one starts with exactly A and B.
        Overwrite(R"({"tutorialTrack": []})");
        for (const char* code : {"A", "B"}) RecordTutorialTrack(WriteKind::PlayersAction, code, "DONE");
        // Doubled braces come out as single ones, so only the inner pair is filled with the
        // section.
        Overwrite(fmt::format(R"({{"tutorialTrack": {}}})", section));
        EXPECT_EQ(GetTutorialTrackCodes(), kept) << section;
        // Only the null section leaves something to push. Wrapping one side in std::string
        // compares the texts and not the pointers.
        EXPECT_EQ(IsDirty(), section == std::string("null")) << section;
    }
}

}  // namespace
}  // namespace game
