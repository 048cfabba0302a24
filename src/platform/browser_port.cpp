#include "platform/browser_port.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <memory>

#include "base/log.h"
#include "engine/time/timer.h"

extern char** environ;

namespace platform {
namespace {

constexpr char kOpener[] = "xdg-open";

void AnswerNextFrame(std::function<void(bool opened)> answer, bool opened) {
    engine::DelayedCall(base::Owner::WholeRun(), 0, [answer = std::move(answer), opened] { answer(opened); });
}

// The opener that was started, looked at once a frame until it has ended; the answer goes as soon as it is known.
struct Opening {
    pid_t pid = 0;
    std::string address;
    std::chrono::steady_clock::time_point patientUntil;
    std::function<void(bool opened)> answer;  // none once given
};

void Answer(Opening& opening, bool opened) {
    if (!opening.answer) return;
    if (!opened) base::LogWarning("Nothing on this machine opened \"{}\"", opening.address);
    std::exchange(opening.answer, nullptr)(opened);
}

void LookAt(const std::shared_ptr<Opening>& opening) {
    int status = 0;
    const pid_t ended = waitpid(opening->pid, &status, WNOHANG);
    if (ended == opening->pid) return Answer(*opening, WIFEXITED(status) && WEXITSTATUS(status) == 0);
    if (ended < 0 && errno != EINTR) {
        // Reaped elsewhere, so its end cannot be known: it was started, as far as this can tell.
        base::LogWarning("The end of the opener of \"{}\" cannot be known: {}", opening->address, std::strerror(errno));
        return Answer(*opening, true);
    }
    // Still running: a browser that it started and waits for. It has taken the address, and is reaped once it ends.
    if (std::chrono::steady_clock::now() >= opening->patientUntil) Answer(*opening, true);
    engine::DelayedCall(base::Owner::WholeRun(), 0, [opening] { LookAt(opening); });
}

}  // namespace

std::string FileAddress(const std::filesystem::path& file) {
    std::string address = "file://";
    for (const unsigned char c : std::filesystem::absolute(file).lexically_normal().generic_string()) {
        const bool plain =
            std::isalnum(c) || std::string_view("/-._~").find(static_cast<char>(c)) != std::string_view::npos;
        address += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return address;
}

void RunOpener(const std::string& address, std::function<void(bool opened)> answer,
               std::chrono::milliseconds patience) {
    std::string program = kOpener;
    std::string argument = address;
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // The address is one argument, never read by a shell.
    if (const int why = posix_spawnp(&pid, kOpener, nullptr, nullptr, arguments, environ); why != 0) {
        base::LogWarning("Nothing on this machine opens \"{}\": {} cannot be run ({})", address, kOpener,
                         std::strerror(why));
        return AnswerNextFrame(std::move(answer), false);
    }
    auto opening = std::make_shared<Opening>(
        Opening{pid, address, std::chrono::steady_clock::now() + patience, std::move(answer)});
    engine::DelayedCall(base::Owner::WholeRun(), 0, [opening] { LookAt(opening); });
}

void DesktopBrowser::Open(const std::string& address, std::function<void(bool opened)> answer) {
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool hasWindow = driver && std::string_view(driver) != "offscreen";
    const bool isWebPage =
        address.starts_with("https://") || address.starts_with("http://") || address.starts_with("file://");
    if (hasWindow && isWebPage) return RunOpener(address, std::move(answer));
    base::LogWarning("Nothing on this machine opens \"{}\"", address);
    AnswerNextFrame(std::move(answer), false);
}

}  // namespace platform
