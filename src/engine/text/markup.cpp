/*
 * Splits marked-up text into bare text and a list of colour changes, in one pass from front to
 * back. Parser keeps the open colours on a stack and records each change at the length of the bare
 * text so far, which is why the offsets ascend. EscapeMarkup works the other way: it writes each
 * '<' as a tag that Parser turns back into a plain '<'.
 */
#include "engine/text/markup.h"

#include <array>
#include <utility>

#include "base/strings.h"

namespace engine {
namespace {

constexpr std::string_view kLiteralBracket = "<lt>";
constexpr std::string_view kColorPrefix = "color=";

// The garden's shades rather than pure ones: these read on cream and on teal alike.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kNamedColors = {{
    {"black", "#2b1d2e"},
    {"blue", "#2a8be0"},
    {"gold", "#ffd23f"},
    {"green", "#46a82c"},
    {"grey", "#96909c"},
    {"orange", "#f0762b"},
    {"purple", "#9a66e8"},
    {"red", "#e8392f"},
    {"white", "#ffffff"},
    {"yellow", "#ffe066"},
}};

std::optional<base::Color> ReadColorTag(std::string_view tag) {
    if (tag.starts_with(kColorPrefix)) {
        tag.remove_prefix(kColorPrefix.size());
    } else if (!tag.starts_with('#')) {
        return std::nullopt;
    }
    if (tag.size() > 2 && tag.front() == '"' && tag.back() == '"') {
        tag = tag.substr(1, tag.size() - 2);
    }
    // Names match in any case, and "red" in quotes works like red. What is no name must parse as a
    // colour code, or the tag is shown as written.
    for (const auto& [name, code] : kNamedColors) {
        if (base::ToLower(tag) == name) {
            return base::Color::Parse(code);
        }
    }
    return base::Color::Parse(tag);
}

class Parser {
public:
    ParsedText Parse(std::string_view markup) {
        while (!markup.empty()) {
            const std::size_t close = markup.front() == '<' ? markup.find('>') : std::string_view::npos;
            if (close != std::string_view::npos && Apply(markup.substr(0, close + 1))) {
                markup.remove_prefix(close + 1);
            } else {
                // Only one byte is copied, and the search resumes right after it. In "<3
                // <color=red>" the first '<' fails as a tag, yet the colour tag behind it is still
                // found.
                _result.text += markup.front();
                markup.remove_prefix(1);
            }
        }
        return std::move(_result);
    }

private:
    bool Apply(std::string_view tag) {
        if (tag == kLiteralBracket) {
            _result.text += '<';
            return true;
        }
        if (tag == "</color>") {
            if (!_open.empty()) {
                // A closing tag with nothing open is still swallowed rather than shown.
                _open.pop_back();
            }
        } else if (const auto color = ReadColorTag(tag.substr(1, tag.size() - 2))) {
            _open.push_back(*color);
        } else {
            return false;
        }
        // "<color=red>a<color=blue>b</color>c</color>" records red at 0, blue at 1, red again at 2
        // and none at 3.
        _result.colors.push_back({_result.text.size(), _open.empty() ? std::nullopt : std::optional(_open.back())});
        return true;
    }

    ParsedText _result;
    std::vector<base::Color> _open;
};

}  // namespace

ParsedText ParseMarkup(std::string_view markup) {
    return Parser().Parse(markup);
}

std::string EscapeMarkup(std::string_view untrusted) {
    std::string escaped;
    for (const char byte : untrusted) {
        if (byte == '<') {
            escaped += kLiteralBracket;
        } else {
            escaped += byte;
        }
    }
    return escaped;
}

}  // namespace engine
