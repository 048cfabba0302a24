// What each frame of a script costs in our own code: the update and the draw list, as a window would build it, timed on
// the wall clock and in the main thread's own processor time. Each frame is kept with the scene that was showing and
// the script's line, so that the slowest can be named.
#pragma once

#include <string>
#include <vector>

#include "play/driver.h"

namespace play {

class FrameTimes {
public:
    // Times every frame that the driver runs from now on.
    explicit FrameTimes(Driver& driver);

    // The count, the mean, the 99th percentile and the worst; then the slowest frames, the worst of each
    // scene, and the steps whose frames took longest together.
    std::string Report(std::size_t slowest = 15) const;

private:
    struct Frame {
        double milliseconds;  // both together
        double drawList;
        double processor;   // the main thread's own processor time in both
        float missing;      // the share of the screen that drawings still being rasterised would have covered
        std::size_t scene;  // into _names
        std::size_t step;
    };

    std::size_t NameIndex(const std::string& name);

    std::string Line(const Frame& frame) const;

    double _refreshHertz;
    std::vector<Frame> _frames;
    std::vector<std::string> _names;
};

}  // namespace play
