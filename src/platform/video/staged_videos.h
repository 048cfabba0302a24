// On the desktop nothing is decoded: a clip is the film of that name, performed live with the game's own rigs.
#pragma once

#include "platform/video/video_port.h"

namespace platform {

class StagedVideos : public VideoPort {
public:
    std::unique_ptr<Video> Prepare(const std::string& address, engine::Node& surface) override;
};

}  // namespace platform
