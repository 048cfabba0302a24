/*
 * Searches a text for listed words twice, as written and with look-alike signs read as letters.
 * Words first reduces the text to lower-case words between blanks, which lets HoldsListed find
 * whole words by plain substring search.
 */
#include "menus/bad_word_filter.h"

#include <algorithm>

#include "base/global.h"
#include "base/strings.h"
#include "engine/assets/content.h"
#include "engine/text/unicode.h"

namespace game::BadWordFilter {
namespace {

struct WordLists {
    std::vector<std::string> words;
    std::vector<std::string> anywhere;
    FIELDS(words, anywhere);
};

struct Loaded {
    WordLists lists = engine::LoadContent<WordLists>("Configs", "BadWords");
};

constexpr std::string_view kDisguises = "013457@$";
// Paired with kDisguises by position, so both need the same length: '0' reads as 'o', '$' as 's'.
constexpr std::string_view kDisguisedLetters = "oieastas";

// In lower case, with a blank for all that is no letter and at both ends.
std::string Words(std::string_view text, bool seeThroughDisguises) {
    std::string words = " " + engine::ToLower(text) + " ";
    for (char& c : words) {
        const size_t disguise = seeThroughDisguises ? kDisguises.find(c) : std::string_view::npos;
        if (disguise != std::string_view::npos) c = kDisguisedLetters[disguise];
        // Bytes from 0x80 up belong to letters outside ASCII and stay. Disguises are replaced
        // before this, or they would become blanks.
        if (static_cast<unsigned char>(c) < 0x80 && (c < 'a' || c > 'z')) c = ' ';
    }
    return words;
}

bool HoldsListed(const std::string& words) {
    const WordLists& lists = base::Global<Loaded>().lists;
    // The blanks make "bad" match "so bad!" but not "badge".
    return std::ranges::any_of(lists.words,
                               [&](const auto& word) { return base::Contains(words, " " + word + " "); }) ||
           std::ranges::any_of(lists.anywhere, [&](const auto& part) { return base::Contains(words, part); });
}

}  // namespace

bool Contains(std::string_view text) {
    // Neither reading covers the other: "b4d" needs the second, while "bad4" is "bad" only in the
    // first.
    return HoldsListed(Words(text, false)) || HoldsListed(Words(text, true));
}

}  // namespace game::BadWordFilter
