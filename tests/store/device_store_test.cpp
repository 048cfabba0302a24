/*
 * Exercises what is kept for the device as a whole: its accounts and which of them is signed in,
 * the markers tied to that account, the queue of events waiting to be sent, the push token records
 * and the test-device status. Most tests make an account with ResolveOrCreate, sign it in with
 * SetActiveUser and then read back what was stored. The database opens again at the next call
 * after Close, and the tests of damage rely on this: they close it, spoil the file and let an
 * ordinary call find it. The last three tests check plain rules that need no database.
 */
#include "base/files.h"
#include "base/ref.h"
#include "base/written.h"
#include "play/cut_short_write.h"
#include "store/device/account_identities.h"
#include "store/device/app_meta_push_token_store.h"
#include "store/device/app_meta_rebuild.h"
#include "store/device/app_meta_store.h"
#include "store/device/meta_device_status.h"
#include "store/device/meta_event_row_codec.h"
#include "store/logic/boot_policies.h"
#include "store/logic/language_code_map.h"
#include "store/logic/notification_schedule_time.h"
#include "store/schema/schema_bootstrap.h"
#include "store_test.h"

namespace game {
namespace {

using namespace AppMetaStore;
using DeviceStoreTest = StoreTest;
using Texts = std::vector<std::string>;

// The sign-in's own records are told as what made the sign-in, which its caller says: the forms that say nothing of it
// do not compile.
template <class Text>
concept RecordsASignInWithoutAKind = requires(Text text) { ResolveOrCreate(text, text); } || requires(Text text) {
    MarkSaveMade(text);
} || requires(Text text) { SetActiveUser(text, text); } || requires(Text text) { SetActiveUser(text, text, text); };
// The counterpart of the concept above: the same call with a kind compiles, so the refusal there
// is not down to a name that fails to resolve.
template <class Text>
concept RecordsASignInWithAKind = requires(Text text) { MarkSaveMade(WriteKind::Aside, text); };
// The alternatives are joined by "or", so a single overload that takes no kind is enough to break
// the build here.
static_assert(!RecordsASignInWithoutAKind<std::string>);
static_assert(RecordsASignInWithAKind<std::string>);

TEST_F(DeviceStoreTest, ATokenIsUnreadableWithoutItsPrivateKeyFile) {
    namespace fs = std::filesystem;
    EXPECT_TRUE(ResolveOrCreate(WriteKind::Aside, "g-1", "GOOGLE").created);
    UpdateAfterLogin("g-1", "GOOGLE", "secret-token", "user", "code", "", "");
    // The same id and provider find the row made above, now holding the token from the login.
    const ResolvedAccount again = ResolveOrCreate(WriteKind::Aside, "g-1", "GOOGLE");
    EXPECT_FALSE(again.created);
    EXPECT_EQ(again.row.CachedToken.find("secret"), std::string::npos);
    EXPECT_EQ(UnprotectToken(again.row.CachedToken), "secret-token");
    // A stored token that was altered, here by two characters put in front, reads as empty rather
    // than as garbage.
    EXPECT_EQ(UnprotectToken("00" + again.row.CachedToken), "");

    const fs::path key = folder.Path() / "token.key";
    // The owner alone may read or write the key.
    EXPECT_EQ(fs::status(key).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    fs::remove(key);
    // The earlier reads in this process do not help: without the file the token is lost and reads
    // as empty, with no exception.
    EXPECT_EQ(UnprotectToken(again.row.CachedToken), "");
}

// A kill in the middle of a write to the device's database leaves its journal beside it: the next launch puts the
// write back before it looks at the database's layout, and the accounts are as they were, nothing set aside.
TEST_F(DeviceStoreTest, AWriteToTheDevicesDatabaseThatAKillCutShortIsPutBack) {
    for (const play::CutShort how : {play::CutShort::HotJournal, play::CutShort::Wal}) {
        SCOPED_TRACE(how == play::CutShort::HotJournal ? "a hot journal" : "a write-ahead journal");
        EXPECT_TRUE(ResolveOrCreate(WriteKind::Aside, "g-1", "GOOGLE").created);
        // The database must be closed before its files are changed underneath it.
        Close();
        play::CutAWriteShort(SchemaBootstrap::AppMetaPath(), how);

        // This comes before any account call, as at a launch, so the journal is dealt with by the
        // check of the layout itself.
        AppMetaRebuild::RefuseANewerLayout();
        EXPECT_FALSE(ResolveOrCreate(WriteKind::Aside, "g-1", "GOOGLE").created);
        EXPECT_EQ(GetAccounts().size(), 1u);
        EXPECT_FALSE(AppMetaRebuild::TakeNotice());
        Close();
        // The second round needs a fresh database, or its first ResolveOrCreate would find the
        // account and report nothing created.
        std::filesystem::remove(SchemaBootstrap::AppMetaPath());
    }
}

// A device has one guest: of several guest saves the one played most is given back, and a provider's save, whose id
// was kept only in the database, none.
TEST_F(DeviceStoreTest, ADamagedDatabaseGivesTheGuestTheSavePlayedMost) {
    // The guest's account is known by the device's id, which is why the rebuilt database can name
    // it again.
    platform::Device().uniqueId = "device";
    std::vector<std::string> saves;
    for (const char* type : {"GUEST", "GUEST", "GOOGLE"}) {
        saves.push_back(SchemaBootstrap::ResolveDbName(type));
        SnapshotStore::OpenForUser(saves.back());
        SnapshotStore::MutateProperty(WriteKind::PlayersAction, [](auto& row) { row.Flower = 1; });
        // Only the second save, a guest's, gets a second write, which makes it the one expected
        // back.
        if (saves.size() == 2)
            SnapshotStore::MutateProperty(WriteKind::PlayersAction, [](auto& row) { row.Flower = 2; });
        SnapshotStore::Close();
    }
    ResolveOrCreate(WriteKind::Aside, "device", "GUEST");
    Close();
    base::ReplaceFile(SchemaBootstrap::AppMetaPath(), "not a database");

    // The first call after the damage already sees the rebuilt database: one guest account, with
    // no row for the GOOGLE save.
    EXPECT_EQ(GetAccounts().size(), 1u);
    EXPECT_EQ(ResolveActiveDbName(), saves[1]);
    EXPECT_EQ(KnownGuestIds(), Texts{"device"});
    // Taking the notice clears it, so the player can be told once.
    EXPECT_TRUE(AppMetaRebuild::TakeNotice());
    EXPECT_FALSE(AppMetaRebuild::TakeNotice());
    // The damaged file is set aside under a new name with its content untouched, not deleted.
    EXPECT_EQ(base::ReadFile(SchemaBootstrap::AppMetaPath().string() + ".damaged-1"), "not a database");
}

TEST_F(DeviceStoreTest, MarkersBelongToTheActiveAccountEvenAGuestWithoutAUserId) {
    const std::string guest = ResolveOrCreate(WriteKind::Aside, "device", "GUEST").row.DbName;
    const std::string google = ResolveOrCreate(WriteKind::Aside, "g-1", "GOOGLE").row.DbName;
    UpdateAfterLogin("g-1", "GOOGLE", "", "user", "code", "", "");
    SetActiveUser(WriteKind::Aside, "device", guest);
    // The negative loss streak is not kept as given: the read below returns the field's default
    // beside the 3 wins.
    SetStreakState({.WinStreak = 3, .LossStreak = -1});
    SetActiveUser(WriteKind::Aside, "user", google);
    EXPECT_EQ(GetStreakState(), StreakInviteState());
    SetActiveUser(WriteKind::Aside, "device", guest);
    EXPECT_EQ(GetStreakState(), StreakInviteState{.WinStreak = 3});

    // With the guest current, the ids of the other account are listed apart: its user id, its code
    // and its provider's id.
    const auto identities = AccountIdentities::Split(GetAccounts(), "device", "");
    EXPECT_EQ(identities.Current, Texts{"device"});
    EXPECT_EQ(identities.Others, (Texts{"user", "code", "g-1"}));
}

// The reminders' day asked again, as each return to the menu may, is no write: on a full disk that lets a rewritten row
// through, one would be taken for a write that went through, and the disk's notice told again.
TEST_F(DeviceStoreTest, TheRemindersDayWrittenAgainWritesNothing) {
    const std::string guest = ResolveOrCreate(WriteKind::Aside, "device", "GUEST").row.DbName;
    SetActiveUser(WriteKind::Aside, "device", guest);
    int kept = 0;
    const base::Tracked listener;
    base::OnWriteKept().Subscribe(&listener, [&] { ++kept; });
    // Three of the five calls change the value: the first day, the next day and the clearing. The
    // two repeats must not reach the listener.
    for (const char* day : {"2027-01-01", "2027-01-01", "2027-01-02", "", ""}) SetPushScheduledDate(day);
    base::OnWriteKept().Unsubscribe(&listener);
    EXPECT_EQ(kept, 3);
    EXPECT_EQ(GetPushScheduledDate(), "");
}

TEST_F(DeviceStoreTest, AOneTimeEventIsSentOnceEvenAcrossALinkedAccount) {
    const std::string guest = ResolveOrCreate(WriteKind::Aside, "device", "GUEST").row.DbName;
    // The one-time key carries the save's name, which is what ties the event to this account.
    const MetaEvent purchase = MetaEvent::Purchase(4.5, "USD", {{"pack", "1"}}, "first:" + guest);
    const MetaOutboxRow row = MetaEventRowCodec::TryToRow(purchase, now).value();
    EXPECT_TRUE(EnqueueMetaEvent(row));
    // The key already waits in the queue, so the same event is turned away before anything was
    // sent.
    EXPECT_FALSE(EnqueueMetaEvent(row));
    const MetaOutboxRow head = PeekMetaEventHead().value();
    EXPECT_EQ(MetaEventRowCodec::TryFromRow(head), purchase);
    EXPECT_TRUE(CompleteMetaEventSend(head.Seq, head.OneTimeKey, now));

    // The link gives the account a new save name, and the record of what was sent is renamed with
    // it. Left under the old name, the first purchase could be queued a second time.
    RelinkAccount(guest, "g-1", "GOOGLE", "linked.db");
    EXPECT_TRUE(IsMetaOneTimeSent("first:linked.db"));
    EXPECT_FALSE(IsMetaOneTimeSent("first:" + guest));
}

// The account signed in stays so when a link gives it a provider's identity and a new save: the session follows it.
TEST_F(DeviceStoreTest, ARelinkedAccountStaysTheOneSignedIn) {
    const std::string guest = ResolveOrCreate(WriteKind::Aside, "device", "GUEST").row.DbName;
    SetActiveUser(WriteKind::Aside, "user", guest);
    RelinkAccount(guest, "g-1", "GOOGLE", "linked.db");
    const std::optional<UserAccountRow> active = GetActiveAccount();
    ASSERT_TRUE(active);
    EXPECT_EQ(active->DbName, "linked.db");
    EXPECT_EQ(active->UserType, "GOOGLE");
}

TEST_F(DeviceStoreTest, AnEventExpiresAtNinetyDays) {
    // 90 days of 86,400,000 milliseconds each.
    constexpr std::int64_t kNinetyDays = 7'776'000'000;
    EnqueueMetaEvent(MetaEventRowCodec::TryToRow(MetaEvent::AppEvent("won"), now).value());
    // The limit itself counts as expired: a millisecond earlier the event stays, at exactly ninety
    // days it goes.
    EXPECT_EQ(PruneMetaEvents(now + kNinetyDays - 1), 0);
    EXPECT_EQ(PruneMetaEvents(now + kNinetyDays), 1);
}

TEST_F(DeviceStoreTest, ATestDeviceStaysOneInItsEnvironment) {
    // The second round starts from the status stored by the first, and a later "no" does not undo
    // it.
    for (const bool answer : {true, false}) {
        MetaDeviceStatus launch;
        launch.LoadCached("DEV", 0);
        // Without an answer the status counts as settled once 15 has passed since the load at 0; a
        // stored status does not shorten that wait.
        EXPECT_FALSE(launch.IsResolved(14.9));
        EXPECT_TRUE(launch.IsResolved(15));
        launch.TakeIn(answer, now);
        EXPECT_EQ(launch.Effective(), MetaDeviceTestStatus::Test);
    }
    EXPECT_EQ(GetMetaDeviceTestStatus("PRODUCTION"), 0);
}

TEST_F(DeviceStoreTest, APushTokenWriteLandsWholeOrNotAtAll) {
    AppMetaPushTokenStore store;
    const PushTokenAccountRecord account("a", "code", "hash", 1, true, 2);
    const PushTokenDeviceRecord device(PushTokenDeleteReason::Logout, "a", "hash", "sh", 2);
    // The operations run in the order given: the removal of all comes first, or it would take the
    // new account with it.
    EXPECT_TRUE(store.Commit({{}, {PushTokenAccountOp::RemoveAll(), PushTokenAccountOp::Upsert(account)}}));
    EXPECT_EQ(store.ReadAccount("a").Value, account);

    // With its table gone the account's part must fail, and the device record in the same commit
    // has to be undone with it. Afterwards the device reads as absent, meaning no record, while
    // the accounts read as failed, meaning the read itself did not work.
    Open().Execute("DROP TABLE push_token_account;");
    EXPECT_FALSE(store.Commit({device, {PushTokenAccountOp::Remove("a")}}));
    EXPECT_TRUE(store.ReadDevice().IsAbsent());
    EXPECT_TRUE(store.ReadAllAccounts().IsFailed());
}

TEST(BootPolicies, SavesAreWipedOnlyWhenTheyBelongToAnotherBackEnd) {
    // Spaces are trimmed from both parts and the environment's name is put in capitals, so a
    // difference in spelling alone does not look like another back end.
    const std::string local = EnvBuildIdentity::Resolve(" local ", " http://a ");
    EXPECT_EQ(local, "LOCAL|http://a");
    // With no identity stored there is nothing to compare, so the saves stay whichever way the
    // flag is set.
    EXPECT_EQ(EnvSwitchPolicy::Decide("", local, false), EnvSwitchAction::AdoptOnly);
    EXPECT_EQ(EnvSwitchPolicy::Decide("", local, true), EnvSwitchAction::AuthResetOnly);
    EXPECT_EQ(EnvSwitchPolicy::Decide(local, local, true), EnvSwitchAction::Proceed);
    EXPECT_EQ(EnvSwitchPolicy::Decide("LOCAL|http://b", local, true), EnvSwitchAction::FullWipe);
}

TEST(LanguageCodes, NamesAndCodesInAnyCaseBecomeTheCode) {
    // An unknown code falls back to English, but an empty one stays empty, so "nothing chosen" can
    // still be told apart.
    for (const auto& [stored, code] :
         {std::pair{"vietnamese", "vi_VN"}, {" ZH_tw ", "zh_TW"}, {"xx_XX", "en_US"}, {"", ""}}) {
        EXPECT_EQ(LanguageCodeMap::NormalizeToCode(stored), code);
    }
}

// Days are counted from the UTC date, not the local one. At 20:00 UTC on the 10th it is already
// the 11th at +7, yet one day on is the 11th, where 7:00 local is 00:00 UTC. At -5 it is still the
// 9th locally, yet day 0 is the 10th, and 7:00 there is 12:00 UTC.
TEST(Reminders, FireAtTheLocalHourInsideTheUtcDay) {
    const auto fire = [](const char* now, int offsetHours, int days) {
        return base::IsoText(NotificationScheduleTime::ComputeLocalFireUtc(*base::ParseTime(now),
                                                                           std::chrono::hours(offsetHours), days, 7));
    };
    EXPECT_EQ(fire("2024-03-10 20:00", 7, 1), "2024-03-11T00:00:00.000Z");
    EXPECT_EQ(fire("2024-03-10 02:00", -5, 0), "2024-03-10T12:00:00.000Z");
}

}  // namespace
}  // namespace game
