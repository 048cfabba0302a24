/*
 * Splits the text of a FIELDS list at commas outside parentheses, so an As(...) entry stays one
 * piece and names keep step with fields.
 */
#include "base/fields.h"

#include "base/strings.h"

namespace base {

std::vector<std::string_view> detail::SplitFieldNames(std::string_view list) {
    std::vector<std::string_view> names;
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i <= list.size(); ++i) {
        // A comma supplied past the end closes the last name.
        const char c = i < list.size() ? list[i] : ',';
        depth += (c == '(') - (c == ')');
        if (c != ',' || depth > 0) continue;
        std::string_view name = Trim(list.substr(start, i - start));
        if (name.starts_with('_')) name.remove_prefix(1);
        names.push_back(name);
        start = i + 1;
    }
    return names;
}

}  // namespace base
