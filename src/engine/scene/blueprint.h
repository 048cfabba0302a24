// A template or scene with its `use`s and overrides worked out, ready to be built. Inside the engine only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/json.h"
#include "engine/types.h"

namespace engine {

struct ComponentType;

struct Blueprint {
    struct Part {
        std::string key;  // the type's name, perhaps with "#2"
        const ComponentType* type = nullptr;
        bool enabled = true;
        // Shared by the copies that a template's uses make, and copied only where a use overrides them.
        std::shared_ptr<const base::Json> fields = NoFields();
    };

    std::string name;
    std::string source;  // the file that last touched it, for errors
    std::string tag;
    int layer = 0;
    bool active = true;
    Vec2 position{};
    Vec2 size{};
    Vec2 scale{1, 1};
    float rotation = 0;
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    std::vector<Part> components;
    std::vector<Blueprint> children;

    static const std::shared_ptr<const base::Json>& NoFields();
};

// Read once a run. Both throw ContentError. A scene's top-level nodes are its blueprint's children.
const Blueprint& TemplateBlueprint(std::string_view name);
const Blueprint& SceneBlueprint(std::string_view name);

// A scene's blueprint read a file at a time, so that its loading can spread the work over frames: the templates that
// are not read yet, each after those that it uses, then the scene. Listing them reads and parses their files; reading
// one in this order costs little more than its own file. Neither throws: SceneBlueprint reports what fails.
struct BlueprintFile {
    std::string name;
    bool isScene = false;
};
std::vector<BlueprintFile> UnreadFilesOf(std::string_view scene);
void ReadBlueprintFile(const BlueprintFile& file);

// A tree with every field read, placed at the top of the active scene but not yet woken.
Node* BuildDormant(const Blueprint& blueprint);

}  // namespace engine
