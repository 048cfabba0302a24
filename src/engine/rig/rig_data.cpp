/*
 * Turns a rig as read and its SVG drawing into the figure data that RigPose works from. Load looks
 * in a cache and on a miss calls Build, which reads the RigSource, opens the picture and hands
 * both to RigBuilder. The builder fills the bones first, because layers, clips and skins refer to
 * bones by their index in that list. Lookups by name are linear and give a pointer into the
 * vectors, or an index for bones, with null or kNone for no match.
 */
#include "engine/rig/rig_data.h"

#include <algorithm>
#include <map>

#include "base/global.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/assets/content.h"
#include "engine/assets/svg_drawing.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/rig/rig_source.h"

namespace engine {
namespace {

constexpr int kRootBone = 0;
constexpr int kSpinBone = 1;
constexpr float kFeetHeight = 0.12f;    // of the drawing
constexpr float kBodyPlanHeight = 200;  // SVG units

// Fits a rig as written to the groups of its drawing.
class RigBuilder {
public:
    RigBuilder(const RigSource& source, const SvgDrawing& drawing, RigData& rig)
        : _source(source), _drawing(drawing), _rig(rig) {}

    void Build() {
        const Vec2 size = _rig.picture.Size();
        _rig.origin = _source.origin ? FromDrawing(*_source.origin) : size / 2.0f;
        _rig.worldScale = _source.scale;
        // Root and spin go in first so that their indices match kRootBone and kSpinBone.
        AddBone("root", RigBone::kNone, size * Vec2(0.5f, kFeetHeight), true);
        AddBone("spin", kRootBone, size / 2.0f, true);
        for (const SvgDrawing::Group& group : _drawing.Groups()) BoneOf(group, 0);
        // A bone that the rig itself lists must exist in the drawing once it has a pivot. Bones
        // known only from a plan may be missing, and so may an entry with just a parent, which
        // ParentOf can still pass through.
        for (const auto& [name, bone] : _source.bones) {
            if (!bone.inherited && bone.pivot) RequireBone(name, "bones");
        }
        for (const int group : _drawing.Layers()) {
            const int bone = group == SvgDrawing::kNoGroup ? kSpinBone : _rig.FindBone(_drawing.Groups()[group].name);
            _rig.layers.push_back({bone, RasterCache(static_cast<int>(_rig.layers.size()))});
        }
        for (const RigSource::Clip& clip : _source.clips) AddClip(clip);
        for (const RigSource::Skin& skin : _source.skins) AddSkin(skin);
    }

private:
    Vec2 FromDrawing(Vec2 point) const {
        // Moves the corner to zero and flips y: with left 10, top 0 and height 200, the drawn
        // point (60, 30) becomes (50, 170).
        return {point.x - _drawing.Left(), _drawing.Height() - (point.y - _drawing.Top())};
    }

    RigSource::Bone Written(const std::string& bone) const {
        const auto found = _source.bones.find(bone);
        return found == _source.bones.end() ? RigSource::Bone() : found->second;
    }

    int RequireBone(const std::string& name, std::string_view field) const {
        const int bone = _rig.FindBone(name);
        if (bone != RigBone::kNone) return bone;
        throw ContentError(fmt::format("rigs/{}: {}: the drawing has no group \"{}\"", _rig.name, field, name));
    }

    int AddBone(const std::string& name, int parent, Vec2 usualPivot, bool shown) {
        const std::optional<Vec2> pivot = Written(name).pivot;
        _rig.bones.push_back({name, parent, pivot ? FromDrawing(*pivot) : usualPivot, shown});
        return static_cast<int>(_rig.bones.size()) - 1;
    }

    // Adds it, after its parents, when it is not there yet.
    int BoneOf(const SvgDrawing::Group& group, std::size_t depth) {
        // The lookup comes first because an earlier child may have added this bone already, and
        // groups of one name share a bone.
        if (const int known = _rig.FindBone(group.name); known != RigBone::kNone) return known;
        // A chain without repeats among 5 groups gets no deeper than 4, so a depth above the group
        // count can only mean a loop of parents.
        if (depth > _drawing.Groups().size()) {
            throw ContentError(fmt::format("rigs/{}: bones: \"{}\" follows itself", _rig.name, group.name));
        }
        // Adding the parent first gives it the lower index that RigPose::Place depends on. With no
        // parent (-1), max picks the root, so the bone takes the root's pivot.
        const int parent = ParentOf(group, depth);
        return AddBone(group.name, parent, _rig.bones[std::max(parent, kRootBone)].pivot, !group.hidden);
    }

    int ParentOf(const SvgDrawing::Group& group, std::size_t depth) {
        const std::vector<SvgDrawing::Group>& groups = _drawing.Groups();
        // Nesting in the drawing beats a parent written in the rig.
        if (group.parent != SvgDrawing::kNoGroup) return BoneOf(groups[group.parent], depth + 1);
        // A parent that the drawing lacks hands over to its own: with no head, the eyes follow the body.
        std::string wanted = Written(group.name).parent;
        // The step limit ends a ring of parents that the drawing lacks; the group then gets the
        // default below.
        for (std::size_t step = 0; !wanted.empty() && step <= _source.bones.size(); ++step) {
            if (wanted == "root") return kRootBone;
            const auto parent = std::ranges::find(groups, wanted, &SvgDrawing::Group::name);
            if (parent != groups.end()) return BoneOf(*parent, depth + 1);
            wanted = Written(wanted).parent;
        }
        return group.name == "shadow" ? RigBone::kNone : kSpinBone;
    }

    void AddClip(const RigSource::Clip& written) {
        RigClip& clip = _rig.clips.emplace_back(RigClip{written.name, written.time});
        for (const auto& [name, times] : written.events) {
            // Fractions become seconds: 0.5 in a clip of 2 seconds is 1.
            for (const float time : times) clip.events.push_back({name, time * clip.duration});
        }
        std::ranges::stable_sort(clip.events, {}, &RigEvent::time);
        for (const RigSource::Track& track : written.tracks) AddTrack(track, clip);
    }

    void AddTrack(const RigSource::Track& track, RigClip& clip) const {
        // A track of the rig's own must find its bone or the load fails, while an inherited one is
        // dropped when the bone is missing. Inherited turning and scaling also need a written
        // pivot, except on root and spin, because the usual pivot is merely the parent's.
        const int bone = track.inherited ? _rig.FindBone(track.bone) : RequireBone(track.bone, "clips." + clip.name);
        // Depends on the order of Channel, where Rotation, Scale, ScaleX and ScaleY stand
        // together.
        const bool needsPivot = track.channel >= Channel::Rotation && track.channel <= Channel::ScaleY;
        const bool hasPivot = bone <= kSpinBone || Written(track.bone).pivot;
        if (bone == RigBone::kNone || (track.inherited && needsPivot && !hasPivot)) return;

        Curve curve = track.curve;
        // In a drawing 300 units high, a body plan's offset of 10 becomes 15.
        if (track.channel <= Channel::Y && track.ofBodyPlan) curve.Scale(_drawing.Height() / kBodyPlanHeight);
        // A mirrored figure swaps sideways offsets and the direction of turns, but keeps heights
        // and scales.
        if (_source.facesLeft && (track.channel == Channel::X || track.channel == Channel::Rotation)) curve.Scale(-1);
        if (track.channel == Channel::Show) curve.MakeStepped();
        clip.tracks.push_back({bone, track.channel, std::move(curve)});
    }

    void AddSkin(const RigSource::Skin& written) {
        RigSkin& skin = _rig.skins.emplace_back(RigSkin{written.name});
        // Starts from the drawing's own visibility, so a skin lists just its differences: "hat"
        // shows that group, "-hat" hides it, and the later entry wins.
        for (const RigBone& bone : _rig.bones) skin.shown.push_back(bone.shown);
        for (const std::string& group : written.groups) {
            const bool hides = group.starts_with('-');
            skin.shown[RequireBone(group.substr(hides ? 1 : 0), "skins." + skin.name)] = !hides;
        }
    }

    const RigSource& _source;
    const SvgDrawing& _drawing;
    RigData& _rig;
};

RigData Build(std::string_view name) {
    const RigSource source = RigSource::Read(name);
    if (!Picture::Exists(source.drawing)) throw ContentError(fmt::format("rigs/{}: drawing: there is none", name));
    RigData rig{.name = std::string(name), .picture = source.drawing};
    const SvgDrawing* drawing = rig.picture.Drawing();
    // Preload dereferences Drawing() without a check and relies on this refusal.
    if (drawing == nullptr) throw ContentError(fmt::format("rigs/{}: drawing: it cannot be read", name));
    RigBuilder(source, *drawing, rig).Build();
    return rig;
}

template <class Named>
const Named* FindNamed(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

bool RigData::Exists(std::string_view name) {
    return FindContent("rigs", name).has_value();
}

const RigData& RigData::Load(std::string_view name) {
    auto& loaded = base::Global<std::map<std::string, RigData, std::less<>>>();
    // Build finishes before the emplace, so a rig that throws leaves no entry and the next call
    // tries again. Map nodes do not move, which keeps earlier references good as others are added.
    const auto found = loaded.find(name);
    return (found != loaded.end() ? found : loaded.emplace(name, Build(name)).first)->second;
}

const RigData* RigData::Find(std::string_view name) {
    const RigData* rig = nullptr;
    base::Guarded("RigData", [&] { rig = &Load(name); });
    return rig;
}

std::vector<std::string> RigData::List() {
    std::vector<std::string> names = ListContent("rigs");
    // Body plans are told apart by their folder, not by what they contain.
    std::erase_if(names, [](auto& name) { return FindContent("rigs", name)->parent_path().filename() == "plans"; });
    return names;
}

const RigClip* RigData::FindClip(std::string_view clip) const {
    return FindNamed(clips, clip);
}

const RigClip* RigData::FindClipInAnyCase(std::string_view clip) const {
    const auto found =
        std::ranges::find_if(clips, [clip](const RigClip& each) { return base::EqualsIgnoreCase(each.name, clip); });
    return found == clips.end() ? nullptr : &*found;
}

const RigSkin* RigData::FindSkin(std::string_view skin) const {
    return FindNamed(skins, skin);
}

int RigData::FindBone(std::string_view bone) const {
    const RigBone* found = FindNamed(bones, bone);
    return found ? static_cast<int>(found - bones.data()) : RigBone::kNone;
}

void RigData::Preload(float nodeScale) const {
    // The length of the camera's x axis carries its zoom, so the scale below follows the size at
    // which the figure appears on screen.
    const float pixelsPerWorldUnit = glm::length(Camera::MainView().xAxis) * Screen::PixelsPerUnit();
    const float scale = pixelsPerWorldUnit * nodeScale * worldScale / kArtUnitsPerWorldUnit;
    for (const Layer& layer : layers) layer.rasters.Preload(*picture.Drawing(), scale);
}

}  // namespace engine
