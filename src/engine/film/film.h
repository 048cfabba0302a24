// A short film, staged as data in content/films (docs/films.md): shots in which pictures, rigs and particles move in
// front of a camera. Times are seconds from the start of the shot; places are canvas units from the frame's centre.
#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rig/curve.h"
#include "engine/types.h"

namespace engine {

// A number that changes during a shot: a rig's keys, but timed in seconds.
class FilmTrack {
public:
    FilmTrack() = default;
    explicit FilmTrack(float constant) : _curve(constant) {}
    explicit FilmTrack(std::string keys) : _keys(std::move(keys)) {}

    void FitTo(float shotSeconds);  // throws JsonError for bad keys
    float At(float seconds) const { return _curve.At(seconds / _shotSeconds); }

private:
    std::string _keys;
    Curve _curve;
    float _shotSeconds = 1;
};

// Clips or sounds, written "Move, 2:Attack once, 2.6:Idle".
struct FilmCues {
    struct Cue {
        float time = 0;
        std::string name;
        bool loop = true;
    };

    std::vector<Cue> list;
};

struct FilmActor {
    std::string picture;  // it is one of these three
    std::string rig;
    std::string particles;
    float from = 0;
    float until = std::numeric_limits<float>::max();
    FilmTrack x, y, rot;
    FilmTrack scale{1}, alpha{1}, light{1};
    Color color;
    bool flip = false;
    bool grey = false;
    FilmCues clips;
    float speed = 1;  // of its clips
    FIELDS(picture, rig, particles, from, until, x, y, rot, scale, alpha, light, color, flip, grey, clips, speed);
};

struct FilmCamera {
    FilmTrack x, y, shake;
    FilmTrack zoom{1};
    FIELDS(x, y, zoom, shake);
};

struct FilmShot {
    float seconds = 0;
    float fadeIn = 0.35f;  // from black, and to it
    float fadeOut = 0.35f;
    FilmTrack flash;  // how white the frame is
    FilmCamera camera;
    FilmCues sounds;
    std::vector<FilmActor> cast;  // back to front
    FIELDS(seconds, fadeIn, fadeOut, flash, camera, sounds, cast);
};

struct Film {
    static constexpr char kFolder[] = "films";
    static constexpr float kFrameHeight = 1080;

    std::vector<FilmShot> shots;
    FIELDS(shots);

    static Film Load(std::string_view name);  // throws ContentError
    float Seconds() const;
};

}  // namespace engine

DECLARE_JSON_CODEC(engine::FilmTrack);
DECLARE_JSON_CODEC(engine::FilmCues);
