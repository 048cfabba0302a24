/*
 * Reads scene and template files into trees of Blueprint nodes and keeps each finished tree in a
 * cache. Cached guards against cycles and hands the JSON to Apply or AddChildren, which call each
 * other down the tree; a node's "use" leads back into Cached through TemplateBlueprint.
 * UnreadFilesOf lists the files a scene still needs, templates first, and leaves their parsed JSON
 * for Cached to take, so that ReadBlueprintFile can work through them one by one. The caches and
 * the list of files being read are shared global state.
 */
#include "engine/scene/blueprint.h"

#include <fmt/format.h>

#include <map>

#include "base/global.h"
#include "base/strings.h"
#include "engine/assets/content.h"
#include "engine/scene/layers.h"
#include "engine/scene/register.h"

namespace engine {
namespace {

using base::Json;
using base::JsonError;
using base::JsonObject;

struct Blueprints {
    std::map<std::string, Blueprint, std::less<>> templates;
    std::map<std::string, Blueprint, std::less<>> scenes;
    // A stack of sources, outermost first: it reveals cycles and supplies the chain for their
    // message.
    std::vector<std::string> beingRead;
    std::map<std::string, Json, std::less<>> parsed;  // by source: listed by UnreadFilesOf, not yet read
};

// The lower-case members of a node in a file.
struct NodeMembers {
    // Optional, so that an absent member leaves what a template or an earlier layer set.
    std::optional<std::string> name, use, tag, layer;
    std::optional<bool> active;
    std::optional<Vec2> pos, size, scale, pivot;
    std::optional<float> rotation;
    int repeat = 1;
    // Raw JSON, because an anchor may be a name or numbers, and a margin needs the final anchors
    // and pivot first.
    Json anchor, margin;
    FIELDS(name, use, tag, layer, active, pos, size, scale, pivot, rotation, repeat, anchor, margin);
};

// The members that hold other nodes, which are read where they stand: copying them would copy a node's whole subtree
// once for each level above it.
constexpr std::string_view kChildren = "children";
constexpr std::string_view kOverrides = "in";

// The numbers are min x, min y, max x, max y, with y up. An axis whose min and max differ
// stretches with the parent.
constexpr std::pair<std::string_view, std::array<float, 4>> kNamedAnchors[] = {
    {"center", {.5, .5, .5, .5}}, {"left", {0, .5, 0, .5}},      {"right", {1, .5, 1, .5}},
    {"top", {.5, 1, .5, 1}},      {"bottom", {.5, 0, .5, 0}},    {"top-left", {0, 1, 0, 1}},
    {"top-right", {1, 1, 1, 1}},  {"bottom-left", {0, 0, 0, 0}}, {"bottom-right", {1, 0, 1, 0}},
    {"fill", {0, 0, 1, 1}},       {"fill-x", {0, .5, 1, .5}},    {"fill-y", {.5, 0, .5, 1}},
    {"fill-top", {0, 1, 1, 1}},   {"fill-bottom", {0, 0, 1, 0}}, {"fill-left", {0, 0, 0, 1}},
    {"fill-right", {1, 0, 1, 1}},
};

template <class T>
T Strictly(const Json& json) {
    return base::FromJson<T>(json, base::JsonMode::Strict);
}

// Runs `read`, adding `member` to the path of the error that it throws.
template <class F>
void Within(std::string_view member, F read) {
    try {
        read();
    } catch (JsonError& error) {
        error.PrependPath(member);
        throw;
    }
}

// One number, a pair or all four.
std::array<float, 4> ReadFour(const Json& json) {
    if (json.is_array() && json.get_array().size() == 4) return Strictly<std::array<float, 4>>(json);
    const Vec2 pair = Strictly<Vec2>(json);
    // A pair repeats: [10, 20] as a margin means 10 left and right, 20 top and bottom.
    return {pair.x, pair.y, pair.x, pair.y};
}

std::array<float, 4> NamedAnchor(std::string_view name) {
    for (const auto& [known, anchors] : kNamedAnchors) {
        if (known == name) return anchors;
    }
    throw JsonError(fmt::format("\"{}\" is not an anchor", name));
}

void ApplyAnchor(Blueprint& node, const Json& json) {
    const auto [minX, minY, maxX, maxY] = json.is_string() ? NamedAnchor(json.get_string()) : ReadFour(json);
    node.anchorMin = {minX, minY};
    node.anchorMax = {maxX, maxY};
    // A named anchor also moves the pivot to its midpoint, such as (0, 1) for "top-left"; anchors
    // given as numbers leave the pivot alone.
    if (json.is_string()) node.pivot = (node.anchorMin + node.anchorMax) * 0.5f;
    for (const int axis : {0, 1}) {
        // On a stretched axis, size and position that came from a template no longer fit the new
        // anchors, so they start again from 0.
        if (node.anchorMin[axis] != node.anchorMax[axis]) node.size[axis] = node.position[axis] = 0;
    }
}

void ApplyMargin(Blueprint& node, const Json& json) {
    const auto [left, top, right, bottom] = ReadFour(json);
    const Vec2 low(left, bottom);
    const Vec2 high(right, top);
    for (const int axis : {0, 1}) {
        // Margins have no meaning on an axis that does not stretch, so they are ignored there.
        if (node.anchorMin[axis] == node.anchorMax[axis]) continue;
        // Size is relative to the stretched span here: margins of 10 left and 30 right give a
        // width of -40, and with a pivot of 0.5 a position of 10 * 0.5 - 30 * 0.5 = -10.
        node.size[axis] = -low[axis] - high[axis];
        node.position[axis] = low[axis] * (1 - node.pivot[axis]) - high[axis] * node.pivot[axis];
    }
}

void ApplyPlacement(Blueprint& node, const NodeMembers& members) {
    // The order matters. The anchor resets pivot, position and size, so the explicit values must
    // follow it; the margin comes last because it needs the final anchors and pivot, and on
    // stretched axes it overrides pos and size.
    if (!members.anchor.is_null()) Within("anchor", [&] { ApplyAnchor(node, members.anchor); });
    node.pivot = members.pivot.value_or(node.pivot);
    node.position = members.pos.value_or(node.position);
    node.size = members.size.value_or(node.size);
    node.scale = members.scale.value_or(node.scale);
    node.rotation = members.rotation.value_or(node.rotation);
    if (!members.margin.is_null()) Within("margin", [&] { ApplyMargin(node, members.margin); });
}

void Merge(Json& into, const Json& from) {
    // Only two objects merge member by member; everything else, arrays and null included, replaces
    // the old value whole. Laying {"a": {"y": 3}} over {"a": {"x": 1, "y": 2}} gives x 1 and y 3.
    if (!into.is_object() || !from.is_object()) {
        into = from;
        return;
    }
    for (const auto& member : from.get_object()) Merge(into.get_object()[member.key()], member.value());
}

void ApplyComponent(Blueprint& node, std::string_view key, const Json& json) {
    // The part after "#" only tells components of one type apart: "Sprite" and "Sprite#2" share a
    // type but are separate parts, since parts are matched by the full key.
    const ComponentType* type = FindComponentType(key.substr(0, key.find('#')));
    if (!type) throw JsonError("no such component");
    // Null takes away a component that a template brought in, and does nothing when there is none.
    if (json.is_null()) {
        std::erase_if(node.components, [&](const Blueprint::Part& part) { return part.key == key; });
        return;
    }
    auto part = std::ranges::find(node.components, key, &Blueprint::Part::key);
    if (part == node.components.end()) part = node.components.insert(part, {std::string(key), type});
    JsonObject fields = base::detail::ExpectObject(json);
    // The switch belongs to the part and not to the component's fields, so it is read and then
    // erased before the merge.
    if (const Json* enabled = fields.if_contains("enabled")) part->enabled = Strictly<bool>(*enabled);
    fields.erase("enabled");
    // Copies of a blueprint share their fields through this pointer. Merging into a fresh copy and
    // swapping the pointer leaves the template, and other nodes made from it, unchanged.
    auto merged = std::make_shared<Json>(*part->fields);
    Merge(*merged, fields);
    part->fields = std::move(merged);
}

// The nearest descendant whose path ends with `path`.
Blueprint& FindInside(Blueprint& root, std::string_view path) {
    // The leading slash makes whole names match: "Title" finds "/Window/Title" but not
    // "/Window/SubTitle". The root has an empty path, so it cannot match itself.
    const std::string ending = "/" + std::string(path);
    std::vector<std::pair<Blueprint*, std::string>> queue{{&root, ""}};
    for (size_t i = 0; i < queue.size(); ++i) {
        // Copied out of the queue, because adding the children may reallocate it. Going through
        // the queue in order visits level by level, which makes the first match the nearest.
        const auto [node, nodePath] = queue[i];
        if (nodePath.ends_with(ending)) return *node;
        for (Blueprint& child : node->children) queue.emplace_back(&child, nodePath + "/" + child.name);
    }
    throw JsonError("no such node");
}

bool IsComponentKey(std::string_view key) {
    return !key.empty() && key[0] >= 'A' && key[0] <= 'Z';
}

NodeMembers ReadMembers(const Json& json) {
    JsonObject members;
    for (const auto& member : base::detail::ExpectObject(json)) {
        // Components, children and overrides have their own readers, so they are kept from the
        // strict read below.
        if (!IsComponentKey(member.key()) && member.key() != kChildren && member.key() != kOverrides)
            members.insert(member);
    }
    return Strictly<NodeMembers>(members);
}

const base::JsonArray& ArrayMember(const Json& json, std::string_view key) {
    // Gives absent members something to refer to. Otherwise the result points into the JSON, which
    // must outlive it and must already be known to be an object.
    static const base::JsonArray none;
    const Json* member = json.get_object().if_contains(key);
    if (!member) return none;
    const base::JsonArray* array = nullptr;
    Within(key, [&] { array = &base::detail::ExpectArray(*member); });
    return *array;
}

const JsonObject& Overrides(const Json& json) {
    static const JsonObject none;
    const Json* member = json.get_object().if_contains(kOverrides);
    return member ? base::detail::ExpectObject(*member) : none;
}

void AddChildren(Blueprint& parent, const base::JsonArray& children, const std::string& source);

// Lays what the file says over `node`, and gives the number of copies that it asks for.
int Apply(Blueprint& node, const Json& json, const std::string& source) {
    // Also checks that the JSON is an object, which the get_object calls further down rely on.
    const NodeMembers members = ReadMembers(json);
    if (members.use) {
        if (!FindContent("templates", *members.use))
            throw JsonError(fmt::format("use: no template \"{}\"", *members.use));
        // The template replaces the whole node, so a name it already has is put back: the file's
        // own name at the top, or the existing name in an override. A new child has none yet and
        // takes the template's.
        const std::string name = node.name;
        node = TemplateBlueprint(*members.use);
        if (!name.empty()) node.name = name;
    }
    // Set after the copy, which brought the template's source along. Children from the template
    // keep theirs.
    node.source = source;
    node.name = members.name.value_or(node.name);
    node.tag = members.tag.value_or(node.tag);
    node.active = members.active.value_or(node.active);
    if (members.layer) node.layer = LayerNamed(*members.layer);
    ApplyPlacement(node, members);
    for (const auto& member : json.get_object()) {
        if (IsComponentKey(member.key()))
            Within(member.key(), [&] { ApplyComponent(node, member.key(), member.value()); });
    }
    // Children go in before the overrides, so that an override can reach nodes from the template
    // and from this file alike.
    AddChildren(node, ArrayMember(json, kChildren), source);
    for (const auto& change : Overrides(json)) {
        // The count of copies is dropped here; repeat takes effect only in AddChildren.
        Within(change.key(), [&] { Apply(FindInside(node, change.key()), change.value(), source); });
    }
    return members.repeat;
}

void AddChildren(Blueprint& parent, const base::JsonArray& children, const std::string& source) {
    for (const Json& json : children) {
        Blueprint child;
        int copies = 0;
        try {
            copies = Apply(child, json, source);
        } catch (JsonError& error) {
            // Names the failing node in the error path by its written name, if that is a string.
            const Json* name = json.is_object() ? json.get_object().if_contains("name") : nullptr;
            error.PrependPath(name && name->is_string() ? std::string_view(name->get_string()) : "children");
            throw;
        }
        if (child.name.empty()) child.name = child.components.empty() ? "Node" : child.components.front().key;
        // With repeat 3, "Slot#" becomes Slot1, Slot2 and Slot3, and a single "Slot#" becomes
        // Slot1. The last copy takes the child by move, and a count of 0 or less adds nothing.
        for (int number = 1; number <= copies; ++number) {
            Blueprint& copy =
                number < copies ? parent.children.emplace_back(child) : parent.children.emplace_back(std::move(child));
            copy.name = base::ReplaceAll(copy.name, "#", std::to_string(number));
        }
    }
}

template <class Read>
const Blueprint& Cached(std::map<std::string, Blueprint, std::less<>>& cache, std::string_view folder,
                        std::string_view name, Read read) {
    if (const auto known = cache.find(name); known != cache.end()) return known->second;
    Blueprint blueprint{.name = std::string(name), .source = fmt::format("{}/{}", folder, name)};
    auto& beingRead = base::Global<Blueprints>().beingRead;
    // A file that is still on the stack is being read further up, so using it again would never
    // end. For example, A using B using A is reported as A > B > A.
    if (std::ranges::find(beingRead, blueprint.source) != beingRead.end()) {
        throw JsonError(fmt::format("use: a cycle: {} > {}", base::Join(beingRead, " > "), blueprint.source));
    }
    // A copy and not a reference, since nested reads push onto the same vector and may move its
    // strings.
    const std::string source = beingRead.emplace_back(blueprint.source);
    try {
        auto& parsed = base::Global<Blueprints>().parsed;
        const auto listed = parsed.find(source);
        // Takes the JSON that ListUnread already parsed, if there is some, and reads the file
        // otherwise. The entry is used up, so a second attempt after a failure reads the content
        // again.
        const Json json = listed == parsed.end() ? ReadContentJson(folder, name) : std::move(listed->second);
        if (listed != parsed.end()) parsed.erase(listed);
        read(blueprint, json, source);
    } catch (const JsonError& error) {
        beingRead.pop_back();
        throw ContentError(fmt::format("{}: {}", source, error.what()));
    } catch (...) {
        // Each way out pops the stack; a source left behind would make the next read of this file
        // look like a cycle.
        beingRead.pop_back();
        throw;
    }
    beingRead.pop_back();
    // Stored only after a full read, so a failed file is not cached. Map nodes stay put, which
    // keeps references handed out earlier valid.
    return cache[std::string(name)] = std::move(blueprint);
}

// Every template that a file's nodes use, in their overrides too.
void AddUses(const Json& json, std::vector<std::string>& uses) {
    if (json.is_array()) {
        for (const Json& item : json.get_array()) AddUses(item, uses);
    } else if (json.is_object()) {
        for (const auto& member : json.get_object()) {
            if (member.key() == "use" && member.value().is_string()) {
                uses.emplace_back(member.value().get_string());
            } else if (!IsComponentKey(member.key())) {
                // Component fields are not searched, so a field called "use" inside one does not
                // count as a template.
                AddUses(member.value(), uses);
            }
        }
    }
}

// Lists `file` after the unread templates that it uses, once each; a cycle is left for the reading to report.
void ListUnread(const BlueprintFile& file, std::vector<BlueprintFile>& order, std::vector<std::string>& seen) {
    const std::string_view folder = file.isScene ? "scenes" : "templates";
    const std::string source = fmt::format("{}/{}", folder, file.name);
    if (std::ranges::find(seen, source) != seen.end()) return;
    // Marked before the descent, which is what stops a cycle from recursing for ever.
    seen.push_back(source);
    Blueprints& blueprints = base::Global<Blueprints>();
    if ((file.isScene ? blueprints.scenes : blueprints.templates).contains(file.name)) return;
    Json json;
    try {
        json = ReadContentJson(folder, file.name);
    } catch (const ContentError&) {
        return;
    }
    std::vector<std::string> uses;
    AddUses(json, uses);
    // Kept for Cached, so that the file is not parsed a second time.
    blueprints.parsed.insert_or_assign(source, std::move(json));
    for (const std::string& use : uses) {
        if (FindContent("templates", use)) ListUnread({use}, order, seen);
    }
    // Added after its templates: a scene using A, which uses B, gives B, A, scene.
    order.push_back(file);
}

}  // namespace

const std::shared_ptr<const Json>& Blueprint::NoFields() {
    // One shared empty object stands for no fields; ApplyComponent copies before it merges, so it
    // stays empty.
    static const auto none = std::make_shared<const Json>(JsonObject());
    return none;
}

std::vector<BlueprintFile> UnreadFilesOf(std::string_view scene) {
    std::vector<BlueprintFile> order;
    std::vector<std::string> seen;
    ListUnread({std::string(scene), true}, order, seen);
    return order;
}

void ReadBlueprintFile(const BlueprintFile& file) {
    try {
        // Called only to fill the cache. A failure is swallowed here, but since failed files are
        // not cached, a later direct request reads the file again and throws to its caller.
        file.isScene ? SceneBlueprint(file.name) : TemplateBlueprint(file.name);
    } catch (const std::exception&) {
    }
}

const Blueprint& TemplateBlueprint(std::string_view name) {
    // Apply's count of copies is ignored here, so repeat at the top of a template has no effect.
    return Cached(base::Global<Blueprints>().templates, "templates", name, Apply);
}

const Blueprint& SceneBlueprint(std::string_view name) {
    return Cached(base::Global<Blueprints>().scenes, "scenes", name,
                  [](Blueprint& scene, const Json& json, const std::string& source) {
                      const JsonObject& file = base::detail::ExpectObject(json);
                      for (const auto& member : file) {
                          // A scene file holds just its nodes, so a misspelt field is reported
                          // instead of being passed over.
                          if (member.key() != "nodes")
                              throw JsonError(fmt::format("unknown field \"{}\"", std::string_view(member.key())));
                      }
                      AddChildren(scene, ArrayMember(json, "nodes"), source);
                  });
}

}  // namespace engine
