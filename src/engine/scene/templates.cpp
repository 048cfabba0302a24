/*
 * Builds node trees, from blueprints or by copying live ones, in fixed stages: all nodes and
 * components are made dormant, then their fields are read, then the root is renamed, placed and
 * woken. A field can thus refer to any part of its tree, however late it comes. References go
 * through the links object handed to the codecs, by name for blueprints and by address for clones.
 * Scenes use the first two stages, and the checks destroy the result unwoken.
 */
#include "engine/scene/templates.h"

#include <fmt/format.h>

#include <set>
#include <unordered_map>

#include "engine/assets/content.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/register.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

using base::Json;
using base::Tracked;
using Accepts = bool (*)(Tracked&);

constexpr const char* kCloneSuffix = "(Clone)";

// Resolves the references of one component by name, from its node outwards.
class LinksByName final : public base::JsonLinks {
public:
    explicit LinksByName(Node& origin) : _origin(origin) {}

    // A node whose path fits but which lacks the right type is passed over and the search goes on,
    // so the nearest usable match wins.
    Tracked* Resolve(const Json& link, Accepts accepts) const override {
        const auto path = base::FromJson<std::string>(link, base::JsonMode::Strict);
        Tracked* found = nullptr;
        if (path == ".") found = TargetOn(&_origin, accepts);
        if (path == "..") found = TargetOn(_origin.Parent(), accepts);
        const auto matches = [&](Node& node) { return node.PathEndsWith(path) && (found = TargetOn(&node, accepts)); };
        // Fields are read before the root gets its final parent, so this climb ends at the
        // blueprint's own root and never finds nodes of the surrounding scene.
        for (Node* scope = &_origin; scope && !found; scope = scope->Parent()) {
            if (!matches(*scope)) scope->FindIf(matches);
        }
        if (!found) throw base::JsonError(fmt::format("no node \"{}\" that carries the right component", path));
        return found;
    }

private:
    // The node itself is preferred to its components, and of these the first that fits is taken. A
    // null node, as for ".." at the root, gives null.
    static Tracked* TargetOn(Node* node, Accepts accepts) {
        if (!node || accepts(*node)) return node;
        for (Component* component : node->Components()) {
            if (accepts(*component)) return component;
        }
        return nullptr;
    }

    Node& _origin;
};

// Points the references of a copy at the copies of what they referred to, or else at the same thing.
struct LinksToCopies final : base::JsonLinks {
    // The type needs no test: the address comes from a reference of the same field, and a copy has
    // its original's type.
    Tracked* Resolve(const Json& link, Accepts) const override {
        // The number was written from a Tracked pointer, as the keys of the map are, so the
        // addresses compare equal whatever class the object has.
        auto* original = reinterpret_cast<Tracked*>(link.to_number<std::uintptr_t>());
        const auto copy = copies.find(original);
        return copy == copies.end() ? original : copy->second;
    }

    // Holds nodes and components alike, and must be complete before any field is read: a missing
    // entry would leave a copy pointing into the original tree.
    std::unordered_map<const Tracked*, Tracked*> copies;
};

// Sets the active flag without waking anything; a null parent puts the node at the top level.
Node* NewDormantNode(const Blueprint& blueprint, Node* parent) {
    World& world = World::Current();
    Node* node = world.NewNode(blueprint.name);
    world.Place(*node, parent);
    World::SetActiveDormant(*node, blueprint.active);
    node->SetTag(blueprint.tag);
    node->SetLayer(blueprint.layer);
    node->SetAnchors(blueprint.anchorMin, blueprint.anchorMax);
    node->SetPivot(blueprint.pivot);
    node->SetAnchoredPosition(blueprint.position);
    node->SetSizeDelta(blueprint.size);
    node->SetScale(blueprint.scale);
    node->SetRotation(blueprint.rotation);
    return node;
}

// Components and children are added in the blueprint's order, which ReadFields relies on to pair
// them by index.
Node* BuildTree(const Blueprint& blueprint, Node* parent) {
    Node* node = NewDormantNode(blueprint, parent);
    for (const auto& part : blueprint.components) World::Current().AddDormant(*node, part.type->make(), part.enabled);
    for (const Blueprint& child : blueprint.children) BuildTree(child, node);
    return node;
}

// Needs the whole tree to be built, and nothing in it added, removed or reordered since, as parts
// and children are matched by position.
void ReadFields(const Blueprint& blueprint, Node& node) {
    const LinksByName links(node);
    for (size_t i = 0; i < blueprint.components.size(); ++i) {
        const Blueprint::Part& part = blueprint.components[i];
        try {
            part.type->fields(*node.Components()[i]).Read(*part.fields, {base::JsonMode::Strict, &links});
        } catch (const base::JsonError& error) {
            // Rethrown with the source, node path and component key, which the codec does not
            // know.
            throw ContentError(fmt::format("{}: {}: {}: {}", blueprint.source, node.Path(), part.key, error.what()));
        }
    }
    for (int i = 0; i < node.ChildCount(); ++i) ReadFields(blueprint.children[i], *node.Child(i));
}

// Copies the structure only and records every pair in the links. Clone has checked that each
// component is registered, so the lookup here cannot give null.
Node* CopyTree(const Node& original, Node* parent, LinksToCopies& links) {
    Node* node = NewDormantNode({.name = original.Name(),
                                 .tag = original.Tag(),
                                 .layer = original.Layer(),
                                 .active = original.IsActiveSelf(),
                                 .position = original.AnchoredPosition(),
                                 .size = original.SizeDelta(),
                                 .scale = original.Scale(),
                                 .rotation = original.Rotation(),
                                 .anchorMin = original.AnchorMin(),
                                 .anchorMax = original.AnchorMax(),
                                 .pivot = original.Pivot()},
                                parent);
    links.copies[&original] = node;
    for (Component* component : original.Components()) {
        Component* copy = FindComponentType(*component)->make();
        World::Current().AddDormant(*node, copy, component->IsEnabled());
        links.copies[component] = copy;
    }
    for (const Node* child : original.Children()) CopyTree(*child, node, links);
    return node;
}

Node* Wake(Node& root, Node* parent, const std::function<void(Node&)>& prepare) {
    // Only the root is renamed, and only after references by name are resolved, so these still
    // match its plain name. Cloning "Slot" gives "Slot(Clone)", and cloning that gives
    // "Slot(Clone)(Clone)".
    root.SetName(root.Name() + kCloneSuffix);
    if (parent) World::Current().Place(root, parent);
    // Runs with the fields read and the parent set but before SyncActive, so that changes made
    // here are in place when the components wake.
    if (prepare) prepare(root);
    World::Current().SyncActive(root);
    return &root;
}

// Gathers every text in some blueprints, following those that name templates.
struct MentionCollector {
    void Visit(const Blueprint& blueprint) {
        for (const auto& part : blueprint.components) Visit(*part.fields);
        for (const Blueprint& child : blueprint.children) Visit(child);
    }

    void Visit(const Json& json) {
        if (const auto* text = json.if_string()) {
            const auto [name, isNew] = names.emplace(std::string_view(*text));
            // The name goes in before its template is followed, so templates that mention each
            // other end the recursion: with A naming B and B naming A, each name is followed once.
            if (isNew && HasTemplate(*name)) Visit(TemplateBlueprint(*name));
        } else if (const auto* array = json.if_array()) {
            for (const Json& element : *array) Visit(element);
        } else if (const auto* object = json.if_object()) {
            for (const auto& member : *object) Visit(member.value());
        }
    }

    std::set<std::string> names;
};

std::vector<std::string> NamesMentionedBy(const Blueprint& blueprint) {
    MentionCollector collector;
    collector.Visit(blueprint);
    return {collector.names.begin(), collector.names.end()};
}

}  // namespace

// Gives a whole tree or none: if a field fails to read, the tree is destroyed and the error passed
// on. The caller must wake the result or destroy it.
Node* BuildDormant(const Blueprint& blueprint) {
    Node* root = BuildTree(blueprint, nullptr);
    try {
        ReadFields(blueprint, *root);
    } catch (...) {
        root->DestroyNow();
        throw;
    }
    return root;
}

bool HasTemplate(std::string_view name) {
    return FindContent("templates", name).has_value();
}

Node* Instantiate(std::string_view name, Node* parent) {
    return Instantiate(name, parent, nullptr);
}

Node* Instantiate(std::string_view name, Node* parent, const std::function<void(Node&)>& prepare) {
    return Wake(*BuildDormant(TemplateBlueprint(name)), parent, prepare);
}

Node* Clone(const Node& original, Node* parent) {
    // Inactive ones too, as CopyTree copies them. All are checked before the first node is made,
    // so a refusal leaves nothing behind.
    const std::vector<Component*> components = original.GetAllInChildren<Component>(true);
    for (const Component* component : components) {
        if (!FindComponentType(*component))
            throw std::logic_error("cannot clone unregistered " + component->TypeName());
    }
    LinksToCopies links;
    Node* root = CopyTree(original, nullptr, links);
    for (Component* component : components) {
        const ComponentType& type = *FindComponentType(*component);
        auto& copy = static_cast<Component&>(*links.copies.at(component));
        // Each original's fields are written to JSON and read straight into its copy. A panel's
        // reference to its own button becomes one to the copied button, while a reference to a
        // node outside the tree stays as it was.
        type.fields(copy).Read(type.fields(*component).Write(), {base::JsonMode::Strict, &links});
    }
    return Wake(*root, parent, nullptr);
}

std::vector<std::string> NamesMentionedByTemplate(std::string_view name) {
    return NamesMentionedBy(TemplateBlueprint(name));
}

std::vector<std::string> NamesMentionedByScene(std::string_view name) {
    return NamesMentionedBy(SceneBlueprint(name));
}

void CheckTemplate(std::string_view name) {
    // Building alone resolves every reference and reads every field strictly, so bad content
    // throws here without any component having woken.
    BuildDormant(TemplateBlueprint(name))->DestroyNow();
}

void CheckScene(std::string_view name) {
    BuildDormant(SceneBlueprint(name))->DestroyNow();
}

}  // namespace engine
