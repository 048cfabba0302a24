// What a scene is built of, read while it loads rather than in the frame in which it appears: its files, a few in each
// frame of the first half of its preparation, then the rigs and drawings of the nodes that it shows at once. The last
// frame, which may also build the scene, is left alone. Reading ahead changes nothing that a run does; what fails is
// reported where it is used, as before. Inside the engine only.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/blueprint.h"

namespace engine {

class SceneWarmup {
public:
    SceneWarmup(std::string scene, int frames);

    // Frame `frame` of the preparation's `frames`, from 1.
    void Step(int frame);

private:
    void ListAssets();

    std::string _scene;
    int _readingFrames = 1;  // all but the last
    int _fileFrames = 1;     // of those; the rest are the assets'
    std::vector<BlueprintFile> _files;
    std::size_t _filesRead = 0;
    std::vector<Action> _assets;
    std::size_t _assetsRead = 0;
};

}  // namespace engine
