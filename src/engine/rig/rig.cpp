/*
 * Plays the clips of a rig and draws its layers posed by them. RigSystem calls Advance in the
 * animation phase, which moves the current entry on, raises events and starts queued clips; Pose
 * then blends the current entry over the ones fading out. Bind looks up the rig's data on first
 * use, and the methods that need the data go through it. Handlers may replace the clip or destroy
 * the rig in the middle of Advance, so entries are shared and the rig is checked after each call.
 */
#include "engine/rig/rig.h"

#include "base/global.h"
#include "base/log.h"
#include "engine/render/draw_list.h"
#include "engine/rig/rig_pose.h"
#include "engine/scene/frame.h"
#include "engine/scene/register.h"

namespace engine {

// Advances every enabled rig, in the order in which they were enabled.
class RigSystem {
public:
    static void Add(Rig& rig) {
        if (!std::exchange(rig._listed, true)) base::Global<RigSystem>()._rigs.push_back(&rig);
    }

    static void Step() {
        std::vector<Ref<Rig>>& rigs = base::Global<RigSystem>()._rigs;
        // Clears _listed for the rigs it drops, so that enabling one later adds it again; one that
        // was off and on between two steps keeps its place.
        std::erase_if(rigs, [](const Ref<Rig>& rig) { return !rig || !(rig->_listed = rig->IsActiveAndEnabled()); });
        // Handlers enable more rigs; those start with the next frame.
        for (std::size_t i = 0, count = rigs.size(); i < count; ++i) {
            // Looked up by index, as a handler's Add may move the vector's storage, and checked
            // again, as a handler may have disabled this rig.
            if (Rig* rig = rigs[i].Get(); rig && rig->IsActiveAndEnabled()) rig->Advance(DeltaTime(rig->clock));
        }
    }

private:
    std::vector<Ref<Rig>> _rigs;
};

namespace {

constexpr std::size_t kMostFadingClips = 3;
constexpr float kReachBeyondDrawing = 1;  // in drawings: how far a clip may carry a bone

const FrameSystem kRigSystem(Phase::Animation, &RigSystem::Step);

}  // namespace

REGISTER_COMPONENT(Rig);

const RigData* Rig::Data() {
    Bind();
    return _data;
}

void Rig::SetRig(std::string_view name) {
    _rig = name;
    // Cleared before Stop, which binds the new rig at once and would otherwise look for the old
    // clip and skin in it.
    _clip.clear();
    _skin.clear();
    _bound = false;
    Stop();
}

void Rig::SetSkin(std::string_view name) {
    if (!Data() || _data->skins.empty()) return;
    const RigSkin* skin = _data->FindSkin(name);
    if (!skin) return base::ReportFailure("Rig", fmt::format("the rig \"{}\" has no skin \"{}\"", _rig, name));
    _worn = skin;
    _skin = skin->name;
}

bool Rig::HasClip(std::string_view name) {
    return Data() && _data->FindClip(name);
}

float Rig::ClipDuration(std::string_view name) {
    return HasClip(name) ? _data->FindClip(name)->duration : 0;
}

TrackEntry& Rig::Play(std::string_view name, bool loop, float mixDuration) {
    const RigClip* clip = RequireClip(name);
    return clip ? Play(*clip, loop, mixDuration) : _refused = {};
}

TrackEntry& Rig::Play(const RigClip& clip, bool loop, float mixDuration) {
    // Bound first, or a later Bind would start the template's clip over this one.
    Bind();
    _queue.clear();
    Begin(std::make_shared<TrackEntry>(TrackEntry{&clip, loop, mixDuration}));
    return *_current;
}

void Rig::Queue(std::string_view name, bool loop, float mixDuration) {
    const RigClip* clip = RequireClip(name);
    if (!clip) return;
    _queue.push_back(std::make_shared<TrackEntry>(TrackEntry{clip, loop, mixDuration}));
    // A clip that has ended still counts as current; behind it the new one starts at the next
    // Advance that moves time.
    if (!_current) BeginQueued();
}

void Rig::Stop() {
    Bind();
    _current.reset();
    _queue.clear();
    _fading.clear();
}

void Rig::SkipMix() {
    _fading.clear();
}

TrackEntry* Rig::Current() {
    Bind();
    return _current.get();
}

std::string_view Rig::CurrentClip() {
    return Current() ? std::string_view(_current->clip->name) : std::string_view();
}

void Rig::Advance(float seconds) {
    if (!Current()) return;
    const std::shared_ptr<TrackEntry> entry = _current;  // a handler may replace it
    const float step = seconds * timeScale * entry->timeScale;
    if (step <= 0) return;
    _mixTime += step;
    if (MixWeight() >= 1) _fading.clear();
    const double from = std::exchange(entry->trackTime, entry->trackTime + step);
    // After false the rig itself may be gone, so no member is touched.
    if (!Notify(entry, from, entry->trackTime)) return;
    if (!_queue.empty() && entry->trackTime >= entry->clip->duration) BeginQueued();
}

Vec2 Rig::BonePosition(std::string_view bone) {
    const int index = Data() ? _data->FindBone(bone) : RigBone::kNone;
    if (index == RigBone::kNone) return GetNode()->Position();
    // Scratch space shared by the rigs; Pose resets it, so nothing in it lasts beyond the next
    // call.
    RigPose& pose = base::Global<RigPose>();
    Pose(pose);
    const Vec2 inDrawing = pose.Place()[index].transform.Apply(_data->bones[index].pivot);
    return GetNode()->ToWorld(DrawingToNode(ArtScale()).Apply(inDrawing));
}

Rect Rig::WorldBounds() {
    if (!Data()) return {GetNode()->Position(), GetNode()->Position()};
    return (GetNode()->WorldTransform() * DrawingToNode(ArtScale())).Apply(Rect{{0, 0}, _data->picture.Size()});
}

void Rig::OnEnable() {
    // A pooled effect plays the one-shot of its template every time it is shown.
    if (_bound && !_loop && !_clip.empty() && CurrentClip() == _clip) Play(_clip, false, 0);
    Bind();
    RigSystem::Add(*this);
}

void Rig::OnDisable() {
    SkipMix();
}

void Rig::Draw(DrawList& list) {
    if (!Data() || color.a <= 0) return;
    const base::Transform toNode = DrawingToNode(list.ArtScale());
    const Vec2 size = _data->picture.Size();
    // A 100x200 drawing is tested as (-100, -200) to (200, 400), so that a limb swung far out
    // still shows when the drawing at rest is off screen.
    if (!list.IsVisible(toNode.Apply(Rect{-size * kReachBeyondDrawing, size * (1 + kReachBeyondDrawing)}))) return;

    RigPose& pose = base::Global<RigPose>();
    Pose(pose);
    const std::vector<RigPose::Placed>& bones = pose.Place();
    const SvgDrawing& drawing = *_data->picture.Drawing();
    const RasterCache::Request request = list.RasterRequest(toNode.yAxis.y);
    base::Transform& toPixels = list.CurrentState().toPixels;
    // Kept apart because toPixels is overwritten for each layer; building on that would pile one
    // bone's transform on the next.
    const base::Transform drawingToPixels = toPixels * toNode;
    for (const RigData::Layer& layer : _data->layers) {
        const RigPose::Placed& bone = bones[layer.bone];
        if (bone.opacity <= 0) continue;
        toPixels = drawingToPixels * bone.transform;
        if (const RasterCache::Copy* copy = layer.rasters.Get(drawing, request)) {
            list.Quad(&*copy->slot, copy->area, color.WithAlpha(color.a * bone.opacity));
        }
    }
}

void Rig::Bind() {
    // Marked before the work, as SetSkin and Play below call Bind again and would recurse without
    // end.
    if (std::exchange(_bound, true)) return;
    _data = _rig.empty() ? nullptr : RigData::Find(_rig);
    _worn = nullptr;
    if (!_data) return;
    if (!_data->skins.empty()) SetSkin(_skin.empty() ? _data->skins.front().name : _skin);
    if (!_clip.empty()) Play(_clip, _loop);
}

const RigClip* Rig::RequireClip(std::string_view name) {
    const RigClip* clip = Data() ? _data->FindClip(name) : nullptr;
    if (!clip) base::ReportFailure("Rig", fmt::format("the rig \"{}\" has no clip \"{}\"", _rig, name));
    return clip;
}

void Rig::Begin(std::shared_ptr<TrackEntry> entry) {
    // A clip that never got a frame was never seen, so there is nothing of it to fade from.
    if (_current && _current->trackTime > 0) {
        // Freezes the clip at its present time and weight, read before _mixTime restarts. If C
        // starts while B is halfway in over A, the list holds A at 1 and B at 0.5, and C fades in
        // over both.
        _fading.push_back({_current->clip, _current->loop, _current->trackTime, MixWeight()});
        if (_fading.size() > kMostFadingClips) _fading.erase(_fading.begin());
    }
    _current = std::move(entry);
    _mixTime = 0;
}

void Rig::BeginQueued() {
    Begin(_queue.front());
    _queue.erase(_queue.begin());
}

float Rig::MixWeight() const {
    // A mix of zero seconds gives 1 before the division is reached; 0.05 s into 0.2 s gives 0.25.
    return _fading.empty() || _mixTime >= _current->mixDuration ? 1 : _mixTime / _current->mixDuration;
}

// False as soon as a handler has ended the entry.
bool Rig::Notify(const std::shared_ptr<TrackEntry>& entry, double from, double to) {
    const RigClip& clip = *entry->clip;
    // Compares entries, not clips, so playing the same clip again also ends the old entry.
    const auto goesOn = [&, self = Ref(this)] { return self && _current == entry; };
    // For a looping 1 s clip going from 0.9 to 2.1 the rounds are 0, 1 and 2: two completions, and
    // an event at 0.5 falls due once, at 1.5.
    const int firstRound = entry->loop ? base::FloorToInt(from / clip.duration) : 0;
    const int lastRound = entry->loop ? base::FloorToInt(to / clip.duration) : 0;
    for (int round = firstRound; round <= lastRound; ++round) {
        const double start = round * static_cast<double>(clip.duration);
        const bool completes = entry->loop ? round < lastRound : from < clip.duration && clip.duration <= to;
        for (const RigEvent& event : clip.events) {
            const double time = start + event.time;
            // Half-open, so that an event on the border of two steps is raised once. One at the
            // clip's end goes with the completion: if a step stopped exactly there, the next would
            // begin in the following round and miss it.
            const bool due = event.time < clip.duration ? from <= time && time < to : completes;
            if (!due) continue;
            onEvent.Raise(*entry, event);
            if (!goesOn()) return false;
        }
        if (!completes) continue;
        const Ref self(this);
        entry->onComplete.Raise(*entry);
        // Raised even if the entry's handler started another clip, but not if it destroyed the
        // rig, which owns this event.
        if (self) onComplete.Raise(*entry);
        if (!goesOn()) return false;
    }
    return true;
}

void Rig::Pose(RigPose& pose) const {
    pose.Reset(*_data, _worn);
    for (const Fading& old : _fading) {
        // The oldest counts in full whatever its weight, since what it was fading over may have
        // been dropped from the list.
        pose.Blend(*old.clip, old.trackTime, old.loop, &old == _fading.data() ? 1 : old.weight);
    }
    if (_current) pose.Blend(*_current->clip, _current->trackTime, _current->loop, MixWeight());
}

base::Transform Rig::DrawingToNode(float artScale) const {
    const bool inScreen = artScale == 1;
    float unit = inScreen ? 1 : artScale * _data->worldScale;
    Vec2 anchor = _data->origin;
    Vec2 place{};
    if (const Rect box = GetNode()->LocalRect(); inScreen && box.Size().x > 0 && box.Size().y > 0) {
        // The smaller ratio keeps the whole drawing inside: 100x100 in a box of 200x100 gets a
        // unit of 1 and is centred.
        const Vec2 fit = box.Size() / _data->picture.Size();
        unit = std::min(fit.x, fit.y);
        anchor = _data->picture.Size() / 2.0f;
        place = box.Center();
    }
    const Vec2 scale(flipX ? -unit : unit, unit);
    // Puts the anchor on place with either sign of scale.x, so a flip mirrors the figure about its
    // anchor.
    return {{scale.x, 0}, {0, scale.y}, place - anchor * scale};
}

}  // namespace engine
