// Data assets: the JSON files under content/units and content/levels that describe pests, towers, power-ups and levels.
// One refers to another by its file stem:
//
//     Asset<BrekEnemy> enemyForSummon;   // "enemyForSummon": "FireAnt"
//     if (nest.enemyForSummon) Summon(*nest.enemyForSummon);
//
// An asset is read once a run and shared by everything that names it, so a unit that changes its stats takes a copy.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/global.h"
#include "engine/assets/content.h"

namespace game {

namespace detail {

template <class T>
struct LoadedAssets {
    std::map<std::string, std::shared_ptr<T>, std::less<>> byName;
};

inline std::string_view AssetFolderOf(std::string_view name) {
    return engine::FindContent("levels", name) ? "levels" : "units";
}

}  // namespace detail

// Null for an empty name. Throws ContentError for a missing or faulty file.
template <class T>
std::shared_ptr<T> LoadAsset(std::string_view name) {
    if (name.empty()) return nullptr;
    auto& loaded = base::Global<detail::LoadedAssets<T>>().byName;
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
    auto asset = std::make_shared<T>(engine::LoadContent<T>(detail::AssetFolderOf(name), name));
    loaded.emplace(name, asset);
    return asset;
}

// A field that names an asset, which is read at its first use. T may be incomplete wherever the field is only stored.
template <class T>
class Asset {
public:
    Asset() = default;
    explicit Asset(std::string name) : _name(std::move(name)) {}
    Asset(std::shared_ptr<T> made) : _asset(std::move(made)) {}  // one that no file holds

    const std::string& Name() const { return _name; }
    explicit operator bool() const { return _asset || !_name.empty(); }

    const std::shared_ptr<T>& Get() const {
        if (!_asset) _asset = LoadAsset<T>(_name);
        return _asset;
    }
    operator std::shared_ptr<T>() const { return Get(); }

    // These throw when the field names nothing.
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) throw engine::ContentError("an asset field that names nothing was used");
        return *_asset;
    }

private:
    std::string _name;
    mutable std::shared_ptr<T> _asset;
};

}  // namespace game

template <class T>
struct base::JsonCodec<game::Asset<T>> {
    static void Read(const Json& json, game::Asset<T>& asset, const JsonReading& reading) {
        asset = game::Asset<T>(FromJson<std::string>(json, reading.mode));
    }
    static Json Write(const game::Asset<T>& asset) { return ToJson(asset.Name()); }
};
