// The account's record of once-only tutorial pieces, asked with Has and written with Add. It lives in the account's
// database while that is open, else in the preferences under the user's code, else nowhere (a write then answers
// true and keeps nothing). Nothing here throws.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/tutorials/logic/tutorial_track_ledger.h"

namespace game {

// The account's database.
class SnapshotTutorialTrackStore : public ITutorialTrackStore {
public:
    bool Has(std::string_view code) override;
    bool Add(std::string_view code, std::string_view reason) override;
    std::set<std::string> All() override;
};

// The preferences, while the database is closed.
class PrefsTutorialTrackStore : public ITutorialTrackStore {
public:
    explicit PrefsTutorialTrackStore(std::string_view userCode) : _key(TutorialTrackLedger::StorageKey(userCode)) {}

    bool Has(std::string_view code) override;
    bool Add(std::string_view code, std::string_view reason) override;
    std::set<std::string> All() override;
    static void DeletePersisted(std::string_view userCode);

private:
    TutorialTrackLedger Load() const;
    bool Save(const TutorialTrackLedger& ledger) const;

    std::string _key;
};

namespace TutorialTrack {

std::shared_ptr<ITutorialTrackStore> Store();  // chosen anew on every call
bool Has(std::string_view code);
bool Add(std::string_view code, std::string_view reason);
int Apply(const std::vector<TutorialTrackWrite>* writes);  // how many were new
std::string CurrentUserCode();
void ClearFallback();

}  // namespace TutorialTrack

}  // namespace game
