// The measurements of one cold start: milestones, durations and counts, which share one set of names.
// Times are seconds since the process began.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class BootTimeline {
public:
    static constexpr char LogTag[] = "[BootTiming]";

    static bool IsValidName(std::string_view name);
    static std::int64_t ToMs(double seconds);  // halves away from zero

    explicit BootTimeline(bool firstLaunch) : FirstLaunch(firstLaunch) {}

    const bool FirstLaunch;

    // Each says whether the entry was taken; those refused are counted in the log line.
    bool Mark(std::string_view stage, double timeSeconds);
    bool MarkEnd(std::string_view stage, double timeSeconds);
    bool AddDuration(std::string_view name, double seconds);
    bool AddCount(std::string_view name, std::int64_t count);

    bool Has(std::string_view name) const;
    std::vector<std::string> Stages() const;
    std::int64_t TotalMs() const { return _marks.empty() ? 0 : ElapsedMs(_marks.size() - 1); }
    std::int64_t ElapsedMs(std::size_t index) const { return ToMs(_marks.at(index).value - _marks.front().value); }
    std::optional<std::int64_t> TryGetDeltaMs(std::string_view stage) const;
    std::optional<std::int64_t> TryGetDurationMs(std::string_view name) const;
    std::optional<std::int64_t> TryGetCount(std::string_view name) const;
    std::string ToLogLine() const;

private:
    struct Entry {
        std::string name;
        double value = 0;
    };
    using Entries = std::vector<Entry>;

    bool Add(Entries& entries, std::string_view name, double value, double least);

    Entries _marks;
    Entries _durations;
    Entries _counts;
    std::string _endStage;
    int _duplicateCount = 0;
    int _invalidCount = 0;
};

// The time for which the game was minimised or out of focus during the boot.
class BootPauseTally {
public:
    void OnPause(bool paused, double nowSeconds) { Apply(paused, _unfocused, nowSeconds); }
    void OnFocus(bool focused, double nowSeconds) { Apply(_paused, !focused, nowSeconds); }

    bool IsAway() const { return _paused || _unfocused; }
    int Count() const { return _count; }
    double SecondsAt(double nowSeconds) const;
    void WriteTo(BootTimeline& timeline, double nowSeconds) const;

private:
    void Apply(bool paused, bool unfocused, double now);

    bool _paused = false;
    bool _unfocused = false;
    double _awaySince = 0;
    double _closedSeconds = 0;
    int _count = 0;
};

// The moments of the start that come before there is a timeline.
class BootStartupHooks {
public:
    static constexpr std::string_view HookNames[] = {"rt:subsystemRegistration", "rt:afterAssembliesLoaded",
                                                     "rt:beforeSplashScreen"};

    bool Note(std::string_view name, double seconds);  // only the first time
    void WriteTo(BootTimeline& timeline) const;

private:
    std::map<std::string_view, double> _heard;
};

namespace BootStages {
std::string Frame(int number);
std::string SceneLoaded(std::string_view sceneName);
}  // namespace BootStages

}  // namespace game
