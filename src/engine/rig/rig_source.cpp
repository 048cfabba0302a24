/*
 * Reads a rig's JSON and lays it over the plan it names, which may itself have a plan.
 * ReadWithPlans calls itself for the plan first, marks everything that came from there as
 * inherited, then applies the file's own bones, skins and clips on top. The marks let RigBuilder
 * forgive an inherited bone or track that does not suit the drawing. JSON errors gather their path
 * on the way up and leave as ContentError with the name of the rig that holds them.
 */
#include "engine/rig/rig_source.h"

#include <algorithm>

#include "engine/assets/content.h"

namespace engine {
namespace {

using base::Json;
using base::JsonError;
using Clip = RigSource::Clip;

// Also what ends a cycle of plans: a rig may have eight plans above it, and the ninth throws.
constexpr int kLongestLineOfPlans = 8;

constexpr std::pair<std::string_view, Channel> kChannels[] = {
    {"x", Channel::X},       {"y", Channel::Y},       {"rot", Channel::Rotation}, {"scale", Channel::Scale},
    {"sx", Channel::ScaleX}, {"sy", Channel::ScaleY}, {"alpha", Channel::Alpha},  {"show", Channel::Show}};

NAMED_ENUM(Facing, right, left);

// The optional members tell an absent field from a written one, so an absent one keeps the plan's
// value. Bones, clips and skins stay raw JSON because reading them needs what the plans left
// behind.
struct RigFile {
    std::string plan;
    std::string drawing;
    std::optional<Facing> facing;
    std::optional<Vec2> origin;
    std::optional<float> scale;
    Json bones = base::JsonObject();
    Json clips = base::JsonObject();
    Json skins = base::JsonObject();
    std::vector<std::string> order;
    FIELDS(plan, drawing, facing, origin, scale, bones, clips, skins, order);
};

template <class T>
T Strictly(const Json& json) {
    return base::FromJson<T>(json, base::JsonMode::Strict);
}

// Calls read(name, value) for each member, and puts the member's name into what it throws.
template <class Read>
void ForEachMember(const Json& object, std::string_view objectName, Read read) {
    for (const auto& member : base::detail::ExpectObject(object)) {
        try {
            read(std::string(member.key()), member.value());
        } catch (JsonError& error) {
            // The inner name goes in before the outer one, as each call prepends. Nested calls
            // pass an empty object name because the outer call adds its own part.
            error.PrependPath(member.key());
            if (!objectName.empty()) error.PrependPath(objectName);
            throw;
        }
    }
}

void ReadBone(const Json& json, RigSource::Bone& bone) {
    // Each form changes only what it states: a string sets the parent and keeps an inherited
    // pivot, and [x, y] sets the pivot and keeps an inherited parent.
    bone.inherited = false;
    if (json.is_string()) {
        bone.parent = json.get_string();
        return;
    }
    const base::JsonArray& list = base::detail::ExpectArray(json);
    if (list.size() != 2 && list.size() != 3) throw JsonError("expected [x, y] or [x, y, parent]");
    bone.pivot = Vec2(Strictly<float>(list[0]), Strictly<float>(list[1]));
    if (list.size() == 3) bone.parent = Strictly<std::string>(list[2]);
}

void ReadTrack(const std::string& name, const Json& keys, bool ofBodyPlan, Clip& clip) {
    // The last dot splits the name, so "arm.left.rot" is the bone "arm.left" and its rotation.
    // Without a dot, npos + 1 wraps to 0 and the whole name is looked up, which the check below
    // then rejects.
    const std::size_t dot = name.rfind('.');
    const auto* channel = std::ranges::find(kChannels, name.substr(dot + 1), [](auto& each) { return each.first; });
    if (dot == std::string::npos || channel == std::end(kChannels)) throw JsonError("expected BONE.CHANNEL");
    RigSource::Track track{name.substr(0, dot), channel->second, Strictly<Curve>(keys), false, ofBodyPlan};
    // A new track replaces the old curve of that bone and channel as a whole; keys are not merged.
    std::erase_if(clip.tracks, [&](auto& old) { return old.bone == track.bone && old.channel == track.channel; });
    clip.tracks.push_back(std::move(track));
}

void ReadEvents(const Json& json, Clip& clip) {
    // Written events replace all those copied from another clip.
    clip.events.clear();
    ForEachMember(json, "", [&](const std::string& event, const Json& times) {
        clip.events[event] =
            times.is_array() ? Strictly<std::vector<float>>(times) : std::vector{Strictly<float>(times)};
        for (const float time : clip.events[event]) {
            if (time < 0 || time > 1) throw JsonError("an event's time is a fraction of the clip");
        }
    });
}

Clip ReadClip(const Json& json, const RigSource& rig) {
    const auto copyOf = [&rig](const Json& name) {
        // Searches the clips of the plans and those read so far from this file. A copied track
        // keeps its inherited and ofBodyPlan marks.
        const auto found = std::ranges::find(rig.clips, Strictly<std::string>(name), &Clip::name);
        if (found == rig.clips.end()) throw JsonError(fmt::format("no clip {} comes before it", base::JsonText(name)));
        return *found;
    };
    if (json.is_string()) return copyOf(json);
    // Fetched before the loop so that the copy is the base for the other fields, wherever "from"
    // stands among them.
    const Json* from = base::detail::ExpectObject(json).if_contains("from");
    Clip clip = from ? copyOf(*from) : Clip();
    ForEachMember(json, "", [&](const std::string& field, const Json& value) {
        if (field == "time") {
            clip.time = Strictly<float>(value);
            if (clip.time <= 0) throw JsonError("expected a time above 0");
        } else if (field == "events") {
            ReadEvents(value, clip);
        } else if (field != "from") {
            ReadTrack(field, value, rig.drawing.empty(), clip);
        }
    });
    return clip;
}

// In the place of the one of that name, or else last.
template <class Named>
void Put(std::vector<Named>& list, Named item) {
    // Replacing in place keeps the position that the plan gave the item.
    const auto old = std::ranges::find(list, item.name, &Named::name);
    (old == list.end() ? list.emplace_back() : *old) = std::move(item);
}

void ReadClips(const RigFile& file, RigSource& rig) {
    std::vector<std::string> dropped;
    ForEachMember(file.clips, "clips", [&](const std::string& name, const Json& json) {
        if (json.is_null()) return dropped.push_back(name);
        Clip clip = ReadClip(json, rig);
        clip.name = name;
        Put(rig.clips, std::move(clip));
    });
    // Dropped only after all clips are read, so a clip set to null can still be copied by others
    // in this file.
    std::erase_if(rig.clips, [&](const Clip& clip) { return std::ranges::count(dropped, clip.name) > 0; });
    // Names missing from the order all compare as its end and stay last in their old sequence: the
    // order walk, idle turns idle, jump, walk into walk, idle, jump.
    std::ranges::stable_sort(rig.clips, {}, [&](const Clip& clip) { return std::ranges::find(file.order, clip.name); });
}

void MarkInherited(RigSource& rig) {
    for (auto& [name, bone] : rig.bones) bone.inherited = true;
    for (Clip& clip : rig.clips) {
        for (RigSource::Track& track : clip.tracks) track.inherited = true;
    }
}

RigSource ReadWithPlans(std::string_view name, int depth) {
    if (depth > kLongestLineOfPlans) throw ContentError(fmt::format("rigs/{}: plan: it is its own plan", name));
    const auto file = LoadContent<RigFile>("rigs", name);
    RigSource rig = file.plan.empty() ? RigSource() : ReadWithPlans(file.plan, depth + 1);
    // Must run before the file's own entries go in, or they would be marked too. Skins carry no
    // mark, so the groups they name are required even when inherited.
    MarkInherited(rig);
    // A picture with the rig's own name serves when no drawing is written; failing that, the
    // plan's drawing stays. This has to be settled before ReadClips, which takes an empty drawing
    // to mean a body plan.
    if (!file.drawing.empty() || Picture::Exists(name)) rig.drawing = file.drawing.empty() ? name : file.drawing;
    if (file.facing) rig.facesLeft = file.facing == Facing::left;
    if (file.origin) rig.origin = file.origin;
    rig.scale = file.scale.value_or(rig.scale);
    try {
        ForEachMember(file.bones, "bones",
                      [&](const std::string& bone, const Json& json) { ReadBone(json, rig.bones[bone]); });
        ForEachMember(file.skins, "skins", [&](const std::string& skin, const Json& json) {
            Put(rig.skins, {skin, Strictly<std::vector<std::string>>(json)});
        });
        ReadClips(file, rig);
    } catch (const JsonError& error) {
        throw ContentError(fmt::format("rigs/{}: {}", name, error.what()));
    }
    return rig;
}

}  // namespace

RigSource RigSource::Read(std::string_view name) {
    return ReadWithPlans(name, 0);
}

}  // namespace engine
