// Lists of numbers as the save keeps them: "0,2,4".
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Pieces that are not numbers are skipped.
std::vector<int> ParseIntCsv(std::string_view csv);
std::set<int> ParseIntCsvSet(std::string_view csv);
std::string JoinIntCsv(const std::vector<int>& numbers);
std::string JoinIntCsv(const std::set<int>& numbers);

}  // namespace game
