/*
 * Sorts the elements of the snapshot's tutorial track list by code into accepted, inactive and
 * malformed, then deletes the stored rows that the list withdraws and writes the accepted ones.
 * The table is touched only after the whole list is read, since a later element can change what
 * becomes of an earlier one's code.
 */
#include "backend/exchange/tutorial_track_merge.h"

#include "backend/exchange/row_json.h"
#include "store/user/snapshot_store.h"

namespace game::SnapshotStore {
namespace {

// Empty for what is not a text.
std::string ReadString(const base::Json* value) {
    return value && value->is_string() ? std::string(value->get_string()) : std::string();
}

// A track is active unless it says otherwise. None for what is neither a flag, 0 nor 1.
std::optional<bool> ReadActive(const base::Json* value) {
    if (!value || value->is_null() || *value == true || *value == 1) return true;
    if (*value == false || *value == 0) return false;
    return std::nullopt;
}

std::optional<std::int64_t> ReadEpochMillis(const base::Json* value) {
    return value ? EpochMillisLocalConverter::Read(*value) : std::nullopt;
}

struct ServerTracks {
    std::map<std::string, UserTutorialCompletedTrackLocal> accepted;
    std::set<std::string> inactive;
    std::set<std::string> malformed;
    bool allNamed = true;

    void Take(const base::Json& element) {
        const base::JsonObject* track = element.if_object();
        const std::string code = track ? ReadString(track->if_contains("trackCode")) : std::string();
        if (code.empty()) {
            allNamed = false;
            return;
        }
        const std::optional<bool> isActive = ReadActive(track->if_contains("isActive"));
        // An unreadable flag is none, which does not equal false, so its track goes on to be
        // malformed.
        if (isActive == false) {
            inactive.insert(code);
            return;
        }
        const std::string reason = ReadString(track->if_contains("reason"));
        const std::optional<std::int64_t> completedAt = ReadEpochMillis(track->if_contains("completedAt"));
        if (isActive && !reason.empty() && completedAt) {
            // Of two good elements with one code, the first is kept.
            accepted.try_emplace(code, UserTutorialCompletedTrackLocal{code, *completedAt, reason});
        } else {
            malformed.insert(code);
        }
    }

    // With A accepted and one nameless element, a stored B stays unless it is listed as inactive;
    // with every element named, B goes. An empty list therefore withdraws every stored track.
    bool Withdraws(const std::string& code) const {
        return !malformed.contains(code) && !accepted.contains(code) && (allNamed || inactive.contains(code));
    }
};

}  // namespace

bool ReplaceTutorialTrackFromJson(const base::JsonObject& snapshot) {
    const base::Json* section = snapshot.if_contains(TutorialTrackSection);
    if (!section || !section->is_array()) return false;
    ServerTracks server;
    for (const base::Json& element : section->get_array()) server.Take(element);

    for (const std::string& code : GetTutorialTrackCodes()) {
        if (!server.Withdraws(code)) continue;
        RequireOpen().Execute("DELETE FROM user_tutorial_completed_track WHERE track_code = ?;", {code});
    }
    for (const auto& [code, row] : server.accepted) {
        // A code both accepted and malformed is neither deleted above nor written here, so its
        // stored row stays as it was.
        if (!server.malformed.contains(code)) InsertOrReplaceRow(RequireOpen(), row);
    }
    return true;
}

}  // namespace game::SnapshotStore
