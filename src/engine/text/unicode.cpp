#include "engine/text/unicode.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "base/global.h"

namespace engine {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

void Check(UErrorCode status) {
    if (U_FAILURE(status)) {
        throw std::runtime_error(std::string("Cannot segment text: ") + u_errorName(status));
    }
}

// Building an iterator loads its rules, so both are kept.
struct Segmenters {
    Segmenters() {
        UErrorCode status = U_ZERO_ERROR;
        characters.reset(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        lines.reset(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
        Check(status);
    }

    std::unique_ptr<icu::BreakIterator> characters;
    std::unique_ptr<icu::BreakIterator> lines;
};

std::vector<std::size_t> Boundaries(icu::BreakIterator& iterator, std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    icu::LocalUTextPointer source(utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status));
    iterator.setText(source.getAlias(), status);
    Check(status);

    std::vector<std::size_t> offsets;
    for (int offset = iterator.first(); offset != icu::BreakIterator::DONE; offset = iterator.next()) {
        offsets.push_back(static_cast<std::size_t>(offset));
    }
    return offsets;
}

icu::UnicodeString Decode(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
}

std::string Encode(const icu::UnicodeString& text) {
    std::string bytes;
    text.toUTF8String(bytes);
    return bytes;
}

bool IsDigit(char32_t codePoint) {
    return u_isdigit(static_cast<UChar32>(codePoint)) != 0;
}

bool IsSpace(char32_t codePoint) {
    return codePoint == U' ' || codePoint == 0x00A0 || codePoint == 0x202F || codePoint == 0x3000 || codePoint == U'\t';
}

bool IsWordCharacter(char32_t codePoint) {
    return (U_GET_GC_MASK(static_cast<UChar32>(codePoint)) & (U_GC_L_MASK | U_GC_M_MASK)) != 0;
}

// What may stand before a number's digits and belong to it: a sign ("-10", "+15%", "±2") or a times ("x2", "×3",
// and the Cyrillic letter that Russian writes for it).
bool IsNumberPrefix(char32_t codePoint) {
    return std::u32string_view(U"+-\u2212\u2013\u00B1xX\u00D7\u0445\u0425").find(codePoint) !=
           std::u32string_view::npos;
}

bool IsNumberSuffix(char32_t codePoint) {
    return codePoint == U'%' || codePoint == 0x2030 || codePoint == 0xFF05;
}

char32_t CodePointBefore(std::string_view text, std::size_t& offset) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    int32_t at = static_cast<int32_t>(offset);
    UChar32 codePoint = 0;
    U8_PREV(bytes, 0, at, codePoint);
    offset = static_cast<std::size_t>(at);
    return codePoint < 0 ? kReplacementCharacter : static_cast<char32_t>(codePoint);
}

// The last character before `offset` that is not a space, or 0 at the start of the text.
char32_t LastBefore(std::string_view text, std::size_t& offset) {
    while (offset > 0) {
        const char32_t codePoint = CodePointBefore(text, offset);
        if (!IsSpace(codePoint)) return codePoint;
    }
    return 0;
}

// A colon joins a word to the number it introduces ("Uses: 3").
bool IsColon(char32_t codePoint) {
    return codePoint == U':';
}

bool StartsNumber(std::string_view text, std::size_t offset) {
    char32_t first = NextCodePoint(text, offset);
    if (IsNumberPrefix(first) && offset < text.size()) first = NextCodePoint(text, offset);
    return IsDigit(first);
}

// The word after a number is what it counts or measures ("18 s.", "3 detik.", "3 segundo.", "5 минут", "10 giây",
// "5 วินาที", "18 秒"), whatever its length, and never begins a line of its own: "segundo." alone reads as nothing.
// A word that runs straight into digits is a number of its own ("x2").
bool StartsWordOfANumber(std::string_view text, std::size_t offset) {
    std::size_t first = offset;
    // Chinese and Japanese break after any character, so the word is the first alone, whatever follows it ("5 秒內").
    if (u_getIntPropertyValue(static_cast<UChar32>(NextCodePoint(text, first)), UCHAR_LINE_BREAK) == U_LB_IDEOGRAPHIC) {
        return true;
    }
    std::size_t after = offset;
    while (after < text.size()) {
        std::size_t next = after;
        if (!IsWordCharacter(NextCodePoint(text, next))) break;
        after = next;
    }
    if (after == offset) return false;
    if (after < text.size() && text[after] == '.') ++after;  // "seg."
    return after == text.size() || !IsDigit(NextCodePoint(text, after));
}

}  // namespace

// A number, with its sign and its "%", never begins a line after a word, or after a word's colon: "-10" or "+15%"
// alone at the start of a line reads as a sum of its own. The line breaks before the word instead. Nor does the word
// after a number begin a line, with a space between them ("3 detik") or none ("3秒").
bool PartsANumberFromItsWords(std::string_view text, std::size_t offset) {
    if (offset == 0 || offset >= text.size()) return false;
    if (PartsANumberFromTheWordAfterIt(text, offset)) return true;
    std::size_t back = offset;
    char32_t before = LastBefore(text, back);
    if (IsColon(before) && back > 0) before = CodePointBefore(text, back);  // "Урон: 10"
    return IsWordCharacter(before) && StartsNumber(text, offset);
}

bool PartsANumberFromTheWordAfterIt(std::string_view text, std::size_t offset) {
    if (offset == 0 || offset >= text.size()) return false;
    std::size_t back = offset;
    if (!IsDigit(LastBefore(text, back))) return false;
    std::size_t at = offset;
    return IsNumberSuffix(NextCodePoint(text, at)) || StartsWordOfANumber(text, offset);  // "15 %", "18 s.", "3秒"
}

std::string ToUpper(std::string_view text) {
    return Encode(Decode(text).toUpper(icu::Locale::getRoot()));
}

std::string ToLower(std::string_view text) {
    return Encode(Decode(text).toLower(icu::Locale::getRoot()));
}

int CountCharacters(std::string_view text) {
    return static_cast<int>(CharacterBoundaries(text).size()) - 1;
}

std::string FirstCharacters(std::string_view text, int count) {
    const auto boundaries = CharacterBoundaries(text);
    const int kept = std::clamp(count, 0, static_cast<int>(boundaries.size()) - 1);
    return std::string(text.substr(0, boundaries[static_cast<std::size_t>(kept)]));
}

std::vector<std::size_t> CharacterBoundaries(std::string_view text) {
    return Boundaries(*base::Global<Segmenters>().characters, text);
}

std::vector<std::size_t> LineBreakOpportunities(std::string_view text) {
    auto breaks = Boundaries(*base::Global<Segmenters>().lines, text);
    std::erase_if(breaks, [&](std::size_t offset) { return PartsANumberFromItsWords(text, offset); });
    return breaks;
}

char32_t NextCodePoint(std::string_view text, std::size_t& offset) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    UChar32 codePoint = 0;
    U8_NEXT(bytes, offset, text.size(), codePoint);
    return codePoint < 0 ? kReplacementCharacter : static_cast<char32_t>(codePoint);
}

bool IsCombiningMark(char32_t codePoint) {
    return (U_GET_GC_MASK(static_cast<UChar32>(codePoint)) & U_GC_M_MASK) != 0;
}

}  // namespace engine
