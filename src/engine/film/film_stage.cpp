/*
 * Plays a film shot by shot. BuildShot makes a fresh set with one figure for each actor, so an
 * index into the cast is also an index into _figures. Update moves the shot's clock on and hands
 * Perform the span from the old time to the new: poses are read at the new time, while entrances,
 * exits, clips and sounds happen when their time lies within the span.
 */
#include "engine/film/film_stage.h"

#include <algorithm>
#include <cmath>

#include "engine/render/particle_system.h"
#include "engine/rig/rig.h"
#include "engine/widgets/image.h"

namespace engine {
namespace {

constexpr float kBeforeTheShot = -1;
constexpr Vec2 kShakeRates{53, 71};  // radians a second; unlike, so that the jolts never repeat

// The span leaves out its start and takes in its end, so 0.5 falls due in 0.4 to 0.5 and not again
// in 0.5 to 0.6. Starting from kBeforeTheShot lets a time of 0 fall due too.
bool FallsDue(float time, float before, float now) {
    return before < time && time <= now;
}

Image* AddVeil(const char* name, Node* parent, Color color) {
    Node* node = Node::Create(name, parent);
    node->SetAnchors({0, 0}, {1, 1});
    auto* veil = node->Add<Image>();
    veil->solid = true;
    veil->blocks = false;
    veil->color = color;
    return veil;
}

Drawable* AddFigure(const FilmActor& actor, Node* set) {
    Node* node = Node::Create(actor.rig + actor.picture + actor.particles, set);
    node->SetActive(false);
    if (!actor.rig.empty()) {
        auto* rig = node->Add<Rig>();
        rig->clock = Clock::Real;
        rig->timeScale = actor.speed;
        rig->SetRig(actor.rig);
        return rig;
    }
    if (!actor.particles.empty()) {
        auto* particles = node->Add<ParticleSystem>();
        particles->clock = Clock::Real;
        particles->effect = actor.particles;
        return particles;
    }
    auto* image = node->Add<Image>();
    image->picture = actor.picture;
    image->blocks = false;
    image->SetNativeSize();
    return image;
}

void Act(const FilmActor& actor, Drawable& figure, float before, float now) {
    Node* node = figure.GetNode();
    node->SetLocalPosition({actor.x.At(now), actor.y.At(now)});
    node->SetScale(Vec2(actor.flip ? -1 : 1, 1) * actor.scale.At(now));
    node->SetRotation(actor.rot.At(now));
    figure.color = actor.color;
    figure.color.a *= actor.alpha.At(now);
    figure.brightness = actor.light.At(now);
    figure.grey = actor.grey;

    if (FallsDue(actor.from, before, now)) node->SetActive(true);
    if (FallsDue(actor.until, before, now)) {
        auto* particles = node->Get<ParticleSystem>();
        particles ? particles->Stop() : node->SetActive(false);
    }
    auto* rig = node->Get<Rig>();
    for (const FilmCues::Cue& clip : actor.clips.list) {
        // A clip timed before the entrance waits for it: a clip at 0.5 for an actor who enters at
        // 2 plays at 2.
        if (rig && FallsDue(std::max(clip.time, actor.from), before, now)) rig->Play(clip.name, clip.loop);
    }
}

// 0.25 seconds into a fade of 1 second gives 0.75. A fade of 0 seconds fails the test and so never
// divides.
float Darkness(float secondsFromEdge, float fadeSeconds) {
    return secondsFromEdge < fadeSeconds ? 1 - secondsFromEdge / fadeSeconds : 0;
}

}  // namespace

void FilmStage::Play(Film film) {
    _film = std::move(film);
    _shot = 0;
    _playing = true;
    // BuildShot ends in Frame, which sets both veils, so they must exist first.
    if (!_flash) _flash = AddVeil("Flash", GetNode(), {});
    if (!_dark) _dark = AddVeil("Dark", GetNode(), base::kBlack);
    BuildShot();
}

void FilmStage::Update() {
    if (!_playing) return;
    const float before = _time;
    _time += RealDeltaTime();
    if (_time < _film.shots[_shot].seconds) return Perform(before, _time);
    if (++_shot < _film.shots.size()) return BuildShot();
    // Cleared before the event, so that a handler may call Play at once and the new film runs on.
    _playing = false;
    onEnd.Raise();
}

void FilmStage::BuildShot() {
    if (_set) _set->Destroy();
    _set = Node::Create("Set", GetNode());
    _set->SetAsFirstSibling();
    _figures.clear();
    for (const FilmActor& actor : _film.shots.at(_shot).cast) _figures.emplace_back(AddFigure(actor, _set.Get()));
    _time = 0;
    Perform(kBeforeTheShot, 0);
}

void FilmStage::Perform(float before, float now) {
    const FilmShot& shot = _film.shots[_shot];
    Frame(shot, now);
    for (std::size_t i = 0; i < shot.cast.size(); ++i) Act(shot.cast[i], *_figures[i], before, now);
    for (const FilmCues::Cue& sound : shot.sounds.list) {
        if (FallsDue(sound.time, before, now)) onSound.Raise(sound.name);
    }
}

void FilmStage::Frame(const FilmShot& shot, float now) {
    const FilmCamera& camera = shot.camera;
    const Vec2 jolt = Vec2(std::sin(now * kShakeRates.x), std::sin(now * kShakeRates.y)) * camera.shake.At(now);
    const float scale = camera.zoom.At(now) * GetNode()->Size().y / Film::kFrameHeight;
    _set->SetScale(scale);
    // The set moves against the camera, in the parent's units: at a scale of 2 with the camera at
    // x 100 it sits at -200, so an actor at 100 lands on 0.
    _set->SetLocalPosition((jolt - Vec2(camera.x.At(now), camera.y.At(now))) * scale);
    _flash->SetAlpha(shot.flash.At(now));
    _dark->SetAlpha(std::max(Darkness(now, shot.fadeIn), Darkness(shot.seconds - now, shot.fadeOut)));
}

}  // namespace engine
