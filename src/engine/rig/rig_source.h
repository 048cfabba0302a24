// A rig file as written, with all that it inherits from its plans, before it meets its drawing.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/rig/rig_data.h"

namespace engine {

struct RigSource {
    struct Bone {
        std::optional<Vec2> pivot;  // the drawing's own coordinates, y down
        std::string parent;
        bool inherited = false;
    };

    struct Track {
        std::string bone;
        Channel channel = Channel::X;
        Curve curve;
        bool inherited = false;
        bool ofBodyPlan = false;  // written for a figure 200 units high
    };

    struct Clip {
        std::string name;
        float time = 1;
        std::map<std::string, std::vector<float>> events;  // fractions of the clip
        std::vector<Track> tracks;
    };

    struct Skin {
        std::string name;
        std::vector<std::string> groups;
    };

    std::string drawing;  // empty for a body plan
    bool facesLeft = false;
    std::optional<Vec2> origin;
    float scale = 1;
    std::map<std::string, Bone> bones;
    std::vector<Clip> clips;
    std::vector<Skin> skins;

    // Throws ContentError.
    static RigSource Read(std::string_view name);
};

}  // namespace engine
