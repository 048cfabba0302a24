// Words that read at about the size they were set in, in every language: a caption squeezed to fit its box reads
// smaller than its neighbours.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/text/label.h"
#include "play/driver.h"

namespace support {

// The label of each node found by those paths, in each language in turn, at no less than `share` of its size.
void ExpectEveryLanguageAtItsSize(play::Driver& game, const std::vector<std::string>& paths, float share);

// The smallest words that the screens may draw, in canvas units.
inline constexpr float kLeastTextSize = 26;

// No line of the label begins between two letters of one word, as the dictionary of its script reads its words.
void ExpectWordsWhole(engine::Label& label, std::string_view where);

// No line of the label begins with the word after a number, with a space between them or none ("3 detik.", "3秒"):
// the number goes to the line of its word.
void ExpectNumbersWithTheirWords(engine::Label& label, std::string_view where);

// Every label shown under the node found by `root` keeps each number with the word after it, in each language in turn,
// in a window of each of the shapes given, after `show` has put up what is to be read; then the window and the
// language are as they were.
void ExpectNumbersWithTheirWordsIn(play::Driver& game, const std::string& root,
                                   const std::vector<std::pair<int, int>>& shapes, const std::function<void()>& show);

// The "!" of each button found by those paths (its child "Afford", which must show) stands clear of the words of its
// "Caption" and of the buttons beside it, and on those buttons and the buttons beside them every caption reads at no
// less than the least size and every word is whole, in each language in turn, in a window of each of the usual shapes;
// then the window and the language are as they were.
void ExpectBadgesClearOfTheirCaptions(play::Driver& game, const std::vector<std::string>& buttons);

}  // namespace support
