// The device's push token against the scripted back end, and the machine that keeps it registered, on fakes.
#include "base/event.h"
#include "base/files.h"
#include "base/log.h"
#include "base/strings.h"
#include "boot/account/account_exit.h"
#include "engine/time/clock.h"
#include "platform/device.h"
#include "support/session_test.h"
#include "telemetry/push/logic/push_token_lifecycle.h"
#include "telemetry/push/logic/push_token_text.h"
#include "telemetry/push/push_token_host.h"

namespace game {
namespace {

using support::TestBackend;

constexpr char kTokenPath[] = "/brek/update-firebase-token";

class PushTokenTest : public support::SessionTest {
protected:
    PushTokenTest() {
        ScriptGoogle();
        // Every line is kept from here on, so that a test can search the whole log for secrets at
        // its end.
        base::OnLogLine().Subscribe(this, [this](base::LogLevel, std::string_view line) { _log.emplace_back(line); });
    }
    // The game logs as it stops, after the members are gone.
    ~PushTokenTest() override { base::OnLogLine().Unsubscribe(this); }

    // An absent file reads as an empty text, the same as no token.
    static std::string DeviceToken() {
        return base::ReadFile(platform::Device().dataFolder / "push_token.txt").value_or("");
    }
    static std::vector<std::string> Uploaded(const TestBackend& backend) {
        std::vector<std::string> tokens;
        for (const auto& request : backend.Received(kTokenPath))
            tokens.emplace_back(request.Json().as_object().at("firebaseToken").as_string());
        return tokens;
    }
    void UntilUploads(const TestBackend& backend, std::size_t count) {
        // Asks for at least `count`, so an upload that came early does not hang the wait. The
        // limit of 60 seconds leaves room for the longest delay used here, 30 seconds.
        Until([&] { return Uploaded(backend).size() >= count; }, 60);
    }
    static PushTokenLifecycleState State() { return BrekPushTokenLifecycle::Machine()->State(); }

    // No line of the log holds any of these whole.
    void ExpectNoneLogged(const std::vector<std::string>& secrets) const {
        for (const std::string& line : _log) {
            // Empty secrets are skipped, because every line contains the empty text and each would
            // fail.
            for (const std::string& secret : secrets)
                EXPECT_FALSE(!secret.empty() && base::Contains(line, secret)) << line;
        }
    }

    std::vector<std::string> _log;
};

TEST_F(PushTokenTest, SignInUploadsOnceLogoutDeletesAndTheNextAccountUploadsAnother) {
    TestBackend& backend = SignInAsGuest();
    UntilUploads(backend, 1);
    // The back end sees a request before the game has handled its answer, so seeing the upload is
    // not enough to know that it was acknowledged.
    Until([] { return State() == PushTokenLifecycleState::Acked; });
    const std::string first = DeviceToken();
    EXPECT_EQ(Uploaded(backend), std::vector<std::string>{first});
    EXPECT_EQ(backend.Received(kTokenPath)[0].Json().as_object().at("deviceId").as_string(),
              platform::Device().uniqueId);
    Wait(10);
    EXPECT_EQ(Uploaded(backend).size(), 1u) << "acknowledged once is enough";

    // Logging out ends with a fresh token at hand but nobody to register it for, so the state is
    // Ready and the number of uploads stays at 1.
    AccountExit::LogOut();
    Until([] { return State() == PushTokenLifecycleState::Ready; });
    const std::string second = DeviceToken();
    EXPECT_NE(second, first) << "the token is deleted at the service, and a new one fetched";
    EXPECT_EQ(Uploaded(backend).size(), 1u);

    TapLogin("Google");
    UntilMainMenu();
    UntilUploads(backend, 2);
    // The next account gets the token fetched after the logout. It must not be the first one,
    // which was registered for the guest.
    EXPECT_EQ(Uploaded(backend).back(), second);

    // The acknowledgement lives in memory only: every start uploads again, and the records survive.
    Restart();
    UntilMainMenu();
    UntilUploads(backend, 3);
    EXPECT_EQ(Uploaded(backend).back(), second);
    EXPECT_EQ(BrekPushTokenLifecycle::Machine()->PendingDeleteReason(), PushTokenDeleteReason::None);
    ExpectNoneLogged({first, second, platform::Device().uniqueId});
}

TEST_F(PushTokenTest, AFailedUploadIsTriedAgainAfter5Then15Then30Seconds) {
    TestBackend& backend = TestBackend::Attach(*this, "guest");
    // The answers are used in turn: three failures, then a success that ends the retries.
    backend.Answer(kTokenPath, {{.status = 500}, {.status = 500}, {.status = 500}, {.json = {{"success", true}}}});
    TapLogin("Guest");
    UntilMainMenu();
    // Holds the time at which each of the four uploads was seen, so the three gaps between them
    // are the delays under test.
    std::vector<double> at;
    for (std::size_t count = 1; count <= 4; ++count) {
        UntilUploads(backend, count);
        at.push_back(engine::RealTime());
    }
    // The machine looks once a second, and a request is seen a moment after it is sent.
    const double delays[] = {5, 15, 30};
    for (int i = 0; i < 3; ++i) {
        // For the second gap, for example, anything from 14.5 to 16.5 seconds will do.
        EXPECT_GE(at[i + 1] - at[i], delays[i] - 0.5) << i;
        EXPECT_LE(at[i + 1] - at[i], delays[i] + 1.5) << i;
    }
    Until([] { return State() == PushTokenLifecycleState::Acked; });
}

// ---- The machine on fakes ----

struct FakeStore : IPushTokenStore {
    PushTokenRead<PushTokenDeviceRecord> ReadDevice() override {
        // A failed read is kept apart from an absent record. Absent lets the machine create a
        // first record, while failed must not, since a record may well be there.
        if (failReads) return PushTokenRead<PushTokenDeviceRecord>::Failed();
        return device ? PushTokenRead<PushTokenDeviceRecord>::Found(*device)
                      : PushTokenRead<PushTokenDeviceRecord>::Absent();
    }
    PushTokenRead<PushTokenAccountRecord> ReadAccount(const std::string& key) override {
        return accounts.contains(key) ? PushTokenRead<PushTokenAccountRecord>::Found(accounts.at(key))
                                      : PushTokenRead<PushTokenAccountRecord>::Absent();
    }
    PushTokenRead<std::vector<PushTokenAccountRecord>> ReadAllAccounts() override {
        if (failReads) return PushTokenRead<std::vector<PushTokenAccountRecord>>::Failed();
        std::vector<PushTokenAccountRecord> all;
        for (const auto& [key, record] : accounts) all.push_back(record);
        return PushTokenRead<std::vector<PushTokenAccountRecord>>::Found(all);
    }
    // A refused commit changes nothing at all. Otherwise the account operations run in their
    // order, and a write without a device record leaves the stored one as it is.
    bool Commit(const PushTokenWrite& write) override {
        if (refuseCommits) return false;
        if (write.Device) device = write.Device;
        for (const PushTokenAccountOp& op : write.AccountOps) {
            if (op.Kind == PushTokenAccountOpKind::Upsert) accounts.insert_or_assign(op.AccountKey, *op.Record);
            if (op.Kind == PushTokenAccountOpKind::Remove) accounts.erase(op.AccountKey);
            if (op.Kind == PushTokenAccountOpKind::RemoveAll) accounts.clear();
        }
        return true;
    }

    std::optional<PushTokenDeviceRecord> device;
    std::map<std::string, PushTokenAccountRecord> accounts;
    bool failReads = false;
    bool refuseCommits = false;
};

// Calls wait until the test answers them.
struct FakeService : IPushTokenProvider, IPushTokenApi, IPushTokenClock, IPushTokenNetwork, IPushTokenLog {
    bool IsReady() const override { return true; }
    void Delete(std::function<void(PushTokenCallStatus)> onDone) override { deletes.push_back(std::move(onDone)); }
    void Fetch(std::function<void(PushTokenFetchResult)> onDone) override { fetches.push_back(std::move(onDone)); }
    bool HasSession() const override { return session; }
    void Upload(const std::string& token, std::function<void(PushTokenUploadAnswer)> onDone) override {
        uploads.emplace_back(token, std::move(onDone));
    }
    // Both clocks run on the same counter, so wall time and monotonic time never drift apart in
    // these tests.
    std::int64_t NowMs() override { return 1'780'000'000'000 + ms; }
    std::int64_t MonotonicMs() override { return ms; }
    bool IsReachable() const override { return reachable; }
    void Info(const std::string& line) override { log.push_back(line); }
    void Warn(const std::string& line) override { log.push_back(line); }
    void Breadcrumb(const std::string& line) override { log.push_back(line); }

    bool Logged(std::string_view text) const {
        return std::ranges::any_of(log, [&](const std::string& line) { return base::Contains(line, text); });
    }

    std::vector<std::function<void(PushTokenCallStatus)>> deletes;
    std::vector<std::function<void(PushTokenFetchResult)>> fetches;
    std::vector<std::pair<std::string, std::function<void(PushTokenUploadAnswer)>>> uploads;
    std::vector<std::string> log;
    std::int64_t ms = 1000;
    bool session = true;
    bool reachable = true;
};

class PushTokenMachineTest : public testing::Test {
protected:
    // Moves the time in one jump and ticks once, so the machine gets a single pass however long
    // the jump is.
    void Advance(std::int64_t ms) {
        service.ms += ms;
        machine.Tick();
    }
    void Fetched(const std::string& token) {
        // The list is emptied before the callback runs, because the callback may start another
        // fetch, which then lands in the fresh list. Without a waiting fetch, at(0) throws and the
        // test fails.
        std::exchange(service.fetches, {}).at(0)(PushTokenFetchResult::Fetched(token));
    }
    void Deleted() { std::exchange(service.deletes, {}).at(0)(PushTokenCallStatus::Succeeded); }
    // A device that already has a record and a token, with `key` signed in and acknowledged.
    void Settled(const std::string& key) {
        // The record owes no delete and is already bound to `key`, so the sign-in goes straight to
        // a fetch. The two answers then lead to the upload and to its acknowledgement.
        store.device = PushTokenDeviceRecord(PushTokenDeleteReason::None, key, {}, {}, 0);
        machine.SessionStarted(key, "U1", false);
        Fetched("token-aaaaaaaaaaaa-1");
        std::exchange(service.uploads, {}).at(0).second(PushTokenUploadAnswer::Body(true));
        ASSERT_EQ(machine.State(), PushTokenLifecycleState::Acked);
    }

    FakeStore store;
    FakeService service;
    // One fake serves as provider, API, clock, network and log. The machine comes last because it
    // works on the store and the service above it.
    PushTokenLifecycle machine{store, service, service, service, service, &service, true};
};

TEST_F(PushTokenMachineTest, AFirstRunDeletesTheOldTokenBeforeItsFirstFetch) {
    machine.SessionStarted("guest-abcdef123.db", "", true);
    // The delete is out and no fetch is, so the old token has to go first. The reason is stored
    // before the answer comes, so the debt is on record while the call is still open.
    ASSERT_EQ(service.deletes.size(), 1u);
    EXPECT_TRUE(service.fetches.empty());
    EXPECT_EQ(store.device->PendingDeleteReason, PushTokenDeleteReason::Upgrade);
    EXPECT_TRUE(store.accounts.at("guest-abcdef123.db").UploadPending);
    Deleted();
    // The account is bound only once the delete has succeeded.
    EXPECT_EQ(store.device->BoundAccountKey, "guest-abcdef123.db");
    Fetched("token-aaaaaaaaaaaa-1");
    ASSERT_EQ(service.uploads.size(), 1u);
    EXPECT_EQ(service.uploads[0].first, "token-aaaaaaaaaaaa-1");
    // The record keeps a hash of the token, which is enough to tell whether a token has changed.
    EXPECT_EQ(store.device->TokenHash, PushTokenHash::Of("token-aaaaaaaaaaaa-1"));
    service.uploads[0].second(PushTokenUploadAnswer::Body(true));
    EXPECT_EQ(machine.State(), PushTokenLifecycleState::Acked);
    EXPECT_FALSE(store.accounts.at("guest-abcdef123.db").UploadPending);
    EXPECT_FALSE(service.Logged("token-aaaaaaaaaaaa-1"));
}

TEST_F(PushTokenMachineTest, AnotherAccountOwesASwitchDeleteThenFetchesAndUploads) {
    Settled("a.db");
    machine.SessionStarted("b.db", "U2", false);
    // The stored record is bound to a.db, so a sign-in with b.db owes a delete before anything is
    // fetched. Without it the new account would share the token of the old one.
    EXPECT_EQ(store.device->PendingDeleteReason, PushTokenDeleteReason::Switch);
    ASSERT_EQ(service.deletes.size(), 1u);
    Deleted();
    EXPECT_EQ(store.device->BoundAccountKey, "b.db");
    Fetched("token-bbbbbbbbbbbb-2");
    ASSERT_EQ(service.uploads.size(), 1u);
    EXPECT_EQ(service.uploads[0].first, "token-bbbbbbbbbbbb-2");
}

TEST_F(PushTokenMachineTest, AnAnswerOfAnEarlierSessionChangesNothing) {
    Settled("a.db");
    machine.TokenReceived("token-cccccccccccc-3");
    ASSERT_EQ(service.fetches.size(), 1u);
    // The logout comes while the fetch is still open. Its answer belongs to the session that
    // ended, so it is dropped and its token must not reach the record.
    machine.LoggingOut("a.db");
    Fetched("token-cccccccccccc-3");
    EXPECT_TRUE(service.Logged("fetch answer dropped"));
    EXPECT_EQ(store.device->PendingDeleteReason, PushTokenDeleteReason::Logout);
    // The logout may clear the old hash or leave it until the delete is done. Either is fine, as
    // long as it is not the hash of the dropped token.
    EXPECT_TRUE(store.device->TokenHash.empty() ||
                store.device->TokenHash == PushTokenHash::Of("token-aaaaaaaaaaaa-1"));
}

TEST_F(PushTokenMachineTest, ALogoutDuringADeleteDeletesAgain) {
    Settled("a.db");
    machine.SessionStarted("b.db", "U2", false);
    ASSERT_EQ(service.deletes.size(), 1u);
    machine.LoggingOut("b.db");
    // This answers the delete begun for the switch. It started before the logout was asked for, so
    // it cannot settle the logout, and a second delete goes out at once.
    Deleted();
    EXPECT_TRUE(service.Logged("delete began before the Logout request; deleting again"));
    ASSERT_EQ(service.deletes.size(), 1u);
    Deleted();
    EXPECT_EQ(store.device->PendingDeleteReason, PushTokenDeleteReason::None);
    // After a logout the device belongs to no account, whereas a switch binds the new one.
    EXPECT_TRUE(store.device->BoundAccountKey.empty());
}

TEST_F(PushTokenMachineTest, ACapWinsOverALateAnswerAndTheBackoffGrows) {
    Settled("a.db");
    machine.TokenReceived("token-dddddddddddd-4");
    ASSERT_EQ(service.fetches.size(), 1u);
    // A fetch may take 20 seconds. The fake still holds its callback, so the answer can arrive
    // after the machine has given up, and it must not end the backoff.
    Advance(20000);
    EXPECT_EQ(machine.State(), PushTokenLifecycleState::FetchBackoff);
    Fetched("token-dddddddddddd-4");
    EXPECT_TRUE(service.Logged("late fetch answer ignored"));
    // The first delay is 5000 ms: nothing happens at 4999, and the next millisecond starts the
    // fetch. That one fails as well, so the same check follows for 15000.
    Advance(4999);
    EXPECT_TRUE(service.fetches.empty());
    Advance(1);
    ASSERT_EQ(service.fetches.size(), 1u);
    service.fetches[0](PushTokenFetchResult::Failed());
    service.fetches.clear();
    Advance(14999);
    EXPECT_TRUE(service.fetches.empty());
    Advance(1);
    EXPECT_EQ(service.fetches.size(), 1u);
}

TEST_F(PushTokenMachineTest, ARefusedLogoutIsKeptAndItsDeleteRunsAnyway) {
    Settled("a.db");
    store.refuseCommits = true;
    machine.LoggingOut("a.db");
    // The store still shows no delete owed, but the machine remembers the refused write and acts
    // on it. Waiting for the store would leave the token alive after the logout.
    EXPECT_TRUE(machine.HasUnsavedWrite());
    EXPECT_EQ(store.device->PendingDeleteReason, PushTokenDeleteReason::None);
    ASSERT_EQ(service.deletes.size(), 1u) << "the kept write carries the delete";
    store.refuseCommits = false;
    // The refused write is tried again after 5 seconds. Only then does the record show the Logout
    // reason, which the answered delete clears again.
    Advance(5000);
    EXPECT_TRUE(service.Logged("kept write saved"));
    EXPECT_EQ(store.device->PendingDeleteReason, PushTokenDeleteReason::Logout);
    Deleted();
    EXPECT_EQ(store.device->PendingDeleteReason, PushTokenDeleteReason::None);
}

TEST_F(PushTokenMachineTest, AnUnreadableStoreNeverMakesAFirstRecord) {
    store.failReads = true;
    machine.Boot();
    EXPECT_EQ(machine.State(), PushTokenLifecycleState::WaitingForStore);
    EXPECT_FALSE(store.device.has_value());
    // The read is retried after 5 seconds, fails, and is retried 15 seconds later. Only a read
    // that works and finds nothing may create the first record, with the delete it owes.
    Advance(5000);
    EXPECT_FALSE(store.device.has_value());
    store.failReads = false;
    Advance(15000);
    ASSERT_TRUE(store.device.has_value());
    EXPECT_EQ(store.device->PendingDeleteReason, PushTokenDeleteReason::Upgrade);
}

TEST_F(PushTokenMachineTest, AnUploadWithoutAnAnswerOrASessionWaitsForARefresh) {
    Settled("a.db");
    machine.TokenReceived("token-eeeeeeeeeeee-5");
    Fetched("token-eeeeeeeeeeee-5");
    ASSERT_EQ(service.uploads.size(), 1u);
    // The upload runs out of time after 12 seconds with no session to send it under. This does not
    // count as a failed attempt, so the machine waits for a session and not for a backoff.
    service.session = false;
    Advance(12000);
    EXPECT_EQ(machine.State(), PushTokenLifecycleState::WaitingForSession);
    EXPECT_EQ(machine.UploadAttempts(), 0);
    service.session = true;
    // Drops the callback that was given up, so the one upload counted below is a new one.
    service.uploads.clear();
    machine.SessionTokenRefreshed("a.db");
    EXPECT_EQ(service.uploads.size(), 1u);
}

TEST_F(PushTokenMachineTest, ATokenEventDuringAFetchOfAnotherTokenFetchesOnceMore) {
    Settled("a.db");
    machine.TokenReceived("token-ffffffffffff-6");
    ASSERT_EQ(service.fetches.size(), 1u);
    // The open fetch was started for another token, so its answer may already be out of date. It
    // is recorded, but one more fetch has to come before the upload.
    machine.TokenReceived("token-gggggggggggg-7");
    Fetched("token-ffffffffffff-6");
    EXPECT_EQ(store.device->TokenHash, PushTokenHash::Of("token-ffffffffffff-6"));
    EXPECT_TRUE(service.uploads.empty()) << "the newer token is fetched before anything is uploaded";
    Fetched("token-gggggggggggg-7");
    ASSERT_EQ(service.uploads.size(), 1u);
    EXPECT_EQ(service.uploads[0].first, "token-gggggggggggg-7");
}

TEST_F(PushTokenMachineTest, ARejectedUploadFetchesAgainAndABackOnlineNetworkEndsTheWait) {
    Settled("a.db");
    machine.TokenReceived("token-hhhhhhhhhhhh-8");
    Fetched("token-hhhhhhhhhhhh-8");
    // A refusal by the back end counts as attempt 1 and fetches the token again, as the token
    // itself may be at fault. The same token comes back, so its upload has to wait out the
    // backoff.
    std::exchange(service.uploads, {}).at(0).second(PushTokenUploadAnswer::Body(false));
    EXPECT_EQ(machine.UploadAttempts(), 1);
    Fetched("token-hhhhhhhhhhhh-8");
    EXPECT_TRUE(service.uploads.empty());
    EXPECT_EQ(machine.State(), PushTokenLifecycleState::UploadBackoff);
    service.reachable = false;
    Advance(1000);
    EXPECT_EQ(machine.State(), PushTokenLifecycleState::WaitingForNetwork);
    service.reachable = true;
    // Only 2 seconds have passed since the refusal, less than the first delay of 5. The upload
    // therefore goes out because the network returned, and the attempts start from 0 again.
    Advance(1000);
    ASSERT_EQ(service.uploads.size(), 1u) << "the first pass back online resets the backoffs";
    EXPECT_EQ(machine.UploadAttempts(), 0);
}

// ---- Its small rules ----

TEST(PushTokenRules, TextsShowNoWholeTokenOrAccount) {
    EXPECT_EQ(PushTokenRedaction::Tail(""), "none");
    // Eleven characters are too few to show any part. From twelve on, the last six and the length
    // appear, so at least six stay hidden.
    EXPECT_EQ(PushTokenRedaction::Tail("abcdefghijk"), "masked");
    EXPECT_EQ(PushTokenRedaction::Tail("abcdefghijkl"), "...ghijkl len=12");
    // The ending goes first, in either case of letters, and then the last eight characters are
    // kept. A name of eight or fewer is shown as it is, and a bare ending is not cut down to
    // nothing.
    EXPECT_EQ(PushTokenLogText::Account("0123456789.DB"), "...23456789");
    EXPECT_EQ(PushTokenLogText::Account("12345678"), "12345678");
    EXPECT_EQ(PushTokenLogText::Account(".db"), ".db");
    // A blank token has no hash, so it cannot pass for a known one.
    EXPECT_TRUE(PushTokenHash::Of("  ").empty());
    EXPECT_NE(PushTokenHash::Of("Token"), PushTokenHash::Of("token"));
    EXPECT_EQ(PushTokenHash::Of("abc").size(), 64u);
}

TEST(PushTokenRules, BackoffOnlyGrowsWhileTheNetworkIsUp) {
    PushTokenBackoff backoff;
    std::vector<std::int64_t> delays;
    // The seventh failure repeats the sixth delay, because 300000 ms is the longest.
    for (int i = 0; i < 7; ++i) delays.push_back(backoff.RecordFailure(0, true));
    EXPECT_EQ(delays, (std::vector<std::int64_t>{5000, 15000, 30000, 60000, 120000, 300000, 300000}));
    PushTokenBackoff offline;
    // Offline, a failure still sets the wait of 5000 ms but is not counted, so the delays do not
    // grow while the network is down. Recorded at 100, it is due at 5100.
    EXPECT_EQ(offline.RecordFailure(100, false), 5000);
    EXPECT_EQ(offline.Attempts(), 0);
    EXPECT_TRUE(offline.IsDue(5100));
    EXPECT_TRUE(offline.IsDue(50)) << "a clock that went back";
}

TEST(PushTokenRules, ACallSettlesOnceAndAnAnswerFromElsewhereWaitsForTheTick) {
    FakeService log;
    PushTokenCallTracker tracker(&log, "t: ");
    int delivered = 0, timedOut = 0;
    auto early = tracker.Track(PushTokenSettleOnce::Begin(0, 100), [&] { ++timedOut; });
    // The answer is accepted, but delivery waits until the launch is marked and a tick comes. The
    // code that starts a call is thus never re-entered by its own answer.
    EXPECT_TRUE(tracker.Answer(early, [&] { ++delivered; }));
    EXPECT_EQ(delivered, 0) << "answered inside the launching call";
    tracker.MarkLaunched(early);
    tracker.Tick(1);
    EXPECT_EQ(delivered, 1);
    auto late = tracker.Track(PushTokenSettleOnce::Begin(0, 100), [&] { ++timedOut; });
    tracker.MarkLaunched(late);
    // The limit of 100 is reached exactly, which already counts as timed out. The answer that
    // follows is turned away, so a call ends either way but not both.
    tracker.Tick(100);
    EXPECT_EQ(timedOut, 1);
    EXPECT_FALSE(tracker.Answer(late, [&] { ++delivered; }));
    auto throwing = tracker.Track(PushTokenSettleOnce::Begin(0, 100), {});
    tracker.MarkLaunched(throwing);
    // This call is already launched, so its answer runs right here with no tick. The exception is
    // caught and logged, and does not reach whoever delivered the answer.
    tracker.Answer(throwing, [] { throw std::runtime_error("no"); });
    EXPECT_TRUE(log.Logged("t: callback threw runtime_error"));

    PushTokenTickPacer pacer(1000);
    // One tick per 1000 ms: 999 is too early and 1000 is not. The step back to 500 ticks at once,
    // or the pacer would stay silent until the clock had caught up.
    EXPECT_EQ((std::vector<bool>{pacer.TryTick(0), pacer.TryTick(999), pacer.TryTick(1000), pacer.TryTick(500)}),
              (std::vector<bool>{true, false, true, true}));
    PushTokenMonotonicGuard guard;
    EXPECT_EQ(guard.FromSeconds(1.5), 1500);
    // A time earlier than the last one gives the last one again, so the result never runs
    // backwards.
    EXPECT_EQ(guard.FromSeconds(1.2), 1500);
}

}  // namespace
}  // namespace game
