/*
 * Reads an enum's member list from its source text into name and value pairs, then looks them up
 * in either direction.
 */
#include "base/named_enum.h"

#include "base/strings.h"

namespace base {

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    while (!Trim(declaration).empty()) {
        const std::string_view member = declaration.substr(0, declaration.find(','));
        // The last member has no comma after it, so the count is held to what is left.
        declaration.remove_prefix(std::min(member.size() + 1, declaration.size()));
        const size_t equals = member.find('=');
        // A given value restarts the count: after "AMBER = 4" the next member gets 5. Text that
        // ParseInt refuses makes value() throw.
        if (equals != std::string_view::npos) next = ParseInt(member.substr(equals + 1)).value();
        _members.push_back({Trim(member.substr(0, equals)), next++});
    }
}

std::string_view EnumTable::NameOf(int value) const {
    const auto index = static_cast<size_t>(value);
    // A shortcut for enums counted from 0. A negative value turns into a huge index and falls
    // through to the search.
    if (index < _members.size() && _members[index].value == value) return _members[index].name;
    for (const Member& member : _members) {
        if (member.value == value) return member.name;
    }
    return {};
}

std::optional<int> EnumTable::ValueOf(std::string_view name, bool ignoreCase) const {
    for (const Member& member : _members) {
        if (ignoreCase ? EqualsIgnoreCase(member.name, name) : member.name == name) return member.value;
    }
    return std::nullopt;
}

}  // namespace base
