/*
 * LateUpdate drives a run: it emits what fell due in the step, moves and ages the particles, and
 * applies the ending once nothing is emitting or in flight. Play takes its emitters from the
 * shared cache, and each particle points at its own emitter there, so particles in flight survive
 * a Play with another effect. Draw changes no particle; it derives size, tint and place from age.
 */
#include "engine/render/particle_system.h"

#include "base/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/particle_effect.h"
#include "engine/scene/register.h"

namespace engine {
namespace {

// Shared by all emitters of one system; what falls due beyond it is dropped, not postponed.
constexpr std::size_t kMostParticles = 1000;
constexpr int kEffectOrder = 1000;

float Pick(ParticleEmitter::Range range) {
    return base::CosmeticRandom().Float(range.x, range.y);
}

// A point in the centred rectangle plus one in the disc. The square root spreads the disc evenly:
// a pick of 0.25 lands at half the radius, which encloses a quarter of the area.
Vec2 Birthplace(const ParticleEmitter& emitter) {
    const float across = Pick({-0.5f, 0.5f});
    const float up = Pick({-0.5f, 0.5f});
    const float distance = emitter.radius * std::sqrt(Pick({0, 1}));
    return emitter.area * Vec2(across, up) + base::Rotated({distance, 0}, Pick({0, 360}));
}

}  // namespace

REGISTER_COMPONENT(ParticleSystem);

ParticleSystem* ParticleSystem::Spawn(std::string_view effect, Vec2 position, Node* parent) {
    Node* node = Node::Create(std::string(effect), parent);
    node->SetPosition(position);
    auto* system = node->Add<ParticleSystem>();
    system->effect = effect;
    system->whenDone = Ending::Destroy;
    system->SetSorting("VFX", kEffectOrder);
    // Play reads `effect`, so it must follow the assignment above.
    system->Play();
    return system;
}

// A faulty file gives an empty list: emission then ends at the next update, and the ending still
// applies. With no effect name nothing starts.
void ParticleSystem::Play() {
    _emitters = effect.empty() ? nullptr : &ParticleEffectNamed(effect);
    _emitting = _emitters != nullptr;
    _time = 0;
}

void ParticleSystem::Stop() {
    _emitting = false;
}

void ParticleSystem::Clear() {
    _particles.clear();
}

bool ParticleSystem::IsPlaying() const {
    return _emitting || !_particles.empty();
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::LateUpdate() {
    // An idle system leaves here, so the ending below is reached only in the update in which the
    // run finishes.
    if (!IsPlaying()) {
        return;
    }
    const float seconds = DeltaTime(clock);
    if (_emitting) {
        Emit(_time, _time + seconds);
        _time += seconds;
    }
    Move(seconds);
    if (IsPlaying()) {
        return;
    }
    if (whenDone == Ending::Deactivate) {
        GetNode()->SetActive(false);
    } else if (whenDone == Ending::Destroy) {
        GetNode()->Destroy();
    }
}

// Subtracting running totals loses no fractions between frames: at rate 10, steps of 0.04 seconds
// release a particle when the time passes 0.1, 0.2 and so on.
void ParticleSystem::Emit(float from, float to) {
    _emitting = false;
    for (const ParticleEmitter& emitter : *_emitters) {
        const int due = emitter.EmittedBy(to) - emitter.EmittedBy(from);
        for (int i = 0; i < due && _particles.size() < kMostParticles; ++i) {
            Add(emitter);
        }
        // A burst goes off only once the time is past the delay, so a time equal to `last` must
        // keep the emitter alive.
        const float last = emitter.delay + (emitter.rate > 0 ? emitter.duration : 0);
        _emitting = _emitting || emitter.loop || to <= last;
    }
}

void ParticleSystem::Add(const ParticleEmitter& emitter) {
    const float speed = Pick(emitter.speed);
    _particles.push_back({
        .emitter = &emitter,
        .birthplace = GetNode()->WorldTransform(),
        .offset = Birthplace(emitter),
        .velocity = base::Rotated({speed, 0}, Pick(emitter.angle)),
        .color = base::CosmeticRandom().Pick(emitter.colors),
        .life = Pick(emitter.life),
        .size = Pick(emitter.size),
        .rotation = Pick(emitter.rotation),
        .spin = Pick(emitter.spin),
        .picture = base::CosmeticRandom().Int(0, static_cast<int>(emitter.pictures.size())),
    });
}

// Drag is capped at a full stop: drag 20 over 0.1 seconds would give a factor of -1 and turn the
// particle round. Removing the expired last keeps age / life below 1 for Draw.
void ParticleSystem::Move(float seconds) {
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity.y -= particle.emitter->gravity * seconds;
        particle.velocity *= std::max(0.0f, 1 - particle.emitter->drag * seconds);
        particle.offset += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::Draw(DrawList& list) {
    DrawList::State& state = list.CurrentState();
    // Saved because each particle overwrites toPixels, and local emitters need the node's own
    // transform again.
    const base::Transform nodeToPixels = state.toPixels;
    for (const Particle& particle : _particles) {
        const ParticleEmitter& emitter = *particle.emitter;
        const Picture& picture = emitter.pictures[particle.picture];
        // Also guards the division by the width below.
        if (picture.Size().x <= 0) {
            continue;
        }
        state.effects.additive = additive || emitter.additive;
        state.toPixels = emitter.local ? nodeToPixels : state.worldToPixels * particle.birthplace;

        // One copy, at the emitter's largest size, serves its particles however they grow and shrink.
        const Vec2 shape = picture.Size() / picture.Size().x * list.ArtScale();
        const AtlasRegion* region = list.RegionOf(picture, shape * std::max(emitter.size.x, emitter.size.y));

        const float t = particle.age / particle.life;
        const float angle = particle.rotation + (emitter.align ? base::AngleOf(particle.velocity) : 0);
        // A particle's size is its width, and the height follows the picture: size 20 of a 100 by
        // 50 picture in the world is 0.2 by 0.1, times the growth.
        const Vec2 size = shape * particle.size * emitter.grow.At(t);
        Color tint = base::Lerp(particle.color, emitter.endColor.value_or(particle.color), t) * color;
        tint.a *= emitter.fade.At(t);
        // Applied on the right, so the offset follows the axes of the birthplace or node, while
        // the angle turns the quad about its own centre.
        state.toPixels = state.toPixels * base::Transform::From(particle.offset * list.ArtScale(), angle, {1, 1});
        list.Quad(region, {size * -0.5f, size * 0.5f}, tint);
    }
}

}  // namespace engine
