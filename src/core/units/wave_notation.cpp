// Reads the one-line form in which levels write a group of pests (docs/levels.md):
//
//     "at 12; BIGHEAD_ANT, 3 APHID; every 1.5; column"
#include <fmt/core.h>

#include "base/strings.h"
#include "core/units/enemy_wave_list.h"

namespace game {
namespace {

// Lanes are written from 1, so "lane 1" to "lane 5" are accepted; the same limit holds for the
// number after "converge".
constexpr int kLanes = 5;
constexpr int kMostOfAKind = 100;

float ReadSeconds(std::string_view text) {
    const std::optional<float> seconds = base::ParseFloat(text);
    // The test is written as a negated >= so that NaN, which fails every comparison, is refused
    // together with negative numbers.
    if (!seconds || !(*seconds >= 0)) throw base::JsonError(fmt::format("expected seconds, not \"{}\"", text));
    return *seconds;
}

int ReadCount(std::string_view text, int most) {
    // Text that is no number becomes 0 and fails the same range check as a written 0.
    const int count = base::ParseInt(text).value_or(0);
    if (count < 1 || count > most) throw base::JsonError(fmt::format("expected 1 to {}, not \"{}\"", most, text));
    return count;
}

std::pair<std::string_view, std::string_view> SplitFirstWord(std::string_view text) {
    text = base::Trim(text);
    // Without a space, find gives npos, which min cuts to the length: the whole text is then the
    // word and the rest is empty.
    const size_t end = std::min(text.find(' '), text.size());
    return {text.substr(0, end), base::Trim(text.substr(end))};
}

void ReadPests(std::string_view list, WaveConfig& group) {
    for (const std::string& item : base::Split(list, ',')) {
        const auto [first, rest] = SplitFirstWord(item);
        // A lone word is the kind, with a count of one. In "3 APHID" the first word is the count,
        // so ENEMY_APHID is added three times.
        const std::string_view kind = rest.empty() ? first : rest;
        // The capitals also catch a misspelt clause: "colum" is no known word, arrives here as a
        // kind and is refused.
        if (kind.empty() || kind != base::ToUpper(kind)) throw base::JsonError(fmt::format("cannot read \"{}\"", item));
        const int count = rest.empty() ? 1 : ReadCount(first, kMostOfAKind);
        group.enemies.insert(group.enemies.end(), count, Asset<BrekEnemy>(fmt::format("ENEMY_{}", kind)));
    }
}

// Clauses may come in any order. Repeating a setting overwrites it, while lists of pests add up.
// "column" takes no value, so "column 2" falls through to ReadPests, which refuses "column" as a
// count.
void ReadClause(std::string_view clause, WaveConfig& group) {
    const auto [word, value] = SplitFirstWord(clause);
    if (word == "at") {
        group.timeline = ReadSeconds(value);
    } else if (word == "every") {
        group.offset = ReadSeconds(value);
    } else if (word == "lane") {
        group.isRandomLane = false;
        group.laneWantToSpawnManual = ReadCount(value, kLanes);
    } else if (word == "converge") {
        group.convergenceLaneCount = ReadCount(value, kLanes);
    } else if (word == "column" && value.empty()) {
        group.followsPreviousTank = true;
    } else if (word == "cap") {
        group.antiClumpMaxPerLane = ReadCount(value, kMostOfAKind);
    } else if (word == "window") {
        group.antiClumpWindowSeconds = ReadSeconds(value);
    } else {
        ReadPests(clause, group);
    }
}

WaveConfig ReadGroup(const base::Json& json, base::JsonMode mode) {
    // Only a string is in the one-line form. Other JSON is read field by field and skips the check
    // for an empty group below.
    if (!json.is_string()) return base::FromJson<WaveConfig>(json, mode);
    WaveConfig group{.isRandomLane = true};
    for (const std::string& clause : base::Split(json.get_string(), ';')) ReadClause(clause, group);
    if (group.enemies.empty()) throw base::JsonError("a group without pests");
    return group;
}

}  // namespace
}  // namespace game

void base::JsonCodec<game::EnemyWave>::Read(const Json& json, game::EnemyWave& wave, const JsonReading& reading) {
    wave.waveConfigs.clear();
    if (json.is_object() && json.get_object().empty()) return;
    // The groups may stand in a bare array or under "waveConfigs"; an empty object, handled above,
    // is a wave without groups.
    const Json* spelledOut = json.is_object() ? json.get_object().if_contains("waveConfigs") : nullptr;
    for (const Json& group : detail::ExpectArray(spelledOut ? *spelledOut : json)) {
        try {
            wave.waveConfigs.push_back(game::ReadGroup(group, reading.mode));
        } catch (JsonError& error) {
            // The failed group was not added, so the size is its index: an error in the third
            // group is reported under 2.
            error.PrependPath(std::to_string(wave.waveConfigs.size()));
            throw;
        }
    }
}

base::Json base::JsonCodec<game::EnemyWave>::Write(const game::EnemyWave& wave) {
    return ToJson(wave.waveConfigs);
}
