/*
 * Converts between comma-separated text and lists or sets of numbers.
 */
#include "store/logic/int_csv.h"

#include <fmt/format.h>

#include "base/strings.h"

namespace game {

std::vector<int> ParseIntCsv(std::string_view csv) {
    std::vector<int> numbers;
    for (const std::string& piece : base::Split(csv, ',')) {
        // A piece that fails to parse leaves no gap: "1,x,3" gives 1 and 3.
        if (const std::optional<int> number = base::ParseInt(piece)) numbers.push_back(*number);
    }
    return numbers;
}

std::set<int> ParseIntCsvSet(std::string_view csv) {
    const std::vector<int> numbers = ParseIntCsv(csv);
    // The set sorts and drops repeats, so "4,0,4" becomes 0 and 4.
    return {numbers.begin(), numbers.end()};
}

std::string JoinIntCsv(const std::vector<int>& numbers) {
    return fmt::to_string(fmt::join(numbers, ","));
}

// Written in ascending order, as the set holds them.
std::string JoinIntCsv(const std::set<int>& numbers) {
    return fmt::to_string(fmt::join(numbers, ","));
}

}  // namespace game
