#include "core/text/number_grouping.h"

namespace game {

DigitGrouping DigitGroupingOf(Language language) {
    switch (language) {
        case Language::Vietnamese:
        case Language::Indonesian:
        case Language::Portuguese: return {"."};
        case Language::Russian: return {"\u00a0", 5};
        default: return {","};
    }
}

}  // namespace game
