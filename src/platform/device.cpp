/*
 * Gathers what is known of the machine into the one DeviceFacts that Device() hands out.
 * ProbeMachine keeps the default language and system names where SDL or uname has no answer.
 * LoadUniqueId settles the id from its file, else from the known guests, else from a new GUID, and
 * needs dataFolder set beforehand, since the file lies there. WriteId replaces that file by way of
 * a draft, so a write that fails leaves the old one as it was.
 */
#include "platform/device.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>

#include "base/files.h"
#include "base/global.h"
#include "base/log.h"
#include "base/random.h"
#include "base/strings.h"
#include "engine/files/own_file.h"
#include "platform/disk_flush.h"

namespace platform {
namespace {

// On these a 1920x1080 screen measures 5, 10 and 55 inches.
constexpr float kPhoneDpi = 440;
constexpr float kTabletDpi = 220;
constexpr float kTvDpi = 40;

std::string LanguageName(std::string_view code, std::string_view country) {
    // Every country but CN and SG, and no country at all, gives the traditional script: zh with TW
    // and zh alone are both ChineseTraditional.
    if (code == "zh") return country == "CN" || country == "SG" ? "ChineseSimplified" : "ChineseTraditional";

    constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"en", "English"},  {"vi", "Vietnamese"}, {"id", "Indonesian"}, {"fil", "Filipino"},
        {"tl", "Filipino"}, {"th", "Thai"},       {"ru", "Russian"},    {"pt", "Portuguese"},
    };
    for (const auto& [knownCode, name] : kNames) {
        if (knownCode == code) return std::string(name);
    }
    return "Unknown";
}

void ProbeLanguage(DeviceFacts& facts) {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), &SDL_free);
    // SDL ends the list with an entry that has no language, so an empty list stops here too and
    // the defaults stay. Only the first entry, the most preferred, is read.
    if (!locales || !locales->language) return;

    const std::string language = locales->language;
    const std::string country = locales->country ? locales->country : "";
    if (language == "C" || language == "POSIX") return;
    facts.systemLanguage = LanguageName(language, country);
    // pt with BR gives pt-BR, and vi alone gives vi. The locale is set even where the name is
    // Unknown, as for fr with FR.
    facts.locale = country.empty() ? language : language + "-" + country;
}

bool IsDeviceId(std::string_view text) {
    // isxdigit is undefined for a negative char, which a damaged file may hold, hence the cast.
    const auto isHex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    return text.size() == 32 && std::ranges::all_of(text, isHex);
}

// Beside the file, on the disk, and renamed into place.
void WriteId(const std::filesystem::path& file, const std::string& id) {
    namespace fs = std::filesystem;
    const fs::path draft = file.string() + ".new";
    // O_EXCL refuses a name that exists, so a draft left by an interrupted run has to go first.
    fs::remove(draft);
    const int written = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    const bool whole = written >= 0 && write(written, id.data(), id.size()) == static_cast<ssize_t>(id.size()) &&
                       FlushToDisk(written, draft) == 0;
    // Read before close, which may set errno itself.
    const int why = errno;
    if (written >= 0) close(written);
    if (!whole) throw fs::filesystem_error("cannot write", draft, std::error_code(why, std::generic_category()));
    // Only after the flush: renamed earlier, the name could lead to an empty file after a power
    // cut.
    fs::rename(draft, file);
    FlushFolder(file.parent_path());
}

}  // namespace

float DeviceFacts::Dpi() const {
    switch (kind) {
        case DeviceKind::Phone: return kPhoneDpi;
        case DeviceKind::Tablet: return kTabletDpi;
        case DeviceKind::Tv: return kTvDpi;
    }
    // Reached only if kind holds a value outside the enumerators.
    return kPhoneDpi;
}

DeviceFacts& Device() {
    return base::Global<DeviceFacts>();
}

void ProbeMachine(DeviceFacts& facts) {
    ProbeLanguage(facts);
    facts.processorCount = SDL_GetCPUCount();
    facts.memoryMegabytes = SDL_GetSystemRAM();
    if (utsname system{}; uname(&system) == 0) {
        facts.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
        facts.processor = system.machine;
    }
}

// The id is a guest's only sign-in: its file is the user's alone from its first moment and is on the disk before it
// is used, one that an older build left readable to others is made so, and no log line carries the id whole.
void LoadUniqueId(DeviceFacts& facts, const KnownGuests& knownGuests) {
    namespace fs = std::filesystem;
    constexpr fs::perms kPrivate = fs::perms::owner_read | fs::perms::owner_write;
    const fs::path file = facts.dataFolder / "device-id";
    const std::string kept(base::Trim(engine::ReadOwnFile(file).value_or("")));
    facts.uniqueId = IsDeviceId(kept) ? kept : "";
    base::HideInLog(facts.uniqueId);
    const std::vector<std::string> guests = knownGuests ? knownGuests() : std::vector<std::string>();
    const bool known = std::ranges::find(guests, facts.uniqueId) != guests.end();
    // With no guests on record nothing contradicts a well-formed id, so it stays; otherwise it
    // must be among them.
    if (!facts.uniqueId.empty() && (guests.empty() || known)) {
        // Mode 0644 leaves 0044 after the mask and becomes 0600; 0600 leaves nothing.
        if ((fs::status(file).permissions() & ~kPrivate) != fs::perms::none) {
            fs::permissions(file, kPrivate, fs::perm_options::replace);
        }
        return;
    }
    if (!guests.empty()) {
        base::LogWarning("[Device] the device's id was {}; it is the guest's that this device knows again",
                         kept.empty()             ? "missing or empty"
                         : facts.uniqueId.empty() ? "damaged"
                                                  : "one that it does not know");
    }
    // The dashes go because IsDeviceId accepts hexadecimal digits alone at the next start.
    facts.uniqueId = guests.empty() ? base::ReplaceAll(base::NewGuid(), "-", "") : guests.front();
    base::HideInLog(facts.uniqueId);
    WriteId(file, facts.uniqueId);
}

}  // namespace platform
