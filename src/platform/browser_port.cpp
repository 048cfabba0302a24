#include "platform/browser_port.h"

#include <SDL.h>

#include <cctype>

#include "base/log.h"

namespace platform {

std::string FileAddress(const std::filesystem::path& file) {
    std::string address = "file://";
    for (const unsigned char c : std::filesystem::absolute(file).lexically_normal().generic_string()) {
        const bool plain =
            std::isalnum(c) || std::string_view("/-._~").find(static_cast<char>(c)) != std::string_view::npos;
        address += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return address;
}

bool DesktopBrowser::Open(const std::string& address) {
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool hasWindow = driver && std::string_view(driver) != "offscreen";
    const bool isWebPage =
        address.starts_with("https://") || address.starts_with("http://") || address.starts_with("file://");
    if (hasWindow && isWebPage && SDL_OpenURL(address.c_str()) == 0) return true;
    base::LogWarning("Nothing on this machine opens \"{}\"", address);
    return false;
}

}  // namespace platform
