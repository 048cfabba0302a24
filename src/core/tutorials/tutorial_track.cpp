/*
 * Answers whether a tutorial code is recorded, and records new ones, through whichever store is
 * available at the time of the call. The free functions pick a store anew each time, so a caller
 * follows the database opening or the user changing without doing anything. Writes through them
 * run inside a database transaction when there is a connection. The stores turn exceptions into
 * "absent" or "not added" and limit how often they log them.
 */
#include "core/tutorials/tutorial_track.h"

#include <functional>
#include <mutex>

#include "base/calendar.h"
#include "base/json.h"
#include "base/log.h"
#include "core/player/data_manager.h"
#include "engine/preferences/preferences.h"
#include "store/user/snapshot_store.h"

namespace game {
namespace {

constexpr char kLedgerKeys[] = "TUTORIAL_TRACK_*";

// The first failure of each operation and kind is worth a line; the rest would flood the log.
void WarnOnce(std::string_view operation, const std::exception& error) {
    static std::mutex guard;
    static std::set<std::string> logged;
    // The key joins operation and exception type: Has and Add failing with the same type give two
    // lines, a hundred failing Has calls just one.
    const std::string key = std::string(operation) + ":" + typeid(error).name();
    {
        // The lock covers only the shared set and is released before logging.
        const std::lock_guard lock(guard);
        if (!logged.insert(key).second) return;
    }
    base::LogWarning("[TutorialTrack] SQLite {} failed, treated as absent: {}: {}", operation, key, error.what());
}

// Shared by all instances, because Store builds a new preferences store on each call and a member
// flag would log every time.
bool& ReadFailureLogged() {
    static bool logged = false;
    return logged;
}

bool& WriteFailureLogged() {
    static bool logged = false;
    return logged;
}

}  // namespace

bool SnapshotTutorialTrackStore::Has(std::string_view code) {
    if (code.empty()) return false;
    try {
        return SnapshotStore::HasTutorialTrack(std::string(code));
    } catch (const std::exception& error) {
        WarnOnce("Has", error);
        return false;
    }
}

bool SnapshotTutorialTrackStore::Add(std::string_view code, std::string_view reason) {
    if (code.empty() || reason.empty()) return false;
    try {
        // A lesson's mark, which the player never asked for; within an action, it is the action's.
        return SnapshotStore::RecordTutorialTrack(WriteKind::Aside, std::string(code), std::string(reason));
    } catch (const std::exception& error) {
        WarnOnce("Add", error);
        return false;
    }
}

std::set<std::string> SnapshotTutorialTrackStore::All() {
    try {
        return SnapshotStore::GetTutorialTrackCodes();
    } catch (const std::exception& error) {
        WarnOnce("All", error);
        return {};
    }
}

TutorialTrackLedger PrefsTutorialTrackStore::Load() const {
    if (_key.empty()) return {};
    try {
        const std::string text = engine::Preferences::GetString(_key);
        // No stored text is the normal state before the first write, so it gives an empty ledger
        // without a warning.
        if (text.empty()) return {};
        return base::FromJsonText<TutorialTrackLedger>(text);
    } catch (const std::exception& error) {
        // The exchange sets the flag and returns its old value, so only the first failure gets
        // through.
        if (!std::exchange(ReadFailureLogged(), true)) {
            base::LogWarning("[TutorialTrack] the ledger under {} is unreadable and treated as empty: {}", kLedgerKeys,
                             error.what());
        }
        return {};
    }
}

bool PrefsTutorialTrackStore::Save(const TutorialTrackLedger& ledger) const {
    if (_key.empty()) return false;
    try {
        engine::Preferences::SetString(_key, base::ToJsonText(ledger));
        engine::Preferences::Save();
        return true;
    } catch (const std::exception& error) {
        if (!std::exchange(WriteFailureLogged(), true)) {
            base::LogWarning("[TutorialTrack] writing the ledger under {} failed: {}", kLedgerKeys, error.what());
        }
        return false;
    }
}

bool PrefsTutorialTrackStore::Has(std::string_view code) {
    return !code.empty() && Load().Has(code);
}

bool PrefsTutorialTrackStore::Add(std::string_view code, std::string_view reason) {
    if (code.empty() || reason.empty()) return false;
    TutorialTrackLedger ledger = Load();
    // The save runs only if the ledger took the code, so a refused one costs no write. True means
    // both steps succeeded.
    return ledger.TryAdd(code, reason, base::UnixNowMs()) && Save(ledger);
}

std::set<std::string> PrefsTutorialTrackStore::All() {
    return Load().Codes();
}

void PrefsTutorialTrackStore::DeletePersisted(std::string_view userCode) {
    try {
        // An empty user code skips only this key; the entry under the bare prefix is deleted
        // either way.
        if (!userCode.empty()) engine::Preferences::DeleteKey(TutorialTrackLedger::StorageKey(userCode));
        engine::Preferences::DeleteKey(TutorialTrackLedger::KeyPrefix);
        engine::Preferences::Save();
    } catch (const std::exception& error) {
        base::LogWarning("[TutorialTrack] deleting the ledger failed: {}", error.what());
    }
}

std::shared_ptr<ITutorialTrackStore> TutorialTrack::Store() {
    // This store has no state of its own, so one instance serves every call; the preferences store
    // is tied to a user code and is built afresh.
    static const auto snapshot = std::make_shared<SnapshotTutorialTrackStore>();
    if (SnapshotStore::IsOpen()) return snapshot;
    if (const std::string userCode = CurrentUserCode(); !userCode.empty()) {
        return std::make_shared<PrefsTutorialTrackStore>(userCode);
    }
    // Each call gets its own empty store, so a code added here is not found by the next Has.
    return std::make_shared<InMemoryTutorialTrackStore>();
}

bool TutorialTrack::Has(std::string_view code) {
    return Store()->Has(code);
}

namespace {

// A lesson's mark follows the action it teaches, which the save has kept.
void AsideOfTheAction(const std::function<void()>& mark) {
    SqlConnection* save = SnapshotStore::Connection();
    // With a connection the mark runs in a transaction of the Aside kind; without one it runs
    // directly, as the other stores need no database.
    if (save) return save->RunInTransaction(WriteKind::Aside, mark);
    mark();
}

}  // namespace

bool TutorialTrack::Add(std::string_view code, std::string_view reason) {
    bool added = false;
    // The callback returns nothing, so the result comes out through the captured variable.
    AsideOfTheAction([&] { added = Store()->Add(code, reason); });
    return added;
}

int TutorialTrack::Apply(const std::vector<TutorialTrackWrite>* writes) {
    if (!writes) return 0;
    int added = 0;
    AsideOfTheAction([&] {
        // The store is chosen once, so the whole batch goes to the same place. If two of three
        // writes answer true, the result is 2.
        const auto store = Store();
        for (const TutorialTrackWrite& write : *writes) added += store->Add(write.Code, write.Reason) ? 1 : 0;
    });
    return added;
}

std::string TutorialTrack::CurrentUserCode() {
    try {
        const BrekDataManager* data = BrekDataManager::Instance();
        const auto user = data ? data->GetUserData() : nullptr;
        if (!user) return {};
        // The user's own code comes first, and the one in the user info is used only when that is
        // empty.
        return !user->UserCode().empty() ? user->UserCode() : user->GetUserInfo().userCode;
    } catch (const std::exception& error) {
        static bool logged = false;
        if (!std::exchange(logged, true)) {
            base::LogWarning("[TutorialTrack] user code unavailable, the track is not persisted: {}", error.what());
        }
        return {};
    }
}

void TutorialTrack::ClearFallback() {
    // Only the preferences are cleared; marks in the account's database stay.
    PrefsTutorialTrackStore::DeletePersisted(CurrentUserCode());
}

}  // namespace game
