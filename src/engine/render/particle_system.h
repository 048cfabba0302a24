// Sparks, puffs and petals: plays an effect from content/particles/ (docs/rigs.md) at its node, in the world or in a
// screen. It draws on cosmetic chance only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/named_enum.h"
#include "engine/render/drawable.h"
#include "engine/time/clock.h"

namespace engine {

struct ParticleEmitter;

class ParticleSystem : public Drawable {
public:
    NESTED_ENUM(Ending, Stay, Deactivate, Destroy);

    FIELDS_WITH_BASE(Drawable, effect, playOnEnable, clock, whenDone);

    std::string effect;  // read by Play
    bool playOnEnable = true;
    Clock clock = Clock::Game;
    Ending whenDone = Ending::Stay;  // what becomes of the node after the last particle

    // Plays once on a node of its own, at a position in the parent's world or screen space, and cleans up after itself.
    static ParticleSystem* Spawn(std::string_view effect, Vec2 position, Node* parent = nullptr);

    void Play();  // from the start; particles in flight stay
    void Stop();  // no new particles
    void Clear();
    bool IsPlaying() const;  // emitting, or with particles in flight
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Draw(DrawList& list) override;

private:
    // Lengths are SVG units. Offsets turn and scale with the node as it was at birth, or as it is for a local emitter.
    struct Particle {
        const ParticleEmitter* emitter = nullptr;
        base::Transform birthplace;
        Vec2 offset{};
        Vec2 velocity{};
        Color color;
        float age = 0;  // seconds
        float life = 0;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        int picture = 0;
    };

    void Emit(float from, float to);
    void Add(const ParticleEmitter& emitter);
    void Move(float seconds);

    const std::vector<ParticleEmitter>* _emitters = nullptr;
    std::vector<Particle> _particles;
    float _time = 0;  // seconds since Play
    bool _emitting = false;
};

}  // namespace engine
