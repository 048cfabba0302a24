/*
 * Keeps the hints already shown as plain flag numbers, read from and written to JSON text, and
 * builds translation keys. `Parse` filters what it reads and `Add` asks `Has` first, so both keep
 * a flag once.
 */
#include "minigames/stingfall/logic/tutorial_cache.h"

#include <algorithm>
#include <cctype>

#include "base/json.h"

namespace game::stingfall {

TutorialCache TutorialCache::Parse(std::string_view text) {
    if (text.empty()) return {};
    try {
        TutorialCache cache = base::FromJsonText<TutorialCache>(text);
        // A flag stored twice, or one the game does not know, is dropped.
        std::vector<int> kept;
        for (const int flag : cache.flags) {
            // The upper bound is the last enumerator by name: a flag appended after BombDestroyer
            // has to take its place here, or it is dropped on reading.
            if (flag >= 0 && flag <= static_cast<int>(TutorialFlag::BombDestroyer) &&
                std::ranges::find(kept, flag) == kept.end()) {
                kept.push_back(flag);
            }
        }
        cache.flags = std::move(kept);
        return cache;
    } catch (const std::exception&) {
        return {};
    }
}

std::string TutorialCache::ToText() const {
    return base::ToJsonText(*this);
}

bool TutorialCache::Has(TutorialFlag flag) const {
    return std::ranges::find(flags, static_cast<int>(flag)) != flags.end();
}

void TutorialCache::Add(TutorialFlag flag) {
    if (!Has(flag)) flags.push_back(static_cast<int>(flag));
}

namespace {

std::string Upper(std::string_view text) {
    std::string upper(text);
    // The cast to unsigned char matters: std::toupper is undefined for a negative char other than
    // EOF.
    for (char& c : upper) c = c == ' ' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

}  // namespace

std::string HintKey(TutorialFlag flag) {
    return "SF_" + Upper(base::EnumName(flag));
}

std::string PageTitleKey(std::string_view title) {
    return Upper(title);
}

}  // namespace game::stingfall
