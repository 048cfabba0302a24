/*
 * Loads films from JSON in two steps. While the JSON is read, a track keeps its keys as plain
 * text, because the length of its shot is not known there. Film::Load then runs FitTracks on each
 * shot, which turns the times into fractions of the shot and parses the curves. Cues need no
 * length and are split at once.
 */
#include "engine/film/film.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

#include "base/strings.h"
#include "engine/assets/content.h"

namespace engine {
namespace {

// The leading space belongs to the mark, so a name that merely ends in these letters is left
// whole.
constexpr std::string_view kOnce = " once";

struct TimedEntry {
    std::optional<float> time;
    std::string rest;
};

// "0, 2:10 out" is {none, "0"} and {2, "10 out"}.
std::vector<TimedEntry> SplitEntries(std::string_view text) {
    std::vector<TimedEntry> entries;
    for (const std::string& piece : base::Split(text, ',')) {
        const std::string entry(base::Trim(piece));
        const std::size_t colon = entry.find(':');
        if (colon == std::string::npos) {
            entries.push_back({std::nullopt, entry});
            continue;
        }
        float time = 0;
        const auto [end, error] = std::from_chars(entry.data(), entry.data() + colon, time);
        // The number must reach right up to the colon, so "2x:10" and "2 :10" are both refused.
        if (error != std::errc() || end != entry.data() + colon) {
            throw base::JsonError(fmt::format("'{}' does not begin with a time", entry));
        }
        entries.push_back({time, entry.substr(colon + 1)});
    }
    return entries;
}

void FitTracks(FilmShot& shot) {
    // Also guards FitTo, which divides by this length.
    if (shot.seconds <= 0) throw base::JsonError("it has no length");
    // A track missing from these lists would keep its keys unparsed and a length of 1, so a new
    // one must be added here.
    for (FilmTrack* track : {&shot.flash, &shot.camera.x, &shot.camera.y, &shot.camera.zoom, &shot.camera.shake}) {
        track->FitTo(shot.seconds);
    }
    for (FilmActor& actor : shot.cast) {
        for (FilmTrack* track : {&actor.x, &actor.y, &actor.rot, &actor.scale, &actor.alpha, &actor.light}) {
            track->FitTo(shot.seconds);
        }
    }
}

}  // namespace

// In a 4 second shot "0, 2:10 out" becomes "0,0.5:10 out". A constant track has no keys and keeps
// its curve. The original text stays in `_keys`, so fitting again to another length starts from
// seconds.
void FilmTrack::FitTo(float shotSeconds) {
    _shotSeconds = shotSeconds;
    if (_keys.empty()) return;
    std::string inFractions;
    for (const TimedEntry& key : SplitEntries(_keys)) {
        if (!inFractions.empty()) inFractions += ',';
        if (key.time) inFractions += fmt::format("{}:", *key.time / shotSeconds);
        inFractions += key.rest;
    }
    _curve = Curve::Parse(inFractions);
}

Film Film::Load(std::string_view name) {
    Film film = LoadContent<Film>(kFolder, name);
    if (film.shots.empty()) throw ContentError(fmt::format("{}/{}: there are no shots", kFolder, name));
    for (std::size_t i = 0; i < film.shots.size(); ++i) {
        try {
            FitTracks(film.shots[i]);
        } catch (const base::JsonError& error) {
            // Shots are counted from 1 in the message.
            throw ContentError(fmt::format("{}/{}: shot {}: {}", kFolder, name, i + 1, error.what()));
        }
    }
    return film;
}

float Film::Seconds() const {
    float seconds = 0;
    for (const FilmShot& shot : shots) seconds += shot.seconds;
    return seconds;
}

}  // namespace engine

void base::JsonCodec<engine::FilmTrack>::Read(const Json& json, engine::FilmTrack& track, const JsonReading& reading) {
    track = json.is_string() ? engine::FilmTrack(FromJson<std::string>(json, reading.mode))
                             : engine::FilmTrack(FromJson<float>(json, reading.mode));
}

void base::JsonCodec<engine::FilmCues>::Read(const Json& json, engine::FilmCues& cues, const JsonReading& reading) {
    cues.list.clear();
    // "Move, 2:Attack once" gives Move at 0, looping, and Attack at 2, played once. Any cue
    // without a time starts at 0, wherever it stands in the list.
    for (auto [time, name] : engine::SplitEntries(FromJson<std::string>(json, reading.mode))) {
        const bool once = name.ends_with(engine::kOnce);
        if (once) name.resize(name.size() - engine::kOnce.size());
        cues.list.push_back({time.value_or(0), std::move(name), !once});
    }
}

// Films are only ever read.
base::Json base::JsonCodec<engine::FilmTrack>::Write(const engine::FilmTrack&) {
    return {};
}

base::Json base::JsonCodec<engine::FilmCues>::Write(const engine::FilmCues&) {
    return {};
}
