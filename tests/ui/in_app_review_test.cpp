#include "ui/review/in_app_review.h"

#include "platform/ports.h"
#include "platform/review_port.h"
#include "support/game_test.h"

namespace game {
namespace {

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
    const std::pair<const char*, bool> kDates[] = {
        {"", true}, {"2099-01-01 10:", true}, {"20260610115900", true}, {"20260610120100", false}};
    for (const auto& [stored, due] : kDates) {
        review.SetReviewString(stored);
        review.ShowInAppReview(true);
        Frames(3);
        EXPECT_EQ(std::exchange(store.launches, 0), due) << stored;
        EXPECT_EQ(review.GetReviewString(), due ? "20260613120000" : stored);
    }
}

// A clock set back a day or a year leaves the next prompt no further off than the three days between prompts.
TEST_F(InAppReviewTest, AClockSetBackWaitsNoMoreThanThreeDaysForTheNextPrompt) {
    StartOnStage();
    Store& store = platform::Provide<platform::ReviewPort, Store>();
    BrekInAppReview& review = *BrekInAppReview::Instance();
    const base::DateTime setRight = now;
    for (const auto back : {std::chrono::days(1), std::chrono::days(365)}) {
        SCOPED_TRACE(back.count());
        now = setRight;
        review.SetReviewString("");
        review.ShowInAppReview(true);
        Frames(3);
        ASSERT_EQ(std::exchange(store.launches, 0), 1);
        now = setRight - back;
        review.ShowInAppReview(true);
        Frames(3);
        EXPECT_EQ(std::exchange(store.launches, 0), 0);
        now += std::chrono::days(3);
        review.ShowInAppReview(true);
        Frames(3);
        EXPECT_EQ(std::exchange(store.launches, 0), 1) << "three days after the clock went back";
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
        store.ticket.reset();
    }
    EXPECT_EQ(heard, "rated failed ");
    EXPECT_EQ(store.launches, 1);
    EXPECT_EQ(review.GetReviewString(), "20990101000000");
}

}  // namespace
}  // namespace game
