// The app events reach the service one at a time, in order, and only once where they must.
#include <set>

#include "base/calendar.h"
#include "base/files.h"
#include "base/json.h"
#include "base/strings.h"
#include "base/wait_clock.h"
#include "engine/time/clock.h"
#include "platform/app_events_port.h"
#include "platform/device.h"
#include "platform/ports.h"
#include "platform/settings.h"
#include "store/device/app_meta_store.h"
#include "support/session_test.h"
#include "telemetry/meta/logic/meta_drain.h"
#include "telemetry/meta/meta_hooks.h"
#include "telemetry/meta/meta_sdk.h"

namespace game {
namespace {

using support::TestBackend;

// The service as the desktop has it, but it remembers what it was told, can refuse, and can cover the game.
class RecordingAppEvents final : public platform::AppEventsPort {
public:
    // Completes inside the call, so no test has to wait for an init. The hide callback is kept so
    // that a test can later play the service covering the game and uncovering it.
    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) override {
        hideGame = std::move(onHideGame);
        initialized = true;
        onInitComplete();
    }
    bool IsInitialized() const override { return initialized; }
    void SetAutoLogAppEventsEnabled(bool enabled) override { autoLog = enabled; }
    void SetAdvertiserTrackingEnabled(bool) override {}
    void ActivateApp() override { Take("activate"); }
    void LogAppEvent(const std::string& name, std::optional<float> value,
                     const std::map<std::string, std::string>& parameters) override {
        // An entry is the name, then "=value" if there is a value, then the level if that
        // parameter is present. A win of level 1 without a value reads "ce_fb_level_1_win level
        // 1", and an impression worth 1.0 reads "AdImpression=1".
        Take(name + (value ? fmt::format("={}", *value) : "") +
             (parameters.contains("fb_level") ? " level " + parameters.at("fb_level") : ""));
    }
    void LogPurchase(float amount, const std::string& currency, const std::map<std::string, std::string>&) override {
        Take(fmt::format("purchase {} {}", amount, currency));
    }

    // A refusal throws before anything is recorded, so `sent` holds accepted calls only. The count
    // covers whichever calls come next, the activation included.
    void Take(const std::string& what) {
        if (refusals > 0) {
            --refusals;
            throw std::runtime_error("refused");
        }
        sent.push_back(what);
    }

    std::vector<std::string> sent;
    std::function<void(bool)> hideGame;
    bool initialized = false;
    // Starts as true, so a test that finds it false knows the game really switched it off.
    bool autoLog = true;
    int refusals = 0;
};

class MetaEventsTest : public support::SessionTest {
protected:
    MetaEventsTest() {
        options.settings.environment = platform::Environment::PRODUCTION;
        // The port is provided again before every start, but it is the same object each time, so
        // `sent` carries on across a Restart.
        BeforeEachStart([this] { platform::Provide<platform::AppEventsPort>(service); });
    }

    // A back end that switches the events on and knows this device as no test device.
    TestBackend& SignInWithEventsOn(bool on = true) {
        TestBackend& backend = TestBackend::Attach(*this, "guest");
        // Scripted before the login, so the answer is in place when the game asks. The doubled
        // braces are literal ones for fmt, and the single pair takes `on` as true or false.
        backend.AnswerJson("/brek/app-update/v3", fmt::format(R"({{"shouldAppUpdate": false, "testDevice": false,
                                           "globalStatus": {{"meta-events-enabled": {}}}}})",
                                                              on));
        TapLogin("Guest");
        UntilMainMenu();
        Wait(1);
        return backend;
    }

    std::shared_ptr<RecordingAppEvents> service = std::make_shared<RecordingAppEvents>();
};

TEST_F(MetaEventsTest, TheFirstWinOfLevelOneIsSentOncePerAccountAcrossRestarts) {
    SignInWithEventsOn();
    EXPECT_EQ(service->sent, std::vector<std::string>{"activate"});
    EXPECT_FALSE(service->autoLog);
    // The repeated call for level 1 must add nothing, and level 2 has no event at all, so three
    // calls leave one entry.
    MetaLevelWinHook::OnFirstClear(1);
    MetaLevelWinHook::OnFirstClear(1);
    MetaLevelWinHook::OnFirstClear(2);
    Wait(2);
    EXPECT_EQ(service->sent, (std::vector<std::string>{"activate", "ce_fb_level_1_win level 1"}));

    // The new start brings its own "activate", but the win of the same account stays out. The mark
    // that it was sent must therefore outlast the running game.
    Restart();
    UntilMainMenu();
    MetaLevelWinHook::OnFirstClear(1);
    Wait(2);
    EXPECT_EQ(service->sent, (std::vector<std::string>{"activate", "ce_fb_level_1_win level 1", "activate"}));
    // Nothing may be left waiting either: a row still in the outbox would only mean that the
    // second send had not happened yet.
    EXPECT_EQ(AppMetaStore::CountMetaEvents(), 0);
}

TEST_F(MetaEventsTest, TheOutboxGoesOneRowAHalfSecondInOrderAndARefusedRowGoesAfterThreeTries) {
    SignInWithEventsOn();
    const MetaAdShowContext spin = MetaAdContext::Rewarded("GET_TICKET_LUCKY_SPIN", "", "");
    // Amounts are in millionths of the currency unit, so 1'000'000 arrives as the value 1. The
    // three different values make the order of sending visible.
    for (const int micros : {1'000'000, 2'000'000, 3'000'000})
        MetaAdHooks::LogAdImpression(micros, "USD", spin, "Rewarded");
    // Stops right after the first impression went out. The 0.3 seconds that follow are shorter
    // than the half-second tick, so a second row by then would mean that two went together. After
    // 1.3 seconds more, 1.6 in all, the other two have had their ticks at about 0.5 and 1.0.
    Until([&] { return service->sent.size() == 2; });
    Wait(0.3f);
    EXPECT_EQ(service->sent.size(), 2u) << "one row a tick";
    Wait(1.3f);
    EXPECT_EQ(service->sent,
              (std::vector<std::string>{"activate", "AdImpression=1", "AdImpression=2", "AdImpression=3"}));

    // Three refusals use up all the tries of the rewarded row, which is first in line. Three
    // failed ticks and one good one take about 2 seconds, inside the 2.5 waited. The total of 5 is
    // the four entries from before plus the last impression, so the rewarded event never got
    // through.
    service->refusals = 3;
    MetaAdHooks::LogRewardedWatched(spin);
    MetaAdHooks::LogAdImpression(4'000'000, "USD", spin, "Rewarded");
    Wait(2.5f);
    EXPECT_EQ(service->sent.back(), "AdImpression=4") << "the refused row is retired, and the next one goes";
    EXPECT_EQ(service->sent.size(), 5u);
}

TEST_F(MetaEventsTest, WithTheSwitchOffNothingIsKept) {
    SignInWithEventsOn(false);
    MetaLevelWinHook::OnFirstClear(1);
    Wait(2);
    // Empty means that even the activation is held back, not just the win.
    EXPECT_TRUE(service->sent.empty());
    EXPECT_EQ(AppMetaStore::CountMetaEvents(), 0);
}

TEST_F(MetaEventsTest, CoveringTheGameStopsItAndShowingItAgainRestoresItsSpeed) {
    SignInWithEventsOn();
    // Speed 2 shows that the old speed comes back and not simply 1. Speed 0 shows that a game
    // already stopped before it was covered stays stopped afterwards.
    for (const float speed : {2.0f, 0.0f}) {
        engine::SetTimeScale(speed);
        Frames(1);
        service->hideGame(true);
        Frames(1);
        EXPECT_EQ(engine::TimeScale(), 0);
        service->hideGame(false);
        Frames(1);
        EXPECT_EQ(engine::TimeScale(), speed);
    }
}

// ---- The drain on fakes ----

struct FakeOutbox : IMetaOutboxPort, IMetaSdkPort, IMetaGatesProvider {
    // Hands out a copy of the oldest row and leaves the row in place until it is deleted. The
    // counter lets a test prove that the outbox was not even looked at.
    std::optional<MetaOutboxItem> Peek() override {
        ++peeks;
        return rows.empty() ? std::nullopt : std::optional(rows.front());
    }
    bool Delete(std::int64_t seq) override {
        return std::erase_if(rows, [&](auto& row) { return row.Seq == seq; });
    }
    // A failing completion changes neither the ledger nor the rows, as a transaction rolled back
    // would. The comma expression counts the failure down and then returns false. An event with an
    // empty key is not one-time, so nothing is noted for it.
    bool CompleteSend(std::int64_t seq, const std::string& key) override {
        if (failCompletions > 0) return --failCompletions, false;
        if (!key.empty()) ledger.insert(key);
        return Delete(seq);
    }
    bool IsOneTimeSent(const std::string& key) override { return ledger.contains(key); }
    // Returns the new number of attempts, or -1 if no row has that number.
    int BumpAttempts(std::int64_t seq) override {
        for (auto& row : rows)
            if (row.Seq == seq) return ++row.Attempts;
        return -1;
    }
    int DeleteAll() override { return std::exchange(rows, {}).size(); }
    void ActivateApp() override { Send("activate"); }
    void LogAppEvent(const std::string& name, std::optional<double>, const MetaEventParameters&) override {
        Send(name);
    }
    void LogPurchase(double, const std::string&, const MetaEventParameters&) override { Send("purchase"); }
    MetaDispatchGates GatesFor(const MetaEvent&) override { return gates; }

    void Send(const std::string& what) {
        if (refusals > 0) {
            --refusals;
            throw std::runtime_error("no");
        }
        sent.push_back(what);
    }
    // A row without an event plays one whose stored content could not be read back.
    void Add(std::int64_t seq, std::optional<MetaEvent> event) { rows.push_back({seq, std::move(event), 0}); }

    std::vector<MetaOutboxItem> rows;
    std::set<std::string> ledger;
    std::vector<std::string> sent;
    // Every gate starts open, so a test closes just the one it is about.
    MetaDispatchGates gates =
        MetaDispatchGates::Of(true, true, MetaEventsSwitch::On, true, true, MetaDeviceTestStatus::NotTest, false);
    int refusals = 0;
    int failCompletions = 0;
    int peeks = 0;
};

class MetaDrainTest : public testing::Test {
protected:
    std::vector<MetaDrainOutcome> Ticks(int count) {
        std::vector<MetaDrainOutcome> outcomes;
        for (int i = 0; i < count; ++i) outcomes.push_back(drain.Tick().Outcome);
        return outcomes;
    }

    // Plays the outbox, the service and the gates at once. It is declared before the drain, which
    // keeps pointers to it, so it is built first and destroyed last.
    FakeOutbox fake;
    MetaDrain drain{&fake, &fake, &fake};
};

using enum MetaDrainOutcome;

TEST_F(MetaDrainTest, TheActivationGoesFirstAndHoldsTheOutboxWhileItWaits) {
    fake.Add(1, MetaEvent::AppEvent("a"));
    drain.RequestActivation();
    // An unknown switch may still turn out to be on, so the activation waits and is not dropped.
    // The row behind it waits too, without a single peek.
    fake.gates.EventsSwitch = MetaEventsSwitch::Unknown;
    EXPECT_EQ(Ticks(2), (std::vector{ActivationHeld, ActivationHeld}));
    EXPECT_EQ(fake.peeks, 0);
    fake.gates.EventsSwitch = MetaEventsSwitch::On;
    // The activation has three tries, like a row. Its third failure drops it, and the fourth tick
    // is free to send row 1, so a failing activation cannot block the outbox for good.
    fake.refusals = 3;
    EXPECT_EQ(Ticks(4), (std::vector{ActivationFailed, ActivationFailed, ActivationFailedDropped, EventSent}));
    EXPECT_EQ(Ticks(1), std::vector{Idle});
}

TEST_F(MetaDrainTest, ATestDeviceIsPurgedOnceAndASentKeyIsNeverSentAgain) {
    fake.Add(1, MetaEvent::AppEvent("a", {}, {}, "a:me.db"));
    // The first tick on a test device empties the whole outbox. A row added later is dropped by
    // itself, because the purge is not repeated.
    fake.gates.DeviceStatus = MetaDeviceTestStatus::Test;
    EXPECT_EQ(Ticks(1), std::vector{PurgedForTest});
    fake.Add(2, MetaEvent::AppEvent("b"));
    EXPECT_EQ(Ticks(1), std::vector{EventDropped});
    fake.gates.DeviceStatus = MetaDeviceTestStatus::NotTest;
    // The ledger already knows the key of row 3, so that row is dropped although all gates are
    // open again. Row 4 cannot be read and is deleted, or it would stay at the front and block
    // what follows.
    fake.ledger.insert("c:me.db");
    fake.Add(3, MetaEvent::AppEvent("c", {}, {}, "c:me.db"));
    fake.Add(4, std::nullopt);
    EXPECT_EQ(Ticks(2), (std::vector{EventDropped, EventUnreadableDeleted}));
    EXPECT_TRUE(fake.sent.empty());
}

TEST_F(MetaDrainTest, AFailedCompletionIsRetriedWithoutASecondSend) {
    fake.Add(7, MetaEvent::AppEvent("a", {}, {}, "a:me.db"));
    // The send works but the row stays, since completing it fails twice. The drain has to remember
    // that row 7 went out and repeat only the completion; taking the row from the top again would
    // send "a" a second time.
    fake.failCompletions = 2;
    EXPECT_EQ(Ticks(4), (std::vector{EventSent, EventDeleteRetried, EventDeleteRetried, Idle}));
    EXPECT_EQ(fake.sent, std::vector<std::string>{"a"});
    EXPECT_TRUE(fake.ledger.contains("a:me.db"));
}

TEST_F(MetaDrainTest, AFailingRowIsRetiredOnItsThirdFailure) {
    fake.Add(1, MetaEvent::AppEvent("a"));
    fake.Add(2, MetaEvent::Purchase(0.99, "EUR"));
    // All three refusals fall on row 1, because row 2 may not overtake it. Once row 1 is retired,
    // the fourth tick sends the purchase.
    fake.refusals = 3;
    EXPECT_EQ(Ticks(4), (std::vector{EventFailed, EventFailed, EventFailedDropped, EventSent}));
    EXPECT_EQ(fake.sent, std::vector<std::string>{"purchase"});
}

// ---- The rules ----

TEST(MetaRules, AdContextsAndEvents) {
    EXPECT_EQ(MetaAdContext::Rewarded("START_GAME_REWARD", "x", "CORE_GAMEPLAY_3").Context, "StartLevel_CG3");
    EXPECT_EQ(MetaAdContext::Rewarded("GET_TICKET_PLAY_MINIGAME", "MINI_HOOPGRUB", "y").Context, "RewardPortal_HG");
    const MetaAdShowContext unknown = MetaAdContext::Rewarded("NULL", "", "");
    EXPECT_EQ(unknown.Context, "Unknown");
    EXPECT_FALSE(unknown.IsKnown);
    EXPECT_EQ(MetaAdContext::MappedFunctions().size(), 18u);
    // An impression that earned nothing makes no event. An unknown context does not prevent one:
    // 1'500'000 micros give 1.5, an empty currency is left out of the parameters, and an empty ad
    // type becomes "Rewarded".
    EXPECT_FALSE(MetaAdEvents::AdImpression(0, "USD", &unknown, "Rewarded"));
    const auto impression = MetaAdEvents::AdImpression(1'500'000, "", &unknown, "");
    EXPECT_EQ(impression->ValueToSum, 1.5);
    EXPECT_FALSE(impression->Parameters.contains("fb_currency"));
    EXPECT_EQ(impression->Parameters.at("ad_type"), "Rewarded");
    EXPECT_FALSE(MetaLevelEvents::ForFirstClear(5, ""));
    EXPECT_FALSE(MetaLevelEvents::ForFirstClear(2, "me.db"));
    EXPECT_EQ(MetaLevelEvents::ForFirstClear(1, "me.db")->OneTimeKey, "ce_fb_level_1_win:me.db");

    std::optional<MetaEvent> purchase;
    EXPECT_EQ(MetaPurchaseEvents::TryBuild("p", 0.99, " EUR ", std::nullopt, purchase), MetaPurchaseSkip::None);
    EXPECT_EQ(purchase->Currency, "EUR");
    // A price of 0 is not usable, so the fourth argument steps in, and that one counts as dollars
    // whatever currency was passed. With neither price there is no purchase to report.
    EXPECT_EQ(MetaPurchaseEvents::TryBuild("p", 0, "EUR", 1.99, purchase), MetaPurchaseSkip::None);
    EXPECT_EQ(purchase->Currency, "USD");
    EXPECT_EQ(MetaPurchaseEvents::TryBuild("p", {}, "", {}, purchase), MetaPurchaseSkip::NoUsablePrice);
    EXPECT_EQ(MetaPurchaseEvents::TryBuild(" ", 1, "EUR", 1, purchase), MetaPurchaseSkip::BlankProductId);
}

TEST(MetaRules, GatesActivationAndReadiness) {
    const auto gates = [](MetaEventsSwitch on, MetaDeviceTestStatus device) {
        return MetaDispatchGates::Of(true, true, on, true, true, device, false);
    };
    const MetaEvent event = MetaEvent::AppEvent("e");
    // Unknown facts hold an event, since they may still be settled in its favour. A device known
    // to be a test device drops it.
    EXPECT_EQ(MetaDispatchRule::Decide(&event, gates(MetaEventsSwitch::On, MetaDeviceTestStatus::Unknown)),
              MetaDispatchDecision::Hold);
    EXPECT_EQ(MetaDispatchRule::Decide(&event, gates(MetaEventsSwitch::On, MetaDeviceTestStatus::Test)),
              MetaDispatchDecision::Drop);
    EXPECT_EQ(MetaDispatchRule::Decide(&event, gates(MetaEventsSwitch::Unknown, MetaDeviceTestStatus::NotTest)),
              MetaDispatchDecision::Hold);
    EXPECT_FALSE(MetaSendEnvironmentPolicy::Allows("QAT", false, false));
    EXPECT_TRUE(MetaSendEnvironmentPolicy::Allows(" production ", false, false));
    EXPECT_FALSE(MetaSendEnvironmentPolicy::Allows("PRODUCTION", false, true));

    MetaActivationRule rule;
    // The absence has to last 60 seconds. At 159.9 it is too short measured from either pause,
    // 59.9 or 29.9 seconds; a pause at 100 and a return at 160 just reach it.
    rule.OnPause(100, false);
    rule.OnPause(130, false);
    EXPECT_FALSE(rule.OnResume(159.9));
    rule.OnPause(100, false);
    EXPECT_TRUE(rule.OnResume(160));
    EXPECT_FALSE(rule.OnResume(500)) << "one pause, one activation";
    rule.OnPause(100, true);
    EXPECT_FALSE(rule.OnResume(1000));

    MetaSdkReadyGate gate;
    std::vector<int> failed;
    // All three have run out by second 20. They are told in the order of their deadlines, 5, 5 and
    // 10, and equal deadlines keep the order in which they were added.
    for (const auto& [id, timeout] : std::vector<std::pair<int, double>>{{10, 10}, {51, 5}, {52, 5}})
        gate.WhenReady({}, [&failed, id] { failed.push_back(id); }, 0, timeout);
    EXPECT_EQ(gate.Tick(20), 3);
    EXPECT_EQ(failed, (std::vector{51, 52, 10}));
    gate.TryStart();
    // The first result stands, so the success reported afterwards does not change the state.
    gate.Complete(false);
    gate.Complete(true);
    EXPECT_EQ(gate.State(), MetaSdkInitState::Failed);

    ManualMonotonicClock clock(5);
    EXPECT_THROW(clock.Advance(-1), std::out_of_range);
}

// The stopwatch that stands in for a failed platform clock counts a night asleep as the absence it was, so the return
// activates the app again; the calendar set back or on while the game runs moves it neither way.
TEST(MetaRulesTest, TheFallbackStopwatchCountsTheSleepAndNotTheCalendar) {
    std::int64_t calendar = 1'800'000'000'000;
    std::int64_t boot = 0;
    base::SetCalendarClock([&] { return base::FromUnixMs(calendar); });
    base::SetBootClock([&] { return boot; });
    // Started after both fake clocks are in place, so that the wait clock and the stopwatch made
    // next count from them.
    base::StartWaitClock();
    StopwatchMonotonicClock stopwatch;
    MetaActivationRule rule;
    rule.OnPause(stopwatch.NowSeconds(), false);
    // The jumps add up: two hours back, a day on, then 365 days back. The boot clock stands still
    // meanwhile, so the stopwatch has to stay at 0.
    for (const std::int64_t jump : {-7'200'000LL, +86'400'000LL, -86'400'000LL * 365}) {
        calendar += jump;
        EXPECT_EQ(stopwatch.NowSeconds(), 0) << jump;
    }
    boot += 8 * 3'600'000;  // asleep through the night: the boot clock goes on, no frame runs
    EXPECT_EQ(stopwatch.NowSeconds(), 8 * 3'600);
    EXPECT_TRUE(rule.OnResume(stopwatch.NowSeconds()));
    // Both lambdas refer to local variables of this test, so they are taken out before those go.
    base::SetBootClock({});
    base::SetCalendarClock({});
    base::StartWaitClock();
}

}  // namespace
}  // namespace game
