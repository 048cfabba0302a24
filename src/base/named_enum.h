// Enumerations that know their members' names:
//
//     NAMED_ENUM(Currency, FLOWER, NECTAR, AMBER = 4);   // at namespace scope; NESTED_ENUM inside a class
//     EnumName(Currency::AMBER) == "AMBER";  ParseEnum<Currency>("AMBER") == Currency::AMBER
//
// Explicit values are decimal literals.
#pragma once

#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

// The member list serves twice: as the enum's body and, through #, as a string literal.
// EnumDeclaration ignores its argument's value; the type alone lets unqualified calls find the
// right overload. The closing static_assert takes the semicolon written after the macro.
#define NAMED_ENUM(Name, ...)                                           \
    enum class Name { __VA_ARGS__ };                                    \
    [[maybe_unused]] constexpr std::string_view EnumDeclaration(Name) { \
        return #__VA_ARGS__;                                            \
    }                                                                   \
    static_assert(true)

// Inside a class, a plain function would become a member that an unqualified call from outside
// cannot find. As a friend it is found through the enum's enclosing class.
#define NESTED_ENUM(Name, ...)                                                 \
    enum class Name { __VA_ARGS__ };                                           \
    [[maybe_unused]] friend constexpr std::string_view EnumDeclaration(Name) { \
        return #__VA_ARGS__;                                                   \
    }                                                                          \
    static_assert(true)

namespace base {

// An enum declared without one of the macros has no EnumDeclaration overload, so the templates
// below reject it at compile time.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumDeclaration(value); };

class EnumTable {
public:
    struct Member {
        // A view into the declaration given to the constructor, whose text must outlive the table.
        // TableOf passes a string literal, which lasts for the whole program.
        std::string_view name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    std::string_view NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name, bool ignoreCase = false) const;
    const std::vector<Member>& Members() const { return _members; }

private:
    std::vector<Member> _members;
};

template <NamedEnum E>
const EnumTable& TableOf() {
    // Built once per enum type, at the first call. E{} only selects the overload, so the enum
    // needs no member with value 0.
    static const EnumTable table(EnumDeclaration(E{}));
    return table;
}

// Empty for a value that is no member.
template <NamedEnum E>
std::string_view EnumName(E value) {
    return TableOf<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
    const std::optional<int> value = TableOf<E>().ValueOf(name, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    // In declaration order; two names that share a value give it twice.
    for (const auto& member : TableOf<E>().Members()) values.push_back(static_cast<E>(member.value));
    return values;
}

}  // namespace base
