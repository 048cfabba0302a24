/*
 * Runs timed statuses on a node and writes each signal down as a word and the type's number, so
 * that one string comparison shows which signals came, for which type and in what order. The first
 * test drives a StatusManager directly with plain modifiers. The second hands statuses to
 * PlayerStats on a node that also carries a StatusManager, and listens on the manager for what an
 * immunity ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "minigames/hub/framework/status_manager.h"
#include "minigames/stingfall/sf_player.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace game::minigame {
namespace {

using StingfallStatuses = support::EngineTest;

constexpr int kSlow = 1, kPoison = 2, kShield = 5, kMagnet = 6;

// An extension lengthens what runs and warns again near its new end; it never starts a status. Clearing ends only what
// it names, or all but what it names.
TEST_F(StingfallStatuses, AnExtensionLengthensWhatRunsAndClearingEndsOnlyWhatItNames) {
    auto* statuses = Node::Create("Bumble")->Add<StatusManager>();
    std::string heard;
    statuses->OnStatusRenewed.Subscribe(this, [&](int type) { heard += "renewed" + std::to_string(type) + " "; });
    statuses->OnStatusAboutToExpire.Subscribe(this, [&](int type) { heard += "warned" + std::to_string(type) + " "; });
    statuses->OnStatusExpired.Subscribe(this, [&](int type) { heard += "expired" + std::to_string(type) + " "; });

    // Nothing runs yet, so the extension is dropped; the text checked below has no signal from it.
    statuses->AddDuration(kMagnet, 5);
    EXPECT_FALSE(statuses->IsStatusActive(kMagnet));
    statuses->HandleNewStatus(std::make_unique<StatModifier>(kMagnet, 3));
    Wait(2);  // one second left: warned
    statuses->AddDuration(kMagnet, 5);
    // 3 seconds less the 2 waited plus 5 is 6. The full duration is reset to the same 6, not to 3
    // + 5 = 8.
    EXPECT_NEAR(statuses->Find(kMagnet)->GetRemainingDuration(), 6, 0.05f);
    EXPECT_NEAR(statuses->Find(kMagnet)->Duration(), 6, 0.05f);
    Wait(4.5f);
    // About 1.5 seconds are left, enough for the second warning but not for an expiry.
    EXPECT_EQ(heard, "warned6 renewed6 warned6 ");

    heard.clear();
    for (const int type : {kSlow, kPoison, kShield})
        statuses->HandleNewStatus(std::make_unique<StatModifier>(type, 10));
    statuses->ClearOnly({kSlow, kShield});
    EXPECT_EQ(heard, "expired1 expired5 ");
    statuses->HandleNewStatus(std::make_unique<StatModifier>(kShield, 10));
    // Poison, shield and magnet run here. The slow was cleared before and must not expire a second
    // time.
    statuses->ClearExcept({kShield, kMagnet});
    EXPECT_EQ(heard, "expired1 expired5 expired2 ");
    EXPECT_TRUE(statuses->IsStatusActive(kShield));
    EXPECT_TRUE(statuses->IsStatusActive(kMagnet));
    EXPECT_FALSE(statuses->IsStatusActive(kPoison));
}

// Immunity handed to Bumble's stats ends a running slow and poison at once, and nothing else that runs.
using StingfallImmunity = support::GameTest;
TEST_F(StingfallImmunity, ImmunityEndsTheSlowAndThePoisonAlone) {
    using stingfall::StatusType;
    StartOnStage();
    Node* bumble = Node::Create("Bumble");
    auto* statuses = bumble->Add<StatusManager>();
    auto* stats = bumble->Add<stingfall::PlayerStats>();
    Frames(1);
    std::string heard;
    statuses->OnStatusExpired.Subscribe(this, [&](int type) { heard += "expired" + std::to_string(type) + " "; });
    for (StatusType type : {StatusType::Slow, StatusType::Poison, StatusType::Shield, StatusType::Magnet})
        stats->HandleStatus(type, 10);
    stats->HandleStatus(StatusType::Immune, 5);
    // No frame passes after the immunity is handed over, so both expiries must come within that
    // call.
    EXPECT_EQ(heard, "expired1 expired2 ");
    for (StatusType type : {StatusType::Shield, StatusType::Magnet, StatusType::Immune})
        EXPECT_TRUE(stats->IsStatusActive(type)) << static_cast<int>(type);
}

}  // namespace
}  // namespace game::minigame
