/*
 * Saves the picture under the data folder, puts the text on the clipboard, and then answers
 * through the engine's timer. The answer's shared flag stays false, and savedTo is set when there
 * was a picture.
 */
#include "platform/share_port.h"

#include <SDL.h>
#include <fmt/format.h>

#include "base/calendar.h"
#include "engine/time/timer.h"
#include "platform/device.h"

namespace platform {
namespace {

constexpr float kLookSeconds = 1.5f;  // in place of the sheet, a moment to see what is being shared

std::filesystem::path KeepCopyOf(const std::filesystem::path& file) {
    const auto folder = Device().dataFolder / "pictures";
    // The time in milliseconds keeps successive copies apart; two within the same millisecond
    // share a name, and the later replaces the earlier.
    const auto copy = folder / fmt::format("verdimere-{}{}", base::ToUnixMs(base::UtcNow()), file.extension().string());
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing);
    return copy;
}

}  // namespace

void DesktopShare::Share(const ShareRequest& request, std::function<void(ShareAnswer)> answer) {
    ShareAnswer outcome;
    if (!request.file.empty()) outcome.savedTo = KeepCopyOf(request.file);
    // SDL's clipboard belongs to its video subsystem, so a run without one skips the text.
    if (!request.text.empty() && SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(request.text.c_str());
    engine::DelayedCall(base::Owner::WholeRun(), request.file.empty() ? 0 : kLookSeconds, [=] { answer(outcome); });
}

}  // namespace platform
