#include "engine/scene/scene_warmup.h"

#include <algorithm>
#include <iterator>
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

// The same of the nodes that wake later, when the scene or its screens show them: read once those shown at once are.
void CollectHidden(const Blueprint& node, Names& names, bool hidden = false) {
    hidden = hidden || !node.active;
    if (hidden) {
        for (const Blueprint::Part& part : node.components) CollectTexts(*part.fields, names);
    }
    for (const Blueprint& child : node.children) CollectHidden(child, names, hidden);
}

}  // namespace

SceneWarmup::SceneWarmup(std::string scene, int frames)
    : _scene(std::move(scene)), _readingFrames(std::max(frames - 3, 1)) {}

// The listing of the files, which reads them, counts in the first frame's budget.
void SceneWarmup::Step(int frame) {
    const Clock::time_point until = Clock::now() + kBudgetPerFrame;
    if (frame == 1) _files = UnreadFilesOf(_scene);
    if (frame <= _readingFrames) ReadUntil(until);
}

void SceneWarmup::ReadOn() {
    ReadUntil(Clock::now() + kBudgetPerFrame);
}

// Each file or asset whole: one that is begun is finished, past the budget if need be.
void SceneWarmup::ReadUntil(Clock::time_point until) {
    const auto inTime = [until] { return Clock::now() < until; };
    while (_filesRead < _files.size() && inTime()) ReadBlueprintFile(_files[_filesRead++]);
    if (_filesRead < _files.size() || !inTime()) return;
    if (!std::exchange(_assetsListed, true)) ListAssets();
    while (_assetsRead < _assets.size() && inTime()) {
        _assets[_assetsRead++]();
        ListAssetsAmong(std::exchange(_namedByTemplates, {}));
    }
    while (_assetsRead == _assets.size() && _hiddenRead < _hiddenRigs.size() && inTime()) {
        LoadRig(_hiddenRigs[_hiddenRead++]);
    }
}

void SceneWarmup::ListAssets() {
    Names names;
    Names hidden;
    try {
        for (const Blueprint& root : SceneBlueprint(_scene).children) {
            CollectShown(root, names);
            CollectHidden(root, hidden);
        }
    } catch (const std::exception&) {
        return;  // the activation reports it
    }
    ListAssetsAmong(names);
    // Of those only the rigs, which are read where they wake; a drawing's file is read on a worker.
    std::ranges::copy_if(hidden, std::back_inserter(_hiddenRigs),
                         [this](const std::string& name) { return !_listed.contains(name) && RigData::Exists(name); });
}

void SceneWarmup::LoadRig(const std::string& name) {
    try {
        RigData::Load(name);
    } catch (const std::exception&) {
    }
}

void SceneWarmup::ListAssetsAmong(const std::set<std::string, std::less<>>& names) {
    for (const std::string& name : names) {
        if (!_listed.insert(name).second) continue;
        if (RigData::Exists(name)) {
            _assets.emplace_back([name] { LoadRig(name); });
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
