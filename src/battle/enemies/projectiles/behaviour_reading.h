// Reading projectile behaviours: what actions and triggers have in common.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>

#include "base/global.h"
#include "engine/assets/content.h"

namespace game {

// One behaviour in a file or in a composite's list.
template <class Base>
struct BehaviourEntry {
    std::shared_ptr<const Base> behaviour;
};

// A row of the table in which ParseBehaviour looks up a kind: the member name used in the content
// file, and the function that builds the behaviour from the fields under it.
template <class Base>
struct BehaviourKind {
    std::string_view name;
    std::shared_ptr<const Base> (*read)(const base::Json& fields);

    template <class Kind>
    static constexpr BehaviourKind Of(std::string_view name) {
        // The lambda captures nothing, so it converts to a plain function pointer and the tables
        // of kinds can be constexpr.
        return {name, [](const base::Json& fields) -> std::shared_ptr<const Base> {
                    return std::make_shared<Kind>(base::FromJson<Kind>(fields, base::JsonMode::Strict));
                }};
    }
};

template <class Base>
std::shared_ptr<const Base> ParseBehaviour(const base::Json& json, std::span<const BehaviourKind<Base>> kinds) {
    // An empty object or one with two members is refused, because the single key alone decides
    // which kind is read.
    if (!json.is_object() || json.get_object().size() != 1) throw base::JsonError("expected one kind with its fields");
    const auto& member = *json.get_object().begin();
    for (const auto& kind : kinds) {
        if (kind.name == std::string_view(member.key())) return kind.read(member.value());
    }
    throw base::JsonError("unknown kind " + std::string(member.key()));
}

template <class Base>
const Base& LoadBehaviour(std::string_view name) {
    // Behaviours are kept by name for the whole run. Map nodes don't move when others are added,
    // so the reference returned stays good. If loading throws, nothing is stored and the next call
    // tries again.
    auto& loaded = base::Global<std::map<std::string, BehaviourEntry<Base>, std::less<>>>();
    auto found = loaded.find(name);
    if (found == loaded.end())
        found = loaded.emplace(name, engine::LoadContent<BehaviourEntry<Base>>("projectiles", name)).first;
    return *found->second.behaviour;
}

}  // namespace game

template <class Base>
struct base::JsonCodec<game::BehaviourEntry<Base>> {
    static void Read(const Json& json, game::BehaviourEntry<Base>& entry, const JsonReading&) {
        // Base::Parse comes back to ParseBehaviour, so a composite's list, and composites within
        // it, are read through this same codec.
        entry.behaviour = Base::Parse(json);
    }
    static Json Write(const game::BehaviourEntry<Base>&) { return {}; }
};
