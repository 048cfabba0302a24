/*
 * Supplies the naming helpers of the manager templates and starts listed managers in order.
 */
#include "core/singleton.h"

#include <boost/core/demangle.hpp>

#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(SingletonManagerOrder);

std::string detail::ClassName(const std::type_info& type) {
    constexpr std::string_view kNamespace = "game::";
    // Type names can be mangled; demangled, "game::BrekPopupManager" is cut to "BrekPopupManager".
    const std::string name = boost::core::demangle(type.name());
    return name.starts_with(kNamespace) ? name.substr(kNamespace.size()) : name;
}

void detail::AppendToName(Node& node, std::string_view suffix) {
    node.SetName(node.Name() + std::string(suffix));
}

void SingletonManagerOrder::OnCreate() {
    // List order is start order; empty entries are skipped.
    for (const auto& singleton : _singletons) {
        if (singleton) singleton->Init();
    }
}

}  // namespace game
