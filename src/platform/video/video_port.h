// The device's video player. A clip is mute, plays once, and keeps real time while the game is paused.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/event.h"

namespace engine {
class Node;
}

namespace platform {

// One playing of a clip. Dropping it stops the clip and wipes its picture.
class Video {
public:
    base::Event<std::string_view> onError;
    base::Event<> onEnd;
    base::Event<std::string_view> onSoundCue;  // the sound that belongs to this moment, for the game to play

    virtual ~Video() = default;

    virtual bool IsPrepared() const = 0;
    virtual float Length() const = 0;  // seconds, once prepared
    virtual void Play() = 0;
};

class VideoPort {
public:
    virtual ~VideoPort() = default;

    // Begins to prepare a clip whose bundle is on the device; it will fill `surface`. Null when there is no such clip.
    virtual std::unique_ptr<Video> Prepare(const std::string& address, engine::Node& surface) = 0;
};

}  // namespace platform
