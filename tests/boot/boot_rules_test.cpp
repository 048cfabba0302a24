/*
 * Drives the boot's plain rules with made-up clocks and frame numbers, so that nothing here waits
 * for real time. Each test feeds an object its events in the order of a boot, then reads the
 * outcome as a time, a log line or a miss reason. The flow and the slot remember earlier calls, so
 * each row of their tables starts with a new one.
 */
#include <gtest/gtest.h>

#include "boot/logic/boot_overlay_flow.h"
#include "boot/logic/boot_timeline.h"
#include "boot/logic/boot_version_prefetch_slot.h"
#include "boot/logic/loading_face_rules.h"
#include "boot/logic/next_frame_queue.h"

namespace game {
namespace {

constexpr BootLoadInputs kRoutineStart{.ManagersResident = true, .NetworkReachable = true};

// Plays a boot by the millisecond. Gives when the loading face came and when the overlay went; -1 for never.
std::pair<int, int> PlayBoot(BootLoadInputs inputs, int successMs, int warmupMs = 0) {
    BootOverlayFlow flow;
    int loadingFaceMs = -1;
    double bar = 0;
    for (int ms = 0; ms < 5000; ++ms) {
        const double now = ms / 1000.0;
        if (ms < warmupMs) flow.ReportWarmup({BootWarmupState::Running, 1.0 * ms / warmupMs, 1.0 * warmupMs - ms});
        if (ms == warmupMs) flow.ReportWarmup({BootWarmupState::Settled, 1, 0});
        // Begin is repeated on each step with a later time and must not start the waits anew.
        flow.Begin(inputs, now);
        if (ms == 100) flow.LoginSceneLoaded(now);
        if (ms == successMs) flow.LoadingSucceeded(now, true);
        flow.Tick(now);
        flow.Tick(NAN);
        // The exchange hands back the bar of the step before while it stores the new one, so the
        // next check already reads the current value.
        EXPECT_GE(flow.Progress(), std::exchange(bar, flow.Progress()) - 1e-9) << "the bar goes back at " << ms;
        EXPECT_TRUE(bar < 1 || ms >= successMs);
        if (loadingFaceMs < 0 && flow.Face() == BootOverlayFace::Loading) loadingFaceMs = ms;
        if (flow.ShouldRemove()) return {loadingFaceMs, ms};
    }
    return {loadingFaceMs, -1};
}

TEST(BootOverlayFlowTest, TheLoadingFaceComesOnlyForARealWaitAndNeverFlickers) {
    // In the slow row the face comes at 700 and stays 600 ms, to 1300, though loading succeeded at
    // 800; the fresh install goes at 0 + 600. Past that minimum the overlay goes 100 ms after what
    // it waited for: 2000 + 100, or 1000 + 100 for the warm-up.
    const struct {
        const char* what;
        BootLoadInputs inputs;
        int successMs, warmupMs, faceMs, goneMs;
    } cases[] = {
        {"a quick start", kRoutineStart, 300, 0, -1, 300},
        {"a slow one", kRoutineStart, 800, 0, 700, 1300},
        {"a fresh install", {true, true, false, true, true}, 200, 0, 0, 600},
        {"online without a network", {.ManagersResident = true}, 2000, 0, 0, 2100},
        {"held for the warm-up", kRoutineStart, 300, 1000, 300, 1100},
        {"but not for ever", kRoutineStart, 300, 4000, 300, 1900},
    };
    for (const auto& each : cases) {
        const auto [faceMs, goneMs] = PlayBoot(each.inputs, each.successMs, each.warmupMs);
        EXPECT_NEAR(faceMs, each.faceMs, 2) << each.what;
        EXPECT_NEAR(goneMs, each.goneMs, 2) << each.what;
    }
}

TEST(BootPercentLabelTest, SaysAHundredOnlyWhenFull) {
    // In a double 0.29 * 100 falls just short of 29, so plain truncation would say 28%, while
    // rounding would make 0.9999999 a false 100%.
    const std::pair<double, const char*> cases[] = {{NAN, "0%"}, {0.29, "29%"}, {0.9999999, "99%"}, {1.5, "100%"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(BootPercentLabel::Text(value), text);
}

TEST(BootTimelineTest, PrintsWhatItTookAndCountsWhatItRefused) {
    BootTimeline timeline(true);
    BootPauseTally pauses;
    timeline.Mark("a", 1);
    timeline.Mark("earlier", 0.5);
    timeline.Mark("total", 2);
    timeline.AddDuration("a", 1);
    timeline.AddDuration("half", 0.0025);
    pauses.OnPause(true, 1);
    pauses.OnFocus(false, 1.1);
    pauses.OnPause(false, 1.2);
    // The pause lasts from 1 to 1.25, until both pause and focus are back, and the overlapping
    // loss of focus does not count as a second one.
    pauses.OnFocus(true, 1.25);
    // The total is 1.5 - 1, from the first mark to this one. A space or = in a scene's name would
    // break the line's name=value pairs, hence x__y.
    timeline.MarkEnd(BootStages::SceneLoaded("x =y"), 1.5);
    pauses.WriteTo(timeline, 1.5);
    EXPECT_EQ(timeline.ToLogLine(),
              "[BootTiming] firstLaunch=true total=500ms end=scene:x__y a=+0 scene:x__y=+500 half=3 paused=250 "
              "pauses=1 duplicates=1 invalid=2");
}

TEST(BootVersionPrefetchSlotTest, OnlyAFreshSuccessIsReplayedAndOnlyOnce) {
    using enum BootVersionPrefetchMiss;
    using Kind = BootVersionPrefetchAnswerKind;
    const BootVersionPrefetchKey key{"url", {{"id", "a"}}, "Reply", "Error"};
    // The answer comes at second 1, so 31 is just within its 30 seconds and 31.001 is past them. A
    // wrong key or a time before the answer leaves it in place for the second try; a stale or
    // failed answer is dropped.
    const struct {
        Kind kind;
        const char* id;
        double askedAt;
        BootVersionPrefetchMiss first, second;
    } cases[] = {{Kind::Success, "a", 31, None, Consumed},
                 {Kind::Success, "a", 31.001, Stale, Empty},
                 {Kind::Success, "A", 2, KeyMismatch, None},
                 {Kind::Success, "a", 0.5, InvalidInput, None},
                 {Kind::Error, "a", 2, PrefetchFailed, Empty}};
    for (const auto& each : cases) {
        BootVersionPrefetchSlot slot;
        slot.BeginBoot(1);
        const int ticket = slot.BeginSend(key);
        EXPECT_EQ(slot.BeginSend(key), BootVersionPrefetchSlot::NoTicket);
        slot.EndSend(ticket);
        slot.Complete(ticket, {each.kind}, 1);
        EXPECT_EQ(slot.TryConsume({"url", {{"id", each.id}}, "Reply", "Error"}, each.askedAt).Miss, each.first);
        EXPECT_EQ(slot.TryConsume(key, 2).Miss, each.second);
    }
}

TEST(NextFrameQueueTest, WorkWaitsForALaterFrameAndSurvivesAThrow) {
    NextFrameQueue queue;
    std::string heard;
    const auto onFault = [&](const std::exception& error) { heard += error.what(); };
    queue.Enqueue([] { throw std::runtime_error("!"); }, 100);
    queue.Enqueue([&] { queue.Enqueue([&] { heard += "b"; }, 0); }, 100);
    queue.Enqueue([&] { heard += "a"; }, 100);
    // Frame 101 counts three, the one that threw included. The task queued during that drain waits
    // for 102 in spite of its stamp of 0, even when 101 is drained again.
    for (const int frame : {100, 101, 101, 102}) heard += std::to_string(queue.Drain(frame, onFault));
    EXPECT_EQ(heard, "0!a30b1");
}

}  // namespace
}  // namespace game
