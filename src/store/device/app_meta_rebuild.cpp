// The device-wide database holds little that the saves cannot give again: its accounts are the saves in the users'
// folder. One that is damaged is set aside and made afresh, and the guest's save is given its account again, so that
// a damaged database locks the guest out of no garden.
#include "store/device/app_meta_rebuild.h"

#include <algorithm>
#include <cctype>

#include "base/calendar.h"
#include "base/global.h"
#include "base/log.h"
#include "platform/device.h"
#include "store/device/app_meta_store.h"
#include "store/logic/compact_guid.h"
#include "store/schema/migration.h"
#include "store/schema/schema_bootstrap.h"
#include "store/sql/row_mapping.h"

namespace game::AppMetaRebuild {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kGuestPrefix = "guest_";

struct State {
    bool setAside = false;  // since the player was last told
};

struct Save {
    std::string dbName;
    std::int64_t revision = -1;  // how much was played on it; -1 when it cannot be read
};

bool IsSaveName(std::string_view name, std::string_view prefix) {
    constexpr size_t kDigits = 32;
    const auto isHex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    if (!name.starts_with(prefix) || !name.ends_with(".db") || name.size() != prefix.size() + kDigits + 3) return false;
    return std::ranges::all_of(name.substr(prefix.size(), kDigits), isHex);
}

// An empty save is damaged, and the database would drop the journal that may still hold it: it is not opened.
std::int64_t RevisionOf(const fs::path& file) {
    try {
        if (fs::file_size(file) == 0) return -1;
        SqlConnection save(file);
        return save.Scalar("SELECT local_rev FROM snapshot_meta WHERE id = 1;").AsInt64();
    } catch (const std::exception& error) {
        base::LogWarning("[AppMetaStore] the save {} could not be read as its account was made again: {}",
                         file.filename().string(), error.what());
        return -1;
    }
}

std::vector<Save> GuestSaves() {
    std::vector<Save> saves;
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::directory_iterator(SchemaBootstrap::UsersDirPath(), missing)) {
        const std::string name = entry.path().filename().string();
        if (IsSaveName(name, kGuestPrefix)) {
            saves.push_back({name, RevisionOf(entry.path())});
        } else if (name.ends_with(".db")) {
            base::LogWarning("[AppMetaStore] {} is not given its account again: a provider's id is kept only here",
                             name);
        }
    }
    std::ranges::sort(saves, [](const Save& a, const Save& b) {
        return a.revision != b.revision ? a.revision > b.revision : a.dbName < b.dbName;
    });
    return saves;
}

// A device has one guest, whose id is the device's: it is given the save played the most. The id is a new one when
// the device's own was lost too, and the device takes it then.
void GiveTheGuestItsSave(SqlConnection& connection) {
    const std::vector<Save> saves = GuestSaves();
    if (saves.empty()) return;
    const std::string& deviceId = platform::Device().uniqueId;
    const std::string guest = deviceId.empty() ? NewCompactGuid() : deviceId;
    connection.RunInTransaction(WriteKind::Aside, [&] {
        InsertRow(connection, UserAccountRow{.ExternalId = guest,
                                             .UserType = "GUEST",
                                             .DbName = saves.front().dbName,
                                             .LastLoginDate = base::UnixNowMs(),
                                             .SaveMade = 1});
        connection.Execute("INSERT OR REPLACE INTO active_session (id, user_id, last_active_at) VALUES (1, ?, ?);",
                           {guest, base::UnixNowMs()});
    });
    base::Log("[AppMetaStore] the guest's account was made again for its save {} ({} other guest save(s) left aside)",
              saves.front().dbName, saves.size() - 1);
}

// With its journal, under a name that no earlier copy has.
void SetAside(const fs::path& file) {
    const fs::path aside = SchemaBootstrap::SetAside(file);
    base::Global<State>().setAside = true;
    base::LogWarning("[AppMetaStore] the device's database was damaged and has been set aside as {}",
                     aside.filename().string());
}

// Only reads.
bool IsOurs(const fs::path& file) {
    SchemaBootstrap::Layout layout = SchemaBootstrap::Layout::Ours;
    SchemaBootstrap::LookInto(file, [&](SqlConnection& database) {
        layout = SchemaBootstrap::LayoutOf(database, MigrationRegistry::AppMeta());
    });
    switch (layout) {
        case SchemaBootstrap::Layout::Ours:
        case SchemaBootstrap::Layout::Empty: return true;  // a kill as an older build made it: nothing in it yet
        case SchemaBootstrap::Layout::Newer: throw MadeByNewerVersion(file);
        case SchemaBootstrap::Layout::Foreign: break;
    }
    base::LogError("[AppMetaStore] {} is not the device's database of this game", file.filename().string());
    return false;
}

}  // namespace

void RefuseANewerLayout() {
    const fs::path file = SchemaBootstrap::AppMetaPath();
    std::error_code unknown;
    if (!fs::is_regular_file(file, unknown) || fs::file_size(file, unknown) == 0 || unknown) return;
    try {
        IsOurs(file);
    } catch (const MadeByNewerVersion&) {
        throw;
    } catch (const StoreError& error) {
        base::LogWarning("[AppMetaStore] the device's database could not be looked at before the launch: {}",
                         error.what());
    }
}

// One that is empty, or something else in its place, is set aside as a damaged one is. The new one has the guest's
// account before it takes its name, or a kill in between would leave the guest without it.
std::unique_ptr<SqlConnection> OpenOrRebuild() {
    const fs::path file = SchemaBootstrap::AppMetaPath();
    std::error_code unknown;
    const fs::file_status status = fs::status(file, unknown);
    if (std::error_code missing; fs::is_regular_file(status) && fs::file_size(file, missing) > 0 && !missing) {
        try {
            if (IsOurs(file)) {
                if (auto connection = SchemaBootstrap::OpenAppMeta(); SchemaBootstrap::IsWhole(*connection))
                    return connection;
            }
        } catch (const MadeByNewerVersion&) {
            throw;
        } catch (const StoreError& error) {
            if (error.trouble) throw;
            base::LogError("[AppMetaStore] {}", error.what());
        }
        SetAside(file);
    } else if (fs::exists(status)) {
        SetAside(file);
    }
    return SchemaBootstrap::OpenAppMeta(GiveTheGuestItsSave);
}

bool TakeNotice() {
    return std::exchange(base::Global<State>().setAside, false);
}

}  // namespace game::AppMetaRebuild
