/*
 * Holds the component types in two maps, found by registered name or by the C++ type of a live
 * component. Entries are never removed, so the pointers handed out stay valid.
 */
#include "engine/scene/register.h"

#include <map>
#include <typeindex>

namespace engine {
namespace {

// Filled before main, and the same for every run.
struct Registry {
    std::map<std::string_view, ComponentType> byName;
    std::map<std::type_index, ComponentType> byType;
};

// Built on first call, as registrations run from static initialisers, whose order across source
// files is not fixed.
Registry& Types() {
    static Registry registry;
    return registry;
}

}  // namespace

bool RegisterComponent(const ComponentType& type) {
    if (!Types().byName.emplace(type.name, type).second) {
        throw std::logic_error("two components are called " + std::string(type.name));
    }
    return Types().byType.emplace(*type.info, type).second;
}

const ComponentType* FindComponentType(std::string_view name) {
    const auto found = Types().byName.find(name);
    return found == Types().byName.end() ? nullptr : &found->second;
}

const ComponentType* FindComponentType(const Component& component) {
    // The dynamic type, matched exactly: a class derived from a registered one is not found.
    const auto found = Types().byType.find(typeid(component));
    return found == Types().byType.end() ? nullptr : &found->second;
}

}  // namespace engine
