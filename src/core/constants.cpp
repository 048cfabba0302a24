/*
 * Each address function hands its own name, as the key, to one shared lookup that reads the
 * settings anew on every call.
 */
#include "core/constants.h"

#include "platform/settings.h"

namespace game::BrekConstant {
namespace {

std::string Link(const std::string& name) {
    const auto& links = platform::Settings().links;
    const auto link = links.find(name);
    // The end iterator must not be dereferenced, so a missing name returns early; a found address
    // is returned as a copy.
    return link == links.end() ? std::string() : link->second;
}

}  // namespace

std::string PolicyUrl() {
    return Link("PolicyUrl");
}
std::string YoutubeUrl() {
    return Link("YoutubeUrl");
}
std::string TikTokUrl() {
    return Link("TikTokUrl");
}
std::string DiscordUrl() {
    return Link("DiscordUrl");
}

}  // namespace game::BrekConstant
