/*
 * Prepares a battle's history for sending: Clamp corrects the numbers and Serialize writes the
 * JSON. Serialize does not clamp, so Clamp has to be called first where its rules should hold.
 * Both walk the records through their declared fields, so a new field is picked up without a
 * change here.
 */
#include "offline/logic/endgame_history_payload.h"

#include <algorithm>

#include "base/json.h"
#include "base/strings.h"

namespace game {
namespace {

// Declared ahead because FieldClamp and ClampFields call each other for nested records.
template <base::Record T>
void ClampFields(T& record);

// Overload resolution picks the treatment: an int is raised to at least 0, a vector is entered
// record by record, and anything else is left alone. A vector field of plain values would not
// compile, since ClampFields accepts records only.
struct FieldClamp {
    void operator()(std::string_view, int& count) const { count = std::max(count, 0); }
    template <class T>
    void operator()(std::string_view, std::vector<T>& records) const {
        for (T& record : records) ClampFields(record);
    }
    template <class T>
    void operator()(std::string_view, T&) const {}
};

template <base::Record T>
void ClampFields(T& record) {
    base::ForEachField(record, FieldClamp());
}

template <class T>
concept RecordList = base::Record<typename T::value_type>;

// Each field is written, an empty optional included. Lists of records recurse so that the same
// holds inside them, and an empty list becomes an empty array.
template <base::Record T>
base::Json WithNulls(const T& record) {
    base::JsonObject object;
    base::ForEachField(record, [&]<class Field>(std::string_view name, Field& field) {
        if constexpr (RecordList<Field>) {
            base::JsonArray& array = object[name].emplace_array();
            for (const auto& element : field) array.push_back(WithNulls(element));
        } else {
            object[name] = base::ToJson(field);
        }
    });
    return object;
}

}  // namespace

std::string EndgameHistoryConstants::FormatClientPlayedAt(base::DateTime utc) {
    return base::FormatTime(utc, ClientPlayedAtFormat);
}

std::string PowerupLevelCsv::Serialize(const std::vector<int>& levels) {
    std::vector<std::string> texts;
    for (const int level : levels) texts.push_back(std::to_string(level));
    // Levels 1, 0 and 2 give "1,0,2"; an empty list gives Default.
    return texts.empty() ? Default : base::Join(texts, ",");
}

EndgameHistoryPayload EndgameHistoryPayloadBuilder::Clamp(EndgameHistoryPayload payload) {
    // The counts must be raised to 0 before the sums below, or a negative loss would add to the
    // towers that remain.
    ClampFields(payload);
    if (payload.isNoadsActive) payload.isStartgameWatchads = false;
    for (EndgameTower& tower : payload.towers) {
        const int gone = tower.amountKilledByEnemy + tower.amountDestroyedByPlayer + tower.amountSelfDestructed;
        // Replaces whatever the caller had set. With 5 set up, 2 deployed, 3 killed and 1
        // destroyed, 3 remain; more losses than towers give 0.
        tower.remainingAmount = std::max(tower.amountSetup + tower.amountDeploy - gone, 0);
    }
    for (EndgamePowerup& powerUp : payload.powerups) {
        for (auto* level : {&powerUp.attackLevel, &powerUp.defenseLevel, &powerUp.supportLevel}) {
            if (*level) *level = ClampLevelString(**level);
        }
    }
    return payload;
}

std::string EndgameHistoryPayloadBuilder::ClampLevelString(std::string_view level) {
    const std::optional<int> number = base::ParseInt(level);
    // "-2" becomes "0", while text that is not a number is kept as it is.
    return number ? std::to_string(std::max(*number, 0)) : std::string(level);
}

std::string EndgameHistoryPayloadBuilder::Serialize(const EndgameHistoryPayload& payload) {
    return base::JsonText(WithNulls(payload));
}

}  // namespace game
