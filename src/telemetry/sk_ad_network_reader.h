// Reads the ad-attribution network ids that ship with the game.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace game {

class SKAdNetworkReader : public engine::Component {
public:
    std::string resourcePath = "AdNetwork/SKAdNetworkIdentifiers";
    FIELDS(resourcePath);

    std::vector<std::string> skAdNetworkIdentifiers;

    static std::vector<std::string> ParseIdentifiers(std::string_view propertyList);
    void Start() override;
};

}  // namespace game
