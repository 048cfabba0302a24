#include "engine/scene/scene_warmup.h"

#include <algorithm>
#include <set>

#include "engine/assets/picture.h"
#include "engine/rig/rig_data.h"
#include "engine/scene/templates.h"

namespace engine {
namespace {

using Names = std::set<std::string, std::less<>>;

void CollectTexts(const base::Json& json, Names& names) {
    if (const auto* text = json.if_string()) {
        names.emplace(std::string_view(*text));
    } else if (const auto* array = json.if_array()) {
        for (const base::Json& element : *array) CollectTexts(element, names);
    } else if (const auto* object = json.if_object()) {
        for (const auto& member : *object) CollectTexts(member.value(), names);
    }
}

// Every text in the fields of the nodes that are active from the start: the rigs and pictures among them are drawn
// in the scene's first frame.
void CollectShown(const Blueprint& node, Names& names) {
    if (!node.active) return;
    for (const Blueprint::Part& part : node.components) CollectTexts(*part.fields, names);
    for (const Blueprint& child : node.children) CollectShown(child, names);
}

}  // namespace

SceneWarmup::SceneWarmup(std::string scene, int frames)
    : _scene(std::move(scene)), _readingFrames(std::max(frames - 3, 1)) {}

// Each file or asset whole: one that is begun is finished, past the budget if need be.
void SceneWarmup::Step(int frame) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point until = Clock::now() + kBudgetPerFrame;
    const auto inTime = [until] { return Clock::now() < until; };
    if (frame == 1) _files = UnreadFilesOf(_scene);
    if (frame > _readingFrames) return;
    while (_filesRead < _files.size() && inTime()) ReadBlueprintFile(_files[_filesRead++]);
    if (_filesRead < _files.size() || !inTime()) return;
    if (!std::exchange(_assetsListed, true)) ListAssets();
    while (_assetsRead < _assets.size() && inTime()) {
        _assets[_assetsRead++]();
        ListAssetsAmong(std::exchange(_namedByTemplates, {}));
    }
}

void SceneWarmup::ListAssets() {
    Names names;
    try {
        for (const Blueprint& root : SceneBlueprint(_scene).children) CollectShown(root, names);
    } catch (const std::exception&) {
        return;  // the activation reports it
    }
    ListAssetsAmong(names);
}

void SceneWarmup::ListAssetsAmong(const std::set<std::string, std::less<>>& names) {
    for (const std::string& name : names) {
        if (!_listed.insert(name).second) continue;
        if (RigData::Exists(name)) {
            _assets.emplace_back([name] {
                try {
                    RigData::Load(name);
                } catch (const std::exception&) {
                }
            });
        } else if (Picture::Exists(name)) {
            // On a display, naming it sets a worker reading it, so that taking it later seldom waits.
            _assets.emplace_back([picture = Picture(name)] { picture.Drawing(); });
        } else if (HasTemplate(name)) {
            // A template named in a field is most often instantiated as the scene wakes, and what it shows with it.
            _assets.emplace_back([this, name] {
                ReadBlueprintFile({name});
                try {
                    CollectShown(TemplateBlueprint(name), _namedByTemplates);
                } catch (const std::exception&) {
                }
            });
        }
    }
}

}  // namespace engine
