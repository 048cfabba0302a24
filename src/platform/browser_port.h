// Opens an address outside the game: a web page, or the game's page in the store.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

class BrowserPort {
public:
    virtual ~BrowserPort() = default;

    // True when something on the device took the address; the caller tells the player when nothing did.
    virtual bool Open(const std::string& address) = 0;
};

// The address of a file on this machine, for a browser: "file://" and its absolute path, with what an address may not
// hold written as %XX.
std::string FileAddress(const std::filesystem::path& file);

// Web pages and files go to the desktop's browser while the game has a window. Anything else is only logged.
class DesktopBrowser : public BrowserPort {
public:
    bool Open(const std::string& address) override;
};

}  // namespace platform
