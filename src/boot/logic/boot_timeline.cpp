/*
 * Gathers the measurements of a start and renders them as one log line of name=value parts
 * separated by spaces. Marks, durations and counts all enter through Add, which refuses a name
 * already used in any of the three lists and tallies refusals instead of throwing. BootPauseTally
 * and BootStartupHooks keep their own figures and hand them over through WriteTo, where the same
 * checks apply.
 */
#include "boot/logic/boot_timeline.h"

#include <fmt/format.h>

#include <algorithm>

#include "boot/logic/boot_numbers.h"

namespace game {
namespace {

using BootNumbers::IsValidTime;

// The words of the log line itself.
constexpr std::string_view ReservedNames[] = {"total", "firstLaunch", "end", "duplicates", "invalid"};

// The parameter is unsigned so that the bytes of UTF-8 letters, from 0x80 up, do not turn negative
// and count as control characters.
bool BreaksTheLine(unsigned char letter) {
    return letter <= ' ' || letter == '=' || letter == 0x7f;
}

}  // namespace

bool BootTimeline::IsValidName(std::string_view name) {
    return !name.empty() && std::ranges::none_of(name, BreaksTheLine) && std::ranges::count(ReservedNames, name) == 0;
}

std::int64_t BootTimeline::ToMs(double seconds) {
    constexpr double kBeyondInt64 = 0x1p63;
    // llround has no defined result beyond the range of its type, so larger times stop at the
    // maximum.
    return seconds * 1000 >= kBeyondInt64 ? std::numeric_limits<std::int64_t>::max() : std::llround(seconds * 1000);
}

bool BootTimeline::Mark(std::string_view stage, double timeSeconds) {
    // The last mark is the lower limit, so marks never go back in time, though two may share one.
    return Add(_marks, stage, timeSeconds, _marks.empty() ? 0 : _marks.back().value);
}

bool BootTimeline::MarkEnd(std::string_view stage, double timeSeconds) {
    // The first valid name stays the end stage, and later calls only add marks.
    if (_endStage.empty() && IsValidName(stage)) _endStage = stage;
    return Mark(stage, timeSeconds);
}

bool BootTimeline::AddDuration(std::string_view name, double seconds) {
    return Add(_durations, name, seconds, 0);
}

bool BootTimeline::AddCount(std::string_view name, std::int64_t count) {
    return Add(_counts, name, static_cast<double>(count), 0);
}

bool BootTimeline::Add(Entries& entries, std::string_view name, double value, double least) {
    // Tested first, so a repeated name counts as a duplicate even if its value is invalid too.
    if (Has(name)) {
        ++_duplicateCount;
        return false;
    }
    if (!IsValidName(name) || !std::isfinite(value) || value < least) {
        ++_invalidCount;
        return false;
    }
    entries.push_back({std::string(name), value});
    return true;
}

bool BootTimeline::Has(std::string_view name) const {
    // Each optional is tested for presence, so an entry whose value is 0 still counts as there.
    return TryGetDeltaMs(name) || TryGetDurationMs(name) || TryGetCount(name);
}

std::vector<std::string> BootTimeline::Stages() const {
    std::vector<std::string> names;
    for (const Entry& mark : _marks) names.push_back(mark.name);
    return names;
}

std::optional<std::int64_t> BootTimeline::TryGetDeltaMs(std::string_view stage) const {
    const std::size_t index = std::ranges::find(_marks, stage, &Entry::name) - _marks.begin();
    if (index == _marks.size()) return std::nullopt;
    // Rounded totals are subtracted, not raw times. Marks at 0, 0.4 and 0.8 ms have totals 0, 0
    // and 1, hence deltas 0, 0 and 1, where rounding each gap alone would lose the millisecond.
    return index == 0 ? 0 : ElapsedMs(index) - ElapsedMs(index - 1);  // so that the deltas add up to the total
}

std::optional<std::int64_t> BootTimeline::TryGetDurationMs(std::string_view name) const {
    const auto found = std::ranges::find(_durations, name, &Entry::name);
    return found == _durations.end() ? std::nullopt : std::optional(ToMs(found->value));
}

std::optional<std::int64_t> BootTimeline::TryGetCount(std::string_view name) const {
    const auto found = std::ranges::find(_counts, name, &Entry::name);
    return found == _counts.end() ? std::nullopt : std::optional(static_cast<std::int64_t>(found->value));
}

std::string BootTimeline::ToLogLine() const {
    std::string line = fmt::format("{} firstLaunch={} total={}ms", LogTag, FirstLaunch, TotalMs());
    if (!_endStage.empty()) line += " end=" + _endStage;
    // The name comes from _marks itself, so the optional is never empty here.
    for (const Entry& mark : _marks) line += fmt::format(" {}=+{}", mark.name, *TryGetDeltaMs(mark.name));
    for (const Entry& duration : _durations) line += fmt::format(" {}={}", duration.name, ToMs(duration.value));
    for (const Entry& count : _counts) line += fmt::format(" {}={:.0f}", count.name, count.value);
    if (_duplicateCount > 0) line += fmt::format(" duplicates={}", _duplicateCount);
    if (_invalidCount > 0) line += fmt::format(" invalid={}", _invalidCount);
    return line;
}

double BootPauseTally::SecondsAt(double nowSeconds) const {
    // An absence still open is counted up to now, or as 0 if now lies before its start.
    return _closedSeconds + (IsAway() && IsValidTime(nowSeconds - _awaySince) ? nowSeconds - _awaySince : 0);
}

// Meant for one call per timeline: a second would be refused as duplicates.
void BootPauseTally::WriteTo(BootTimeline& timeline, double nowSeconds) const {
    timeline.AddDuration("paused", SecondsAt(nowSeconds));
    timeline.AddCount("pauses", _count);
}

void BootPauseTally::Apply(bool paused, bool unfocused, double now) {
    if (!IsValidTime(now)) return;
    const bool away = paused || unfocused;
    // Overlapping causes make one absence. Paused at 10 s, unfocused at 11, focused at 12 and
    // resumed at 13 gives a count of 1 and 3 s.
    if (away && !IsAway()) {
        _awaySince = now;
        ++_count;
    } else if (!away && IsAway()) {
        // Leaves before the flags are stored, so the absence stays open for a later event to
        // close.
        if (now < _awaySince) return;
        _closedSeconds += now - _awaySince;
    }
    _paused = paused;
    _unfocused = unfocused;
}

bool BootStartupHooks::Note(std::string_view name, double seconds) {
    const auto* hook = std::ranges::find(HookNames, name);
    // The key is the view from HookNames and not the caller's, whose text may not live as long as
    // the map.
    return hook != std::end(HookNames) && _heard.emplace(*hook, seconds).second;
}

void BootStartupHooks::WriteTo(BootTimeline& timeline) const {
    // Walks HookNames and not the map, which would give alphabetical order.
    for (const std::string_view hook : HookNames) {
        if (_heard.contains(hook)) timeline.AddDuration(hook, _heard.at(hook));
    }
}

std::string BootStages::Frame(int number) {
    return fmt::format("frame{}", number);
}

std::string BootStages::SceneLoaded(std::string_view sceneName) {
    std::string name(sceneName);
    // "Main Menu" becomes "scene:Main_Menu", which IsValidName accepts.
    std::ranges::replace_if(name, BreaksTheLine, '_');
    return "scene:" + name;
}

}  // namespace game
