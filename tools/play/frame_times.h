// What each frame of a script costs in our own code: the update and the draw list, as a window would build it, timed on
// the wall clock and in the main thread's own processor time, with what the rest of the time went on: a core that the
// machine gave to another, the raster workers, or another wait. Each frame is kept with the scene that was showing and
// the script's line, so that the slowest can be named.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "play/driver.h"

namespace play {

class FrameTimes {
public:
    // Times every frame that the driver runs from now on.
    explicit FrameTimes(Driver& driver);

    // The count, the mean, the 99th percentile and the worst, and what the frames over the display's frame spent it
    // on; then the slowest frames, the worst of each scene, and the steps whose frames took longest together.
    std::string Report(std::size_t slowest = 15) const;

private:
    // What a frame over the display's frame spent most of its time on.
    enum class Cause { Working, OffCore, Drawings, OtherWait };

    struct Frame {
        float milliseconds;  // both together
        float drawList;
        float processor;      // the main thread's own processor time in both
        float offCore;        // ready to run, without a core
        float workers;        // waiting for the raster workers
        float missing;        // the share of the screen that drawings still being rasterised would have covered
        std::uint32_t scene;  // into _names
        std::uint32_t step;

        float Asleep() const;    // neither on the processor nor waiting for one
        float Drawings() const;  // of that, waiting for the raster workers; the rest is another wait
        Cause MostOfIt() const;
    };

    std::uint32_t NameIndex(const std::string& name);

    std::string Line(const Frame& frame) const;

    double _refreshHertz;
    std::vector<Frame> _frames;
    std::vector<std::string> _names;
};

}  // namespace play
