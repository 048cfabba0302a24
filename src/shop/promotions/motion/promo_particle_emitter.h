// Snowflakes, petals, confetti, sparkles and sparks over the login promotion popup. The emitter keeps a fixed pool of
// pictures and, each frame, shows in them the particles that its preset's schedule says are alive at that show time:
// a stream that runs while the popup is open, and bursts that a part's cue fires.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/picture.h"
#include "engine/scene/component.h"
#include "shop/logic/particle_schedule.h"

namespace engine {
class Image;
}

namespace game {

class PromoParticleEmitter : public engine::Component {
public:
    static constexpr int MaxBurstsCap = 16;

    FIELDS(presetName, sprites, tints, space, maxBursts);

    std::string presetName;  // a preset of the promotion's particle library
    std::vector<engine::Picture> sprites;
    std::vector<Color> tints;  // when given, they replace the preset's own
    Ref<engine::Node> space;   // holds the particles; this node by default
    int maxBursts = 2;

    const ParticlePreset& Preset();
    engine::Node* Holder() const;
    bool IsStream() { return Preset().interval > 0; }

    void Configure(ParticlePreset preset, std::vector<engine::Picture> sprites, std::vector<Color> tints);
    void Prewarm() { EnsurePool(); }
    bool EnsurePool();
    void Arm(double startTime);
    void Stop();
    void ClearBursts();
    void Burst(float x, float y, double t);
    void BurstAtWorld(Vec2 world, double t);
    void Sample(double t);

    // For tests: how many pictures show now.
    int ShownCount() const;

    void OnDestroy() override;

private:
    struct BurstSlot {
        bool live = false;
        int serial = 0;
        double start = 0;
        float x = 0, y = 0;
    };

    void BuildPool();
    void ReleasePool();
    void SampleStream(double t);
    void SampleBursts(double t);
    void Show(int slot, int index, const ParticlePose& pose, float originX, float originY);
    void Hide(int slot);
    engine::Picture SpriteFor(int k) const;
    Color TintFor(int k) const;

    ParticlePreset _preset;
    bool _resolved = false;  // the named preset has been looked up
    bool _built = false;
    std::vector<Ref<engine::Node>> _objects;
    std::vector<Ref<engine::Image>> _images;
    std::vector<bool> _shown;
    std::vector<int> _indexOf;
    int _streamSlots = 0;
    int _burstSize = 0;
    int _stride = 0;
    int _maxSerial = 0;
    double _burstLife = 0;
    std::vector<BurstSlot> _bursts;
    bool _streaming = false;
    double _streamStart = 0;
    int _nextSerial = 0;
};

}  // namespace game
