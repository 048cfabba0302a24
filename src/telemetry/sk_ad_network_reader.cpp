#include "engine/scene/register.h"

#include "base/log.h"
#include "base/strings.h"
#include "core/config/config_data_reader.h"

namespace game {

// Reads the ad-attribution network ids that ship with the game.
class SKAdNetworkReader : public engine::Component {
public:
    std::string resourcePath = "AdNetwork/SKAdNetworkIdentifiers";
    std::vector<std::string> skAdNetworkIdentifiers;
    FIELDS(resourcePath);

    void Start() override {
        const auto resource = LoadTextAsset(resourcePath);
        if (!resource) return base::LogError("File not found at the specified resource path.");
        constexpr std::string_view kOpen = "<string>";
        for (const std::string& entry :
             base::Split(base::ReplaceAll(base::ReplaceAll(resource->text, "<dict>", "\f"), "</dict>", "\f"), '\f')) {
            const size_t open = entry.find(kOpen);
            const size_t close = entry.find("</string>");
            if (!base::Contains(entry, "<key>SKAdNetworkIdentifier</key>") || open == entry.npos || close == entry.npos)
                continue;
            const size_t first = open + kOpen.size();
            if (close > first) skAdNetworkIdentifiers.push_back(entry.substr(first, close - first));
        }
    }
};

REGISTER_COMPONENT(SKAdNetworkReader);

}  // namespace game
