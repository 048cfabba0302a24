// The in-play hints Bumble has already been shown, kept on the device as {"flags":[3,0]}: each hint once, in the
// order first shown. A record that cannot be read counts as no hint seen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "base/named_enum.h"

namespace game::stingfall {

NAMED_ENUM(TutorialFlag, Taro, FlowerSeed, WaterCan, Portal, ClickBeetle, Magnet, Drone, Pet, BombDestroyer);

struct TutorialCache {
    std::vector<int> flags;
    FIELDS(flags);

    static TutorialCache Parse(std::string_view text);
    std::string ToText() const;
    bool Has(TutorialFlag flag) const;
    void Add(TutorialFlag flag);  // at most once
};

// The translation key of a flag's hint: "SF_" and its name in upper case ("SF_BOMBDESTROYER").
std::string HintKey(TutorialFlag flag);
// The translation key of a how-to-play page's title: upper case, blanks as "_".
std::string PageTitleKey(std::string_view title);

}  // namespace game::stingfall
