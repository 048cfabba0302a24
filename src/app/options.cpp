/*
 * Registers the launch options and checks their values, and works out where saves go by default.
 * CLI11 calls the readers while it parses, so a bad size or settings file throws from the parse
 * itself. LoadSettings lets a settings file through only when its JSON, its host and its key pass,
 * in that order. The host check rests on the small address readers above it, which judge the text
 * alone and look up no name.
 */
#include "app/options.h"

#include <CLI/App.hpp>
#include <array>
#include <cstdlib>

#include "base/build_info.h"
#include "base/files.h"
#include "base/json.h"
#include "base/strings.h"
#include "platform/rsa.h"

namespace game {
namespace {

constexpr int kLeastSide = 200;  // pixels
constexpr int kLongestSide = 8192;

// Takes "1280x720" as width 1280 and height 720. A missing or extra side, or one that is no
// number, counts as 0, which is below the least side and so ends in the same error as a size out
// of range.
void ReadSize(const std::string& text, LaunchOptions& options) {
    const std::vector<std::string> sides = base::Split(text, 'x');
    const auto side = [&](std::size_t index) {
        const int pixels = sides.size() == 2 ? base::ParseInt(sides[index]).value_or(0) : 0;
        if (pixels >= kLeastSide && pixels <= kLongestSide) return pixels;
        throw std::runtime_error(
            fmt::format("--size: expected WIDTHxHEIGHT, each from {} to {}, not '{}'", kLeastSide, kLongestSide, text));
    };
    options.width = side(0);
    options.height = side(1);
}

// An IPv4 address written as four numbers from 0 to 255, without the leading zeros that some readers take as octal.
std::optional<std::array<int, 4>> ReadIpv4(std::string_view name) {
    const std::vector<std::string> parts = base::Split(name, '.');
    if (parts.size() != 4) return std::nullopt;
    std::array<int, 4> address{};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        if (part.empty() || part.size() > 3 || (part.size() > 1 && part[0] == '0') ||
            !std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; })) {
            return std::nullopt;
        }
        address[i] = *base::ParseInt(part);
        if (address[i] > 255) return std::nullopt;
    }
    return address;
}

// This machine, and nothing that a name server could answer for: 127.0.0.0/8, [::1] or localhost.
bool IsLoopback(std::string_view name) {
    if (name == "[::1]" || base::EqualsIgnoreCase(name, "localhost")) return true;
    const auto address = ReadIpv4(name);
    // The four numbers must be the whole name: "127.0.0.1.example" has five parts, so it is no
    // address and is not taken for this machine.
    return address && (*address)[0] == 127;
}

// The back end hears the player's sign-in: plain http is for a server on this machine alone, as in the tests. Such a
// host is the machine, an optional port, and an optional path.
bool IsSafeHost(std::string_view host) {
    if (host.empty() || host.starts_with("https://")) return true;
    if (!host.starts_with("http://")) return false;
    const std::string_view rest = host.substr(std::string_view("http://").size());
    const std::string_view authority = rest.substr(0, rest.find('/'));
    // Finds the colon before the port. An address in brackets has colons of its own, so the search
    // is for "]:": in "[::1]:8080" that is at 4, and the colon at 5. Without a port, find gives
    // npos, and adding 1 wraps it to 0; rfind gives npos itself. Hence the two tests below.
    const std::size_t portAt = authority.starts_with('[') ? authority.find("]:") + 1 : authority.rfind(':');
    if (portAt == 0 || portAt == authority.npos) return IsLoopback(authority);
    const std::optional<int> port = base::ParseInt(authority.substr(portAt + 1));
    // The digits are checked apart from the number, so a sign or a space is refused whatever
    // ParseInt makes of it.
    return IsLoopback(authority.substr(0, portAt)) && port && *port > 0 && *port < 65536 &&
           std::ranges::all_of(authority.substr(portAt + 1), [](char c) { return c >= '0' && c <= '9'; });
}

std::filesystem::path DataHome() {
    // A relative XDG_DATA_HOME is passed over, as the saves would then move with the folder that
    // the game is started from.
    if (const char* home = std::getenv("XDG_DATA_HOME"); home && *home == '/') return home;
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local/share";
    throw std::runtime_error("there is no home folder to save in: give --data-dir");
}

}  // namespace

void AddLaunchOptions(CLI::App& commandLine, LaunchOptions& options) {
    // The readers run after this function has returned, and write through the reference, so the
    // options must live until the parse is done.
    const auto add = [&](const char* name, const char* value, const char* help,
                         const std::function<void(const std::string&)>& read) {
        commandLine.add_option_function<std::string>(name, read, help)->type_name(value);
    };
    add("--data-dir", "DIR", "Where saves and logs are kept", [&](auto& text) { options.dataFolder = text; });
    add("--settings", "FILE", "A JSON file that overrides the shipped settings",
        [&](auto& text) { options.settings = LoadSettings(text); });
    add("--size", "WxH", "The size of the window in pixels", [&](auto& text) { ReadSize(text, options); });
    add("--install-referrer", "TEXT", "The referrer that the store hands over with the install, as ref_code=CODE",
        [&](auto& text) { options.installReferrer = text; });
    commandLine.set_version_flag("--version", fmt::format("Verdimere {}", base::Version()));
}

platform::GameSettings LoadSettings(const std::filesystem::path& file) {
    // A folder counts as unreadable, since some systems let one be opened like a file. This error
    // already names the file and is thrown outside the try below, so the name is not added twice.
    const auto text = std::filesystem::is_directory(file) ? std::nullopt : base::ReadFile(file);
    if (!text) throw std::runtime_error(fmt::format("{}: cannot read the settings", file.string()));
    try {
        auto settings = base::FromJsonText<platform::GameSettings>(*text, base::JsonMode::Strict);
        while (settings.host.ends_with('/')) settings.host.pop_back();
        if (!IsSafeHost(settings.host)) {
            throw base::JsonError(fmt::format(
                "host: \"{}\" must begin with https:// (plain http:// is only for this machine)", settings.host));
        }
        // Every request is signed with the key: without one that reads, nothing could be sent.
        if ((!settings.host.empty() || !settings.publicKey.empty()) &&
            !platform::MyRSA::IsPublicKey(settings.publicKey)) {
            throw base::JsonError(
                fmt::format("publicKey: expected the back end's RSA public key of at least {} bits, in Base64",
                            platform::MyRSA::kLeastKeyBits));
        }
        return settings;
    } catch (const base::JsonError& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

std::filesystem::path DefaultDataFolder(platform::Environment environment) {
    if (environment == platform::Environment::PRODUCTION) return DataHome() / "verdimere";
    // The production folder has no suffix; another environment's name is added in lower case, so
    // their saves stay apart.
    return DataHome() / ("verdimere-" + base::ToLower(base::EnumName(environment)));
}

}  // namespace game
