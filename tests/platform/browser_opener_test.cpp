// The desktop hands a page to its opener, and the game hears whether the opener took it: only then does the player go
// without the notice that says where the page is.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "base/files.h"
#include "platform/browser_port.h"
#include "play/temporary_folder.h"
#include "support/engine_test.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class BrowserOpenerTest : public support::EngineTest {
protected:
    BrowserOpenerTest() : _path(std::getenv("PATH") ? std::getenv("PATH") : "") {
        setenv("PATH", (folder.Path().string() + ":/usr/bin:/bin").c_str(), 1);
    }
    ~BrowserOpenerTest() override { setenv("PATH", _path.c_str(), 1); }

    // An opener on the PATH that runs this shell script, given the address as $1.
    void GiveOpener(const std::string& script) {
        const fs::path opener = folder.Path() / "xdg-open";
        base::ReplaceFile(opener, "#!/bin/sh\n" + script + "\n");
        fs::permissions(opener, fs::perms::owner_all);
    }

    // Runs frames until the answer comes, on the wall clock, since the opener runs outside the game's time.
    std::optional<bool> Open(std::chrono::milliseconds patience = kOpenerPatience) {
        std::optional<bool> heard;
        int answers = 0;
        RunOpener("https://garden.example/privacy", [&](bool opened) { heard = opened, ++answers; }, patience);
        EXPECT_FALSE(heard) << "answered within the call";
        for (const auto until = std::chrono::steady_clock::now() + 20s;
             !heard && std::chrono::steady_clock::now() < until;) {
            Frames(1);
            std::this_thread::sleep_for(1ms);
        }
        Frames(10);
        EXPECT_LE(answers, 1);
        return heard;
    }

    play::TemporaryFolder folder;

private:
    std::string _path;
};

// Only an opener that ran and ended well took the page; one that said it could not, or none at all, did not.
TEST_F(BrowserOpenerTest, TheOpenerTookThePageOnlyWhenItEndedWell) {
    const fs::path saw = folder.Path() / "address";
    GiveOpener("printf %s \"$1\" > '" + saw.string() + "'");
    EXPECT_EQ(Open(), true);
    EXPECT_EQ(base::ReadFile(saw), "https://garden.example/privacy");

    struct Case {
        const char* name;
        const char* script;
    };
    for (const Case& each :
         {Case{"no method to open it", "exit 3"}, Case{"it failed", "exit 1"}, Case{"killed", "kill -9 $$"}}) {
        SCOPED_TRACE(each.name);
        GiveOpener(each.script);
        EXPECT_EQ(Open(), false);
    }
    fs::remove(folder.Path() / "xdg-open");
    EXPECT_EQ(Open(), false);
}

// An opener that waits for the browser it started has taken the page; the frames go on meanwhile.
TEST_F(BrowserOpenerTest, AnOpenerThatWaitsForItsBrowserTookThePage) {
    const fs::path pid = folder.Path() / "pid";
    GiveOpener("echo $$ > '" + pid.string() + "'\nexec sleep 30");
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(Open(300ms), true);
    EXPECT_GE(std::chrono::steady_clock::now() - started, 300ms);
    if (const std::optional<std::string> running = base::ReadFile(pid)) kill(std::stoi(*running), SIGKILL);
}

}  // namespace
}  // namespace platform
