/*
 * Loads a property list from the game's resources at Start and picks the network ids out of it by
 * plain text search; if the asset is missing, an error is logged and the list stays as it was.
 */
#include "telemetry/sk_ad_network_reader.h"

#include "base/log.h"
#include "base/strings.h"
#include "core/config/config_data_reader.h"
#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(SKAdNetworkReader);

void SKAdNetworkReader::Start() {
    const auto resource = LoadTextAsset(resourcePath);
    if (!resource) return base::LogError("File not found at the specified resource path.");
    skAdNetworkIdentifiers = ParseIdentifiers(resource->text);
}

std::vector<std::string> SKAdNetworkReader::ParseIdentifiers(std::string_view propertyList) {
    constexpr std::string_view kOpen = "<string>";
    // Both dict tags become the same separator, so one split isolates each entry. The pieces
    // between entries lack the key and are skipped.
    const std::string entries = base::ReplaceAll(base::ReplaceAll(propertyList, "<dict>", "\f"), "</dict>", "\f");
    std::vector<std::string> ids;
    for (const std::string& entry : base::Split(entries, '\f')) {
        if (!base::Contains(entry, "<key>SKAdNetworkIdentifier</key>")) continue;
        const size_t open = entry.find(kOpen);
        const size_t close = entry.find("</string>");
        if (open == entry.npos || close == entry.npos) continue;
        const size_t first = open + kOpen.size();
        // Drops an empty id, and also a closing tag that stands before the opening one.
        if (close > first) ids.push_back(entry.substr(first, close - first));
    }
    return ids;
}

}  // namespace game
