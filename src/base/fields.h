// A record or component lists its fields once, and that list drives JSON, table columns, database rows, template
// wiring and cloning:
//
//     struct Reward {
//         std::string code;
//         int amount = 0;
//         FIELDS(code, base::As("qty", amount));
//     };
//
// A field goes by its own name less a leading underscore, or by the name that As gives it. The macro belongs in the
// public section; it may name private members that are declared further down.
#pragma once

#include <cstddef>
#include <string_view>
#include <type_traits>
#include <vector>

#define FIELDS(...)                                                              \
    template <class Visitor>                                                     \
    void VisitFields(Visitor& visitor) {                                         \
        static const auto names = ::base::detail::SplitFieldNames(#__VA_ARGS__); \
        ::base::detail::VisitEach(visitor, names __VA_OPT__(, ) __VA_ARGS__);    \
    }                                                                            \
    static_assert(true)

// The base's fields, then these. A derived type that adds none needs no list.
#define FIELDS_WITH_BASE(Base, ...)                                              \
    template <class Visitor>                                                     \
    void VisitFields(Visitor& visitor) {                                         \
        Base::VisitFields(visitor);                                              \
        static const auto names = ::base::detail::SplitFieldNames(#__VA_ARGS__); \
        ::base::detail::VisitEach(visitor, names __VA_OPT__(, ) __VA_ARGS__);    \
    }                                                                            \
    static_assert(true)

namespace base {

template <class T>
struct Renamed {
    std::string_view name;
    T& field;
};

template <class T>
Renamed<T> As(std::string_view name, T& field) {
    return {name, field};
}

namespace detail {

std::vector<std::string_view> SplitFieldNames(std::string_view list);

template <class Visitor, class T>
void VisitOne(Visitor& visitor, std::string_view name, T& field) {
    visitor(name, field);
}

template <class Visitor, class T>
void VisitOne(Visitor& visitor, std::string_view, Renamed<T>& renamed) {
    visitor(renamed.name, renamed.field);
}

template <class Visitor, class... Fields>
void VisitEach([[maybe_unused]] Visitor& visitor, const std::vector<std::string_view>& names, Fields&&... fields) {
    [[maybe_unused]] const std::string_view* name = names.data();
    (VisitOne(visitor, *name++, fields), ...);
}

struct AnyVisitor {
    template <class T>
    void operator()(std::string_view, T&) {}
};

}  // namespace detail

template <class T>
concept Record = requires(std::remove_const_t<T>& record, detail::AnyVisitor& visitor) { record.VisitFields(visitor); };

// Calls visitor(name, field) for each field in order. The visitor must not write to the fields of a const record.
template <Record T, class Visitor>
void ForEachField(T& record, Visitor&& visitor) {
    const_cast<std::remove_const_t<T>&>(record).VisitFields(visitor);
}

}  // namespace base
