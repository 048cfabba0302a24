// Opens an address outside the game: a web page, or the game's page in the store.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace platform {

class BrowserPort {
public:
    virtual ~BrowserPort() = default;

    // Answers once, on a later frame: true when something on the device took the address. The caller tells the player
    // when nothing did.
    virtual void Open(const std::string& address, std::function<void(bool opened)> answer) = 0;
};

// The address of a file on this machine, for a browser: "file://" and its absolute path, with what an address may not
// hold written as %XX.
std::string FileAddress(const std::filesystem::path& file);

// Web pages and files go to the desktop's browser while the game has a window. Anything else is only logged.
class DesktopBrowser : public BrowserPort {
public:
    void Open(const std::string& address, std::function<void(bool opened)> answer) override;
};

// Hands the address to the desktop's opener (`xdg-open`, looked for on the PATH) in a process of its own, and answers
// on a later frame whether it took it: false when there is no opener, or when it ended saying it could not open it.
// One still running after `patience` (of the wall clock: it runs outside the game's time) has started a browser that
// it waits for, so it took it. The frame never waits for it: its end is looked for once a frame.
inline constexpr std::chrono::milliseconds kOpenerPatience{5000};
void RunOpener(const std::string& address, std::function<void(bool opened)> answer,
               std::chrono::milliseconds patience = kOpenerPatience);

}  // namespace platform
