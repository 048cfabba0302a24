// Operations on UTF-8 text that hold in every language. A "character" is what a reader sees as one: a letter with its
// accents, or a Thai consonant with its vowel and tone marks.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Case changes ignore the device's locale.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

int CountCharacters(std::string_view text);
std::string FirstCharacters(std::string_view text, int count);

// Byte offsets, ascending, from 0 up to and including the text's size.
std::vector<std::size_t> CharacterBoundaries(std::string_view text);
// Byte offsets at which a new line may begin, ascending, ending with the text's size. None parts a number from the
// word before it, or from the word after it, whatever its length ("18 s.", "3 detik.").
std::vector<std::size_t> LineBreakOpportunities(std::string_view text);
// Whether a line that began at `offset` would part a number from the word before it or the word after it: the breaks
// that LineBreakOpportunities holds back, where a line may still begin when no line can hold them together.
bool PartsANumberFromItsWords(std::string_view text, std::size_t offset);
// Those of them that would part a number from the word or "%" after it ("18" over "s.").
bool PartsANumberFromTheWordAfterIt(std::string_view text, std::size_t offset);

// Reads the code point at `offset` and moves past it. Damaged bytes read as U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& offset);
// True for accents and other signs that ride on the character before them.
bool IsCombiningMark(char32_t codePoint);

}  // namespace engine
