/*
 * Keeps one record for each frame the driver times and turns the records into a text report. The
 * constructor hooks the driver's onFrameTimed callback, which appends to _frames and stores the
 * scene and the step as indexes into the shared _names. The small Frame methods split a frame's
 * wall time into processor, off core, drawings and other waits, and Report builds its counts and
 * rankings from these. The callback holds this object and the driver by address, so the object
 * must stay where it was built, and both must live, for as long as frames may be timed.
 */
#include "play/frame_times.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "base/strings.h"
#include "engine/scene/scenes.h"

namespace play {

FrameTimes::FrameTimes(Driver& driver) : _refreshHertz(driver.refreshHertz) {
    driver.onFrameTimed = [this, &driver](const FrameCost& cost) {
        std::string scene = base::Join(engine::LoadedScenes(), "+");
        // Loading gets a name of its own, so its frames do not count towards the worst frame of
        // the scene itself.
        if (engine::IsLoadingScene()) scene += " (loading)";
        _frames.push_back({.milliseconds = cost.update + cost.drawList,
                           .drawList = cost.drawList,
                           .processor = cost.processor,
                           .offCore = cost.offCore,
                           .workers = cost.workers,
                           .missing = cost.missing,
                           .scene = NameIndex(scene),
                           .step = NameIndex(driver.currentStep)});
    };
}

float FrameTimes::Frame::Asleep() const {
    // Wall time less the two measured shares: 20 ms with 8 on the processor and 3 off the core
    // leaves 9. The figures are measured apart and may add up to more than the wall time, hence
    // the floor at zero.
    return std::max(0.0f, milliseconds - processor - offCore);
}

// A wait for the workers ends when the thread is given a core again, so its last part may be counted off the core.
float FrameTimes::Frame::Drawings() const {
    // With 5 ms counted for the workers but 3 asleep this gives 3, so the other waits, Asleep()
    // less this, come to 0 and cannot go negative.
    return std::min(workers, Asleep());
}

FrameTimes::Cause FrameTimes::Frame::MostOfIt() const {
    // The order must be that of Cause, since the position of the largest part is cast to it, and
    // Report uses that again to index its four counts. On a tie the earlier cause wins.
    const std::array<float, 4> parts{processor, offCore, Drawings(), Asleep() - Drawings()};
    return static_cast<Cause>(std::ranges::max_element(parts) - parts.begin());
}

// Names are appended and not removed or reordered, so an index handed out earlier stays right.
std::uint32_t FrameTimes::NameIndex(const std::string& name) {
    const auto known = std::ranges::find(_names, name);
    if (known != _names.end()) return static_cast<std::uint32_t>(known - _names.begin());
    _names.push_back(name);
    return static_cast<std::uint32_t>(_names.size() - 1);
}

std::string FrameTimes::Line(const Frame& frame) const {
    return fmt::format(
        "  {:7.2f} ms ({:6.2f} the draw list; {:6.2f} on the processor, {:6.2f} off its core, {:6.2f} waiting for "
        "drawings, {:6.2f} other waits)  {:<28}  {}\n",
        frame.milliseconds, frame.drawList, frame.processor, frame.offCore, frame.Drawings(),
        frame.Asleep() - frame.Drawings(), _names[frame.scene], _names[frame.step]);
}

std::string FrameTimes::Report(std::size_t slowest) const {
    // The mean, front() and max below need at least one frame.
    if (_frames.empty()) return "no frames were timed\n";
    std::vector<Frame> sorted = _frames;
    std::ranges::sort(sorted, std::ranges::greater{}, &Frame::milliseconds);
    double total = 0;
    for (const Frame& frame : _frames) total += frame.milliseconds;
    // With 250 frames this is index 2, the third slowest; below 100 frames it is the worst one. It
    // refers into sorted, so it must be read before sorted is ordered anew further down.
    const Frame& p99 = sorted[sorted.size() / 100];

    // What our own code may take of a frame: 16 ms at 60 Hz, 8 ms at 120 Hz.
    const double budget = std::floor(1000 / _refreshHertz);
    const auto overBudget =
        std::ranges::count_if(_frames, [budget](const Frame& frame) { return frame.milliseconds > budget; });
    const auto overBudgetWorking =
        std::ranges::count_if(_frames, [budget](const Frame& frame) { return frame.processor > budget; });
    const double mostWorking = std::ranges::max(_frames, {}, &Frame::processor).processor;

    std::string report = fmt::format(
        "{} frames for {:.0f} Hz: mean {:.2f} ms, 99th percentile {:.2f} ms, worst {:.2f} ms, {} over {:.0f} ms\n"
        "on the main thread's processor: worst {:.2f} ms, {} over {:.0f} ms\n",
        _frames.size(), _refreshHertz, total / static_cast<double>(_frames.size()), p99.milliseconds,
        sorted.front().milliseconds, overBudget, budget, mostWorking, overBudgetWorking, budget);
    // On a busy machine most long frames are the thread's wait for a core; what is left without it is our own.
    std::array<std::size_t, 4> causes{};
    for (const Frame& frame : _frames) {
        if (frame.milliseconds > budget) ++causes[static_cast<std::size_t>(frame.MostOfIt())];
    }
    // With a budget of 16 ms, a frame of 20 ms that waited 6 for a core comes to 14 and is not
    // counted.
    const auto overBudgetOnACore = std::ranges::count_if(
        _frames, [budget](const Frame& frame) { return frame.milliseconds - frame.offCore > budget; });
    report += fmt::format(
        "of those over {:.0f} ms, most of the frame went on: the processor {}, a wait for a core {}, a wait for the "
        "raster workers {}, another wait (the disk, a lock) {}; {} over {:.0f} ms without the waits for a core\n",
        budget, causes[0], causes[1], causes[2], causes[3], overBudgetOnACore, budget);
    // A window keeps its last picture rather than show more than a quarter of the screen missing (renderer.h).
    const auto lacking = std::ranges::count_if(_frames, [](const Frame& frame) { return frame.missing > 0; });
    const auto held = std::ranges::count_if(_frames, [](const Frame& frame) { return frame.missing > 0.25f; });
    report += fmt::format(
        "drawn with drawings still on their way: {} frames, {} of them lacking more than a quarter of "
        "the screen\n",
        lacking, held);
    report += "\nslowest frames:\n";
    for (std::size_t index = 0; index < std::min(slowest, sorted.size()); ++index) report += Line(sorted[index]);
    std::ranges::sort(sorted, std::ranges::greater{}, &Frame::processor);
    report += "\nframes that spent most of the main thread's processor:\n";
    for (std::size_t index = 0; index < std::min(slowest, sorted.size()); ++index) report += Line(sorted[index]);

    struct SceneFigures {
        std::size_t frames = 0;
        double worst = 0;
        std::size_t worstStep = 0;
    };
    std::map<std::string, SceneFigures> scenes;
    for (const Frame& frame : _frames) {
        SceneFigures& figures = scenes[_names[frame.scene]];
        ++figures.frames;
        if (frame.milliseconds > figures.worst) {
            figures.worst = frame.milliseconds;
            figures.worstStep = frame.step;
        }
    }
    report += "\nworst frame of each scene:\n";
    for (const auto& [scene, figures] : scenes) {
        report += fmt::format("  {:7.2f} ms  {:<40}  {} frames, worst at {}\n", figures.worst, scene, figures.frames,
                              _names[figures.worstStep]);
    }

    // A scene change is a step or two of the script; the time its frames took is the most that it can add to its
    // fixed waits.
    std::map<std::size_t, std::pair<double, std::size_t>> steps;  // the step's total and its frames
    for (const Frame& frame : _frames) {
        auto& [milliseconds, frames] = steps[frame.step];
        milliseconds += frame.milliseconds;
        ++frames;
    }
    // A map stays ordered by its key, so the totals are copied out to be ranked by time.
    std::vector<std::pair<std::size_t, std::pair<double, std::size_t>>> costliest(steps.begin(), steps.end());
    std::ranges::sort(costliest, std::ranges::greater{}, [](const auto& step) { return step.second.first; });
    report += "\ncostliest steps, all their frames together:\n";
    for (std::size_t index = 0; index < std::min(slowest, costliest.size()); ++index) {
        const auto& [step, figures] = costliest[index];
        report += fmt::format("  {:7.1f} ms  {:5} frames  {}\n", figures.first, figures.second, _names[step]);
    }
    return report;
}

}  // namespace play
