// Makes a component type known to templates and cloning. For source files only: it instantiates the type's codecs,
// so every type that a Ref field points at must be complete here.
#pragma once

#include <typeinfo>

#include "base/json.h"
#include "engine/scene/component.h"

#define REGISTER_COMPONENT(Type) REGISTER_COMPONENT_AS(Type, Type)

#define REGISTER_COMPONENT_AS(Type, Name)                  \
    [[maybe_unused]] static const bool kRegistered##Name = \
        ::engine::RegisterComponent(::engine::DescribeComponent<Type>(#Name))

namespace engine {

struct ComponentType {
    std::string_view name;
    const std::type_info* info;
    Component* (*make)();
    base::detail::JsonFields (*fields)(Component&);
};

template <class T>
ComponentType DescribeComponent(std::string_view name) {
    return {name, &typeid(T), &MakeComponent<T>,
            [](Component& component) { return base::JsonCodec<T>::FieldsOf(static_cast<T&>(component)); }};
}

bool RegisterComponent(const ComponentType& type);
const ComponentType* FindComponentType(std::string_view name);
const ComponentType* FindComponentType(const Component& component);

}  // namespace engine

// In a template a reference is a node's name or the end of its path ("." is the component's own node, ".." its
// parent). It is looked for under the component's node, then under each ancestor in turn.
template <class T>
struct base::JsonCodec<base::Ref<T>> {
    static void Read(const Json& json, Ref<T>& ref, const JsonReading& reading) {
        if (!reading.links) throw JsonError("a reference outside a template");
        ref = dynamic_cast<T*>(
            reading.links->Resolve(json, [](Tracked& object) { return dynamic_cast<T*>(&object) != nullptr; }));
    }

    // Only cloning writes references, and reads them back before anything can be destroyed.
    static Json Write(const Ref<T>& ref) {
        return ref ? Json(reinterpret_cast<std::uintptr_t>(dynamic_cast<const Tracked*>(ref.Get()))) : Json();
    }
};
