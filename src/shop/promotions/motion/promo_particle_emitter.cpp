/*
 * Shows scheduled particles in a pool of image nodes that are reused from one particle to the
 * next. The pool holds the stream's objects first, then one block of equal size for each burst
 * slot. Arm, Burst or EnsurePool builds it, and Sample does nothing before that. Each Sample works
 * out the poses anew from the show time, the stream's start and the live bursts.
 */
#include "shop/promotions/motion/promo_particle_emitter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/log.h"
#include "engine/scene/register.h"
#include "engine/widgets/image.h"
#include "shop/logic/promo_motion_library.h"

namespace game {
REGISTER_COMPONENT(PromoParticleEmitter);

// Looked up when first needed, which may come before the emitter's own creation.
const ParticlePreset& PromoParticleEmitter::Preset() {
    if (_resolved) return _preset;
    // Set before the lookup, so a missing name is reported once and the default preset stays in
    // use.
    _resolved = true;
    if (presetName.empty()) return _preset;
    if (std::optional<ParticlePreset> preset = PromoMotionLibrary::Particles(presetName)) {
        _preset = std::move(*preset);
    } else {
        base::ReportFailure(GetNode()->Path(), "no particle preset \"" + presetName + "\"");
    }
    return _preset;
}

// The particles may hang under another node that outlives this one, so they are destroyed here.
void PromoParticleEmitter::OnDestroy() {
    ReleasePool();
}

engine::Node* PromoParticleEmitter::Holder() const {
    return space ? space.Get() : GetNode();
}

// The old pool goes first because its size came from the old preset. Marking the preset resolved
// keeps presetName from replacing it. A running stream ends here and needs a new Arm.
void PromoParticleEmitter::Configure(ParticlePreset preset, std::vector<engine::Picture> pictures,
                                     std::vector<Color> colors) {
    ReleasePool();
    _preset = std::move(preset);
    _resolved = true;
    sprites = std::move(pictures);
    tints = std::move(colors);
}

bool PromoParticleEmitter::EnsurePool() {
    if (!_built) BuildPool();
    return !_objects.empty();
}

void PromoParticleEmitter::BuildPool() {
    Preset();
    _built = true;
    const int pool = ParticleSchedule::PoolSize(&_preset);
    _stride = std::max(_preset.burstCount, 0);
    // The pool size covers one burst and the stream together. With a pool of 30, a burst count of
    // 12 and two burst slots, the stream gets 18 objects and the bursts 24, so 42 are made.
    _burstSize = std::min(_stride, pool);
    _streamSlots = pool - _burstSize;
    // Keeps j + seral * stride within an int. With a stride of 12 the last serial is 178956969,
    // and its highest index is 2147483639.
    _maxSerial = _stride < 1 ? 0 : std::numeric_limits<std::int32_t>::max() / _stride - 1;
    _burstLife = ParticleSchedule::MaxLifetime(_preset);
    const int slots = _burstSize == 0 ? 0 : std::clamp(maxBursts, 1, MaxBurstsCap);
    _bursts.assign(slots, {});
    const int objects = _streamSlots + _burstSize * slots;
    const Vec2 size(std::isfinite(_preset.width) ? _preset.width : 0,
                    std::isfinite(_preset.height) ? _preset.height : 0);
    engine::Node* holder = Holder();
    for (int i = 0; i < objects; ++i) {
        engine::Node* node = engine::Node::Create("Particle", holder);
        node->SetLayer(GetNode()->Layer());
        node->SetSizeDelta(size);
        auto* image = node->Add<engine::Image>();
        image->blocks = false;
        node->SetActive(false);
        _objects.push_back(node);
        _images.push_back(image);
    }
    _shown.assign(objects, false);
    // No particle has used the object yet, so its first Show picks a sprite.
    _indexOf.assign(objects, -1);
}

void PromoParticleEmitter::ReleasePool() {
    for (const Ref<engine::Node>& node : _objects) {
        if (node) node->Destroy();
    }
    _objects.clear();
    _images.clear();
    _shown.clear();
    _indexOf.clear();
    _bursts.clear();
    _streamSlots = 0;
    _burstSize = 0;
    _streaming = false;
    _nextSerial = 0;
    _built = false;
}

// Pictures and bursts of an earlier run are cleared, so the show starts empty. A start time that
// is not finite counts as 0.
void PromoParticleEmitter::Arm(double startTime) {
    EnsurePool();
    for (int i = 0; i < static_cast<int>(_objects.size()); ++i) Hide(i);
    ClearBursts();
    _streaming = true;
    _streamStart = std::isfinite(startTime) ? startTime : 0;
}

void PromoParticleEmitter::Stop() {
    if (_built) {
        for (int i = 0; i < static_cast<int>(_objects.size()); ++i) Hide(i);
    }
    ClearBursts();
    _streaming = false;
    _streamStart = 0;
}

void PromoParticleEmitter::ClearBursts() {
    for (BurstSlot& slot : _bursts) slot = {};
    _nextSerial = 0;
}

// Takes the first slot that is idle or has outlived the longest particle life. If there is none,
// the burst that started earliest gives up its slot, and its particles vanish at the next Sample.
void PromoParticleEmitter::Burst(float x, float y, double t) {
    if (!EnsurePool() || _bursts.empty() || !std::isfinite(t)) return;
    int chosen = -1;
    for (int b = 0; b < static_cast<int>(_bursts.size()); ++b) {
        if (!_bursts[b].live || t - _bursts[b].start > _burstLife) {
            chosen = b;
            break;
        }
    }
    if (chosen < 0) {
        chosen = 0;
        for (int b = 1; b < static_cast<int>(_bursts.size()); ++b) {
            if (_bursts[b].start < _bursts[chosen].start) chosen = b;
        }
    }
    _bursts[chosen] = {true, _nextSerial, t, x, y};
    _nextSerial = _nextSerial >= _maxSerial ? 0 : _nextSerial + 1;
}

// Particles are children of the holder, so the point is turned into the holder's space.
void PromoParticleEmitter::BurstAtWorld(Vec2 world, double t) {
    const Vec2 local = Holder()->ToLocal(world);
    Burst(local.x, local.y, t);
}

void PromoParticleEmitter::Sample(double t) {
    if (!_built) return;
    if (!std::isfinite(t)) {
        for (int i = 0; i < static_cast<int>(_objects.size()); ++i) Hide(i);
        return;
    }
    SampleStream(t);
    SampleBursts(t);
}

void PromoParticleEmitter::SampleStream(double t) {
    const int s = _streamSlots;
    if (s < 1) return;
    int first = 0;
    int end = 0;
    if (_streaming) ParticleSchedule::StreamWindow(&_preset, t - _streamStart, first, end);
    // If more particles are due than there are slots, the oldest are dropped: a window of 0 to 10
    // with 4 slots starts at 6.
    first = std::max(first, end - s);
    for (int j = 0; j < s; ++j) {
        // Gives slot j the index in the window that equals j modulo s, so a particle keeps its
        // object while the window moves on. With 4 slots and a window of 6 to 9, slots 2, 3 and 0
        // hold 6, 7 and 8, and slot 1 is hidden.
        const int index = first + ParticleSchedule::Mod(j - first, s);
        if (index < end) {
            const ParticlePose pose = ParticleSchedule::Pose(
                &_preset, index, t - _streamStart - ParticleSchedule::SpawnTime(&_preset, index));
            if (pose.Alive) {
                Show(j, index, pose, 0, 0);
                continue;
            }
        }
        Hide(j);
    }
}

void PromoParticleEmitter::SampleBursts(double t) {
    for (int b = 0; b < static_cast<int>(_bursts.size()); ++b) {
        BurstSlot& slot = _bursts[b];
        // A burst retired here stays retired, even if a later Sample asks for an earlier time.
        if (slot.live && t - slot.start > _burstLife) slot.live = false;
        for (int j = 0; j < _burstSize; ++j) {
            const int object = _streamSlots + _burstSize * b + j;
            if (slot.live) {
                // Each serial has its own range of indices: with a stride of 12, particle 3 of
                // serial 2 is 27.
                const int index = j + slot.serial * _stride;
                const ParticlePose pose = ParticleSchedule::Pose(&_preset, index, t - slot.start);
                if (pose.Alive) {
                    Show(object, index, pose, slot.x, slot.y);
                    continue;
                }
            }
            Hide(object);
        }
    }
}

void PromoParticleEmitter::Show(int slot, int index, const ParticlePose& pose, float originX, float originY) {
    engine::Node* node = _objects[slot].Get();
    engine::Image* image = _images[slot].Get();
    node->SetLocalPosition({pose.X + originX, pose.Y + originY});
    node->SetRotation(pose.Rotation);
    node->SetScale(Vec2(pose.Scale));
    // The sprite is chosen only when the object passes to another particle; place, tint and alpha
    // are written at each call.
    if (_indexOf[slot] != index) {
        _indexOf[slot] = index;
        image->picture = SpriteFor(pose.Sprite);
    }
    const Color tint = TintFor(pose.Tint);
    image->color = tint.WithAlpha(tint.a * pose.Alpha);
    if (!_shown[slot]) {
        _shown[slot] = true;
        node->SetActive(true);
    }
}

void PromoParticleEmitter::Hide(int slot) {
    if (!_shown[slot]) return;
    _shown[slot] = false;
    if (engine::Node* node = _objects[slot].Get()) node->SetActive(false);
}

engine::Picture PromoParticleEmitter::SpriteFor(int k) const {
    if (sprites.empty()) return {};
    return sprites[k < 0 ? 0 : k % static_cast<int>(sprites.size())];
}

// The emitter's own tints wrap round, the preset's do not: with three tints, k = 4 gives the
// second of its own, but white when only the preset has them.
Color PromoParticleEmitter::TintFor(int k) const {
    if (!tints.empty()) return tints[k < 0 ? 0 : k % static_cast<int>(tints.size())];
    if (k >= 0 && k < static_cast<int>(_preset.tints.size())) {
        const ParticleTint& tint = _preset.tints[k];
        return {tint.r, tint.g, tint.b, tint.a};
    }
    return base::kWhite;
}

int PromoParticleEmitter::ShownCount() const {
    return static_cast<int>(std::count(_shown.begin(), _shown.end(), true));
}

}  // namespace game
