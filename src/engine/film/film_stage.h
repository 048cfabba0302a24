// Performs a film inside its node's rectangle on a screen, on real time. It makes no sound of its own.
#pragma once

#include <string_view>
#include <vector>

#include "engine/film/film.h"
#include "engine/scene/component.h"

namespace engine {

class Drawable;
class Image;

class FilmStage : public Component {
public:
    Event<std::string_view> onSound;  // a cue has fallen due
    Event<> onEnd;

    void Play(Film film);
    void Update() override;

private:
    void BuildShot();
    void Perform(float before, float now);
    void Frame(const FilmShot& shot, float now);

    Film _film;
    std::size_t _shot = 0;
    float _time = 0;  // into the shot
    bool _playing = false;
    Ref<Node> _set;
    Ref<Image> _flash;
    Ref<Image> _dark;
    std::vector<Ref<Drawable>> _figures;  // one for each of the shot's cast
};

}  // namespace engine
