// Keeps rude words out of nicknames and comments, in every language at once (content/Configs/BadWords.json).
#pragma once

#include <string_view>

namespace game::BadWordFilter {

bool Contains(std::string_view text);

}  // namespace game::BadWordFilter
