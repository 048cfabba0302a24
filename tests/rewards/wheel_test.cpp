#include "base/calendar.h"
#include "base/wait_clock.h"
#include "engine/scene/scenes.h"
#include "offline/logic/lucky_spin_catalog.h"
#include "offline/rewards/lucky_spin_service.h"
#include "rewards/wheel/picker_wheel.h"
#include "rewards_test.h"
#include "store/user/snapshot_store.h"

namespace game {
namespace {

class WheelTest : public RewardsTest {
protected:
    void Open(std::string_view button) {
        Tap("BtnWheel");
        Until(button);
        Wait(1);
    }

    support::TestBackend& OpenOnline() {
        support::TestBackend& backend = StartOnline();
        backend.AnswerJson("/brek/lucky-spin/config", R"({"freeSpin": true, "spinCost": {"amount": 400}, "spinConfig": [
            {"slot": 1, "currencyType": "GENES", "rewardAmount": 5}, {"slot": 2, "currencyType": "AMBER", "rewardAmount": 7}]})");
        Open("SpinFree");
        return backend;
    }

    static const LuckySpinCatalog::Entry& UnderPointer() {
        const float turned = engine::FindComponent<PickerWheel>()->GetNode()->Find("Circle")->Rotation();
        return LuckySpinCatalog::BySlotAsc()[(base::RoundHalfEven(turned / 36) % 10 + 10) % 10];
    }

    static int Total() {
        const UserProperty all = Balances();
        return all.flower + all.nectar + all.genes + all.amber + all.energy;
    }
};

TEST_F(WheelTest, StopsOnWhatWasGrantedAndPaysAsTheRewardIsClosed) {
    StartOffline("level=3 nectar=400");
    Open("SpinFree");
    for (const auto& [button, price] : {std::pair{"SpinFree", 0}, {"SpinNectar", 400}}) {
        const int before = Total();
        Tap(button);
        Wait(7);
        EXPECT_FALSE(Shows("PopupLuckyWheel/Reward"));
        Until("PopupLuckyWheel/Reward", 2);
        EXPECT_EQ(Total(), before - price);
        Wait(1);
        Expect("PrizeAmount", std::to_string(UnderPointer().RewardAmount));
        Tap("PopupLuckyWheel/Reward");
        EXPECT_EQ(Total(), before - price + UnderPointer().RewardAmount);
    }
}

TEST_F(WheelTest, ClosingInMidSpinLosesNothing) {
    StartOffline("level=3");
    Open("SpinFree");
    const int before = Total();
    Tap("SpinFree");
    Wait(2);
    Tap("PopupLuckyWheel/Close");
    Until("PopupLuckyWheel/Reward", 0.5f);
    const int prize = UnderPointer().RewardAmount;
    // A purchase from the top bar, as its action leaves it: in the store, and in the player's state from the reply.
    SnapshotStore::MutateProperty(WriteKind::PlayersAction, [](UserPropertyLocal& row) { row.Genes += 1000; });
    BrekDataManager::Instance()->UpdateGenes(1000);
    BrekPopupManager::Instance()->HidePopup(BrekConstant::Popup::PopupLuckyWheel);
    Gone("PopupLuckyWheel");
    EXPECT_EQ(Total(), before + prize + 1000);
}

TEST_F(WheelTest, EachKindOfSpinKeepsItsRule) {
    using namespace LuckySpinService;
    StartOffline("level=3 nectar=399 spins=1");
    EXPECT_EQ(TrySpinByNectar().code, LuckySpinResultCode::INSUFFICIENT);
    EXPECT_EQ(TrySpinFree().source, FreeSpinSource::Daily);
    EXPECT_EQ(TrySpinFree().source, FreeSpinSource::Ticket);

    now = base::DateOf(now) + std::chrono::days(1) - base::Milliseconds(1);
    EXPECT_EQ(TrySpinFree().code, LuckySpinResultCode::FREE_NOT_AVAILABLE);
    now += base::Milliseconds(1);
    EXPECT_EQ(TrySpinFree().source, FreeSpinSource::Daily);

    EXPECT_EQ(TrySpinByAds().code, LuckySpinResultCode::SUCCESS);
    AdvanceClock(59.999);
    EXPECT_EQ(TrySpinByAds().code, LuckySpinResultCode::ADS_COOLDOWN);
    AdvanceClock(0.001);
    EXPECT_EQ(TrySpinByAds().code, LuckySpinResultCode::SUCCESS);
}

// After an ad spin the ad button counts down the rest of its 60 s in minutes and seconds ("00:45"), each second, and
// asks for an ad again once they have passed.
TEST_F(WheelTest, TheAdButtonCountsDownTheRestOfItsMinute) {
    StartOffline("level=3");
    const std::int64_t lastAdSpin = base::ToUnixMs(now) - 15'000;
    SnapshotStore::MutateLuckySpin(WriteKind::PlayersAction,
                                   [&](UserLuckySpinLocal& row) { row.LastAdsSpinAt = lastAdSpin; });
    Open("SpinFree");
    const auto countsDown = [&] {
        const std::int64_t left = lastAdSpin + 60'000 - base::ToUnixMs(now);  // shown as it was at the last count
        const auto at = [](std::int64_t seconds) { return fmt::format("00:{:02}", seconds); };
        const std::string shown = TextOf("SpinAds");
        EXPECT_TRUE(shown == at(left / 1000) || shown == at(left / 1000 + 1)) << shown << ", " << left << " ms left";
    };
    countsDown();
    Wait(10.5f);
    countsDown();
    Until("text:WHEEL_WATCH_ADS_TO_SPIN", 36);
}

// A clock set back a day, and then a year, and put right while the wheel counts down moves its ad spin not at all: the
// button counts on as the time really passes, asks for an ad when the minute is up and no sooner, and the store grants
// the spin then.
TEST_F(WheelTest, AClockSetAndPutRightDuringTheCountDownMovesNothing) {
    StartOffline("level=3");
    const std::int64_t endsAt = base::WaitNowMs() + 45'000;
    SnapshotStore::MutateLuckySpin(WriteKind::PlayersAction,
                                   [&](UserLuckySpinLocal& row) { row.LastAdsSpinAt = endsAt - 60'000; });
    Open("SpinFree");
    constexpr double kDay = 24 * 3600;
    for (const double by : {-kDay, -365 * kDay, 366 * kDay}) {
        SetClock(by);
        Wait(5);
        const std::int64_t left = endsAt - base::WaitNowMs();
        const auto at = [](std::int64_t ms) { return fmt::format("00:{:02}", ms / 1000); };
        const std::string shown = TextOf("SpinAds");
        EXPECT_TRUE(shown == at(left) || shown == at(left + 1000)) << shown << ", " << left << " ms left";
    }
    Wait(static_cast<float>(endsAt - base::WaitNowMs() - 2000) / 1000);
    EXPECT_FALSE(Shows("text:WHEEL_WATCH_ADS_TO_SPIN")) << "the minute ended early";
    Until("text:WHEEL_WATCH_ADS_TO_SPIN", 4);
    Tap("SpinAds");
    Until("PopupLuckyWheel/Reward", 20);
    EXPECT_GE(*SnapshotStore::ReadSingleton<UserLuckySpinLocal>()->LastAdsSpinAt, endsAt);
}

// Online the back end judges the spin by its own clock, which the device's clock set back a day and put right leaves
// where it was; so does the button: it asks for an ad when the back end's time has come, and no sooner, and asks the
// back end for the wheel nothing more.
TEST_F(WheelTest, OnlineAClockSetAndPutRightMovesNothing) {
    support::TestBackend& backend = StartOnline();
    const std::int64_t endsAt = base::WaitNowMs() + 45'000;
    backend.AnswerJson("/brek/lucky-spin/config",
                       fmt::format(R"({{"freeSpin": true, "spinCost": {{"amount": 400}}, "nextTimeSpinByAds": {},
                           "spinConfig": [{{"slot": 1, "currencyType": "GENES", "rewardAmount": 5}}]}})",
                                   endsAt));
    Open("SpinFree");
    SetClock(-24 * 3600);
    Wait(5);
    SetClock(24 * 3600);
    Wait(static_cast<float>(endsAt - base::WaitNowMs() - 2000) / 1000);
    EXPECT_FALSE(Shows("text:WHEEL_WATCH_ADS_TO_SPIN")) << "the wait ended early";
    Until("text:WHEEL_WATCH_ADS_TO_SPIN", 4);
    EXPECT_EQ(backend.Received("/brek/lucky-spin/config").size(), 1);
}

TEST_F(WheelTest, OnlineSurvivesATimeOutAndASlotThatIsNotThere) {
    OpenOnline().Answer("/brek/lucky-spin/free",
                        {{.drop = true}, {.body = R"({"slot": 3, "property": {"nectar": 777}})"}});
    support::TestBackend::Current().AnswerJson("/brek/lucky-spin/buy",
                                               R"({"slot": 2, "property": {"nectar": 377, "amber": 7}})");
    for (int attempt = 0; attempt < 2; ++attempt) {
        Tap("SpinFree");
        Wait(4);
    }
    EXPECT_EQ(Balances().nectar, 777);
    Tap("SpinNectar");
    Until("PopupLuckyWheel/Reward", 10);
    Wait(1);
    Expect("PrizeAmount", "7");
    EXPECT_EQ(Balances().amber, 7);
}

TEST_F(WheelTest, OnlineAnswerPaysAfterThePopupHasGone) {
    OpenOnline().Answer("/brek/lucky-spin/free", {{.body = R"({"slot": 1, "property": {"genes": 555}})", .delay = 2}});
    Tap("SpinFree");
    Tap("PopupLuckyWheel/Close");
    Wait(3);
    EXPECT_EQ(Balances().genes, 555);
}

TEST_F(WheelTest, OnlineWheelWithoutSlotsClosesWithAMessage) {
    StartOnline().AnswerJson("/brek/lucky-spin/config", R"({"spinConfig": []})");
    Tap("BtnWheel");
    Wait(1);
    DismissMessage();
    EXPECT_FALSE(Shows("PopupLuckyWheel"));
}

}  // namespace
}  // namespace game
