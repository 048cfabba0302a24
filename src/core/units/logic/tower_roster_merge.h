// Keeps a list of owned towers to one record a code, however often the same tower is granted.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace game {

struct TowerRosterMerge {
    // -1 when it is not there. An empty code matches nothing.
    template <class T, class CodeOf>
    static int IndexOfCode(const std::vector<T>& list, CodeOf codeOf, std::string_view code) {
        if (code.empty()) return -1;
        for (int i = 0; i < std::ssize(list); ++i) {
            if (std::invoke(codeOf, list[i]) == code) return i;
        }
        return -1;
    }

    // True when the item was appended. `mergeInto` takes the existing record, then the new one.
    template <class T, class CodeOf>
    static bool AddOrMergeByCode(std::vector<T>& list, const T& item, CodeOf codeOf,
                                 std::type_identity_t<std::function<void(T&, const T&)>> mergeInto = {}) {
        if constexpr (requires {
                          item == nullptr;
                          item.get();
                      }) {
            if (item == nullptr) return false;
        }
        const int index = IndexOfCode(list, codeOf, std::invoke(codeOf, item));
        if (index < 0) {
            list.push_back(item);
        } else if (mergeInto) {
            mergeInto(list[index], item);
        }
        return index < 0;
    }
};

}  // namespace game
