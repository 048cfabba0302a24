/*
 * Checks when the game asks for a store review: by a stored date, which each prompt moves three
 * days on, or on demand whatever the date. A fake store stands behind the review port, counts
 * launches and can refuse. Prompts need a few frames to run, so the tests step frames before they
 * read the count.
 */
#include "ui/review/in_app_review.h"

#include "platform/ports.h"
#include "platform/review_port.h"
#include "support/clock_moves.h"
#include "support/game_test.h"

namespace game {
namespace {

// Answers both calls at once, before they return. With a ticket the flow can go on to its launch;
// without one the store has refused.
struct Store : platform::ReviewPort {
    void RequestFlow(std::function<void(std::optional<platform::ReviewInfo>)> answer) override { answer(ticket); }
    void LaunchFlow(const platform::ReviewInfo&, std::function<void(bool)> answer) override {
        ++launches;
        answer(true);
    }

    std::optional<platform::ReviewInfo> ticket = "ticket";
    int launches = 0;
};

using InAppReviewTest = support::GameTest;

TEST_F(InAppReviewTest, PromptsWhenTheStoredDateHasComeOrCannotBeRead) {
    StartOnStage();
    Store& store = platform::Provide<platform::ReviewPort, Store>();
    BrekInAppReview& review = *BrekInAppReview::Instance();
    // The game's clock stands at noon, so the last two dates are one minute past and one minute
    // ahead. A due prompt stores noon three days later; one that is not due leaves the date alone.
    const std::pair<const char*, bool> kDates[] = {
        {"", true}, {"2099-01-01 10:", true}, {"20260610115900", true}, {"20260610120100", false}};
    for (const auto& [stored, due] : kDates) {
        review.SetReviewString(stored);
        review.ShowInAppReview(true);
        Frames(3);
        // Reading the count also clears it, so each date starts from zero launches.
        EXPECT_EQ(std::exchange(store.launches, 0), due) << stored;
        EXPECT_EQ(review.GetReviewString(), due ? "20260613120000" : stored);
    }
}

// The three days between prompts meet every way a player moves the clock. While the game runs they count the time that
// really passes, so the clock set and put right brings no prompt sooner or later; between launches a clock set on
// three days or more ends them early, and one set back holds them to three days.
TEST_F(InAppReviewTest, TheDaysBetweenPromptsMeetEveryClockMove) {
    constexpr double kThreeDays = 3 * 24 * 3600;
    Store* store = nullptr;
    const auto launch = [&] {
        StartOnStage();
        store = &platform::Provide<platform::ReviewPort, Store>();
    };
    const auto prompts = [&] {
        BrekInAppReview::Instance()->ShowInAppReview(true);
        Frames(3);
        return std::exchange(store->launches, 0) == 1;
    };
    for (const support::ClockMove& move : support::kClockMoves) {
        SCOPED_TRACE(move.Name());
        launch();
        BrekInAppReview::Instance()->SetReviewString("");
        ASSERT_TRUE(prompts());
        const double by = static_cast<double>(move.byMs) / 1000;
        if (!move.betweenLaunches) {
            support::ExpectTheWaitToHoldThroughTheMove(*this, move, kThreeDays, prompts);
        } else {
            // Each step begins with a fresh three days: either the prompt came at once and started
            // them, or the one after the full wait did. That is why the second step needs no new
            // setup.
            for (const double step : {by, -by}) {
                Quit();
                SetClock(step);
                launch();
                const bool atOnce = prompts();
                EXPECT_EQ(atOnce, step >= kThreeDays);
                if (atOnce) continue;
                AdvanceClock(kThreeDays);
                EXPECT_TRUE(prompts()) << "held longer than its days";
            }
        }
        Quit();
    }
}

TEST_F(InAppReviewTest, RatingOnDemandIgnoresTheDateAndFailsWithoutLaunchingWhenTheStoreRefuses) {
    StartOnStage();
    Store& store = platform::Provide<platform::ReviewPort, Store>();
    BrekInAppReview& review = *BrekInAppReview::Instance();
    review.SetReviewString("20990101000000");
    std::string heard;
    for (int round = 0; round < 2; ++round) {
        review.RateUs([&] { heard += "failed "; }, [&] { heard += "rated "; });
        Frames(3);
        // Only the first round has a ticket: it is rated and launches once, and the second fails
        // with no launch.
        store.ticket.reset();
    }
    EXPECT_EQ(heard, "rated failed ");
    EXPECT_EQ(store.launches, 1);
    EXPECT_EQ(review.GetReviewString(), "20990101000000");
}

}  // namespace
}  // namespace game
