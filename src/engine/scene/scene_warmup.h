// What a scene is built of, read while it loads rather than in the frame in which it appears: its files, then the rigs,
// drawings and templates named by the nodes that it shows at once, then the rigs of those that wake later, for a few
// milliseconds in each frame of its preparation but the last three, which build the scene (reading what is left), let
// the old one go and wake the new one. Reading ahead changes nothing that a run does; what fails is reported where it
// is used, as before. Inside the engine only.
#pragma once

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/blueprint.h"

namespace engine {

class SceneWarmup {
public:
    // Of the main thread's time in each frame: under half of a 120 Hz display's, since the first main menu's files take
    // about 10 ms to read.
    static constexpr std::chrono::microseconds kBudgetPerFrame{3500};

    SceneWarmup(std::string scene, int frames);

    // Frame `frame` of the preparation's `frames`, from 1.
    void Step(int frame);
    // In the frame between the building and the waking, once the old scene has gone under the veil: the time left
    // goes on what the waking would read otherwise.
    void ReadOn();

private:
    using Clock = std::chrono::steady_clock;

    void ReadUntil(Clock::time_point until);
    void ListAssets();
    void ListAssetsAmong(const std::set<std::string, std::less<>>& names);
    static void LoadRig(const std::string& name);

    std::string _scene;
    int _readingFrames = 1;  // all but the last three
    bool _assetsListed = false;
    std::vector<BlueprintFile> _files;
    std::size_t _filesRead = 0;
    std::vector<Action> _assets;
    std::size_t _assetsRead = 0;
    std::set<std::string, std::less<>> _listed;            // of the names met, those that became assets or not
    std::set<std::string, std::less<>> _namedByTemplates;  // by those read since the last listing
    std::vector<std::string> _hiddenRigs;                  // named by the nodes that wake later
    std::size_t _hiddenRead = 0;
};

}  // namespace engine
