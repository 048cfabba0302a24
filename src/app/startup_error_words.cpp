/*
 * Words the start-up error for the dialog: a heading, the cause, and the folder where that helps.
 * The type of the exception picks the cause, and the texts are then looked up in the player's
 * language. An English version is made before anything that may fail, and is the answer when a
 * text is missing or a lookup throws.
 */
#include "app/startup_error_words.h"

#include <algorithm>

#include "app/game.h"
#include "base/named_enum.h"
#include "core/text/localization_manager.h"
#include "core/text/texts.h"
#include "engine/preferences/preferences.h"
#include "platform/device.h"
#include "platform/folder_lock.h"
#include "store/schema/schema_bootstrap.h"

namespace game {
namespace {

// The saved choice is only read: another copy of the game may be using the folder.
Language PlayersLanguage(const LaunchOptions& options) {
    const std::string saved =
        engine::Preferences::PeekString(DataFolderOf(options) / "preferences.json", kLanguageSaveKey);
    // A saved value that names no language, or none saved at all, leaves the choice to the
    // system's language.
    return base::ParseEnum<Language>(saved).value_or(
        LocalizationManager::MapSystemLanguage(platform::Device().systemLanguage));
}

// Unwritable leaves the switch for the last return, which also serves a value outside the enum.
std::string_view KeyOf(platform::FolderError::Cause cause) {
    switch (cause) {
        case platform::FolderError::Cause::Full: return "STARTUP_FOLDER_FULL";
        case platform::FolderError::Cause::InUse: return "STARTUP_FOLDER_IN_USE";
        case platform::FolderError::Cause::Blocked: return "STARTUP_FOLDER_BLOCKED";
        case platform::FolderError::Cause::Link: return "STARTUP_FOLDER_LINK";
        case platform::FolderError::Cause::Unwritable: break;
    }
    return "STARTUP_FOLDER_READ_ONLY";
}

}  // namespace

StartupErrorWords WordStartupError(const LaunchOptions& options, const std::exception& error) {
    // Made outside the try, so that both ways of giving up below have it to return.
    const StartupErrorWords english{fmt::format("Verdimere could not start.\n\n{}", error.what()), "OK"};
    try {
        const auto* folder = dynamic_cast<const platform::FolderError*>(&error);
        const bool newer = dynamic_cast<const MadeByNewerVersion*>(&error) != nullptr;
        const std::string_view cause = folder  ? KeyOf(folder->cause)
                                       : newer ? "STARTUP_NEWER_VERSION"
                                               : "STARTUP_FAILED";
        // Checked together before any is used, so the dialog does not mix translated lines with
        // missing ones. The cause may repeat the first key, which does no harm.
        const std::initializer_list<std::string_view> keys = {"STARTUP_FAILED", "STARTUP_FOLDER", "OK", cause};
        if (!std::ranges::all_of(keys, HasText)) return english;

        const Language language = PlayersLanguage(options);
        std::string text = TrIn(language, "STARTUP_FAILED") + "\n\n";
        if (folder || newer) {
            // A folder error carries its own path. The error about a newer version is not asked
            // for one, so the folder is worked out again from the options and made absolute for
            // the player to find.
            const std::string path =
                folder ? folder->folder.string() : std::filesystem::absolute(DataFolderOf(options)).string();
            const std::string file = folder ? folder->file.string() : "";
            text += FillPlaceholders(TrIn(language, cause), {&file, 1}) + "\n\n" +
                    FillPlaceholders(TrIn(language, "STARTUP_FOLDER"), {&path, 1});
        } else {
            text += error.what();  // the system's own words
        }
        return {text, TrIn(language, "OK")};
    } catch (const std::exception&) {
        return english;
    }
}

}  // namespace game
