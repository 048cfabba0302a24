#include "engine/preferences/preferences.h"

#include "base/disk_full.h"
#include "base/file_writer.h"
#include "base/files.h"
#include "base/global.h"
#include "base/json.h"
#include "base/log.h"
#include "base/written.h"
#include "engine/files/own_file.h"
#include "engine/scene/frame.h"

namespace engine::Preferences {
namespace {

template <class T>
using Table = std::map<std::string, T, std::less<>>;

// One table a type, so that the float 1 is still a float when it is read back.
struct Values {
    Table<int> ints;
    Table<float> floats;
    Table<std::string> strings;
    FIELDS(ints, floats, strings);
};

struct Store {
    Values values;
    std::filesystem::path file;
    bool changed = false;
};

base::FileWriter& Writer() {
    return base::Global<base::FileWriter>();
}

Store& TheStore() {
    return base::Global<Store>();
}

Values& TheValues() {
    return TheStore().values;
}

template <class T>
T Get(const Table<T>& table, std::string_view key, T fallback) {
    const auto found = table.find(key);
    return found == table.end() ? fallback : found->second;
}

template <class T>
void Set(Table<T>& table, std::string_view key, T value) {
    const auto found = table.find(key);
    if (found != table.end() && found->second == value) return;

    DeleteKey(key);
    table.emplace(key, std::move(value));
    TheStore().changed = true;
}

// What JSON cannot hold would make the whole file unreadable, and cost the player every other value.
bool IsStorable(std::string_view key, std::string_view value) {
    try {
        base::ParseJson(base::JsonText(base::JsonArray{std::string(key), std::string(value)}));
        return true;
    } catch (const base::JsonError&) {
        return false;
    }
}

// On the main thread. False when a save failed.
bool RaiseFailures() {
    const std::vector<base::FileWriter::Failure> failures = Writer().TakeFailures();
    for (const base::FileWriter::Failure& failure : failures) {
        if (failure.file == TheStore().file) TheStore().changed = true;  // to be written by the next save
        // A full disk is the device's state, which the player is told of, and no fault of the game's.
        if (base::IsDiskFull(failure.why)) {
            base::LogWarning("[Preferences] not saved, the disk being full: {}", failure.what);
        } else {
            base::ReportFailure("Preferences", failure.what);
        }
        // The change stays in memory and goes with the next save: its refusal loses nothing done.
        base::OnWriteRefused().Raise({base::TroubleOf(failure.why), base::WriteKind::Aside});
    }
    return failures.empty();
}

const FrameSystem kFailuresRaised(Phase::Input, [] { RaiseFailures(); });

void SetAside(const std::filesystem::path& file, std::string_view problem) {
    const std::filesystem::path aside = file.string() + ".damaged";
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    base::LogWarning("[Preferences] {} is damaged ({}); {}", file.string(), problem,
                     error ? "it could not be set aside: " + error.message() : "set aside as " + aside.string());
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    return Get(TheValues().ints, key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Get(TheValues().floats, key, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(TheValues().strings, key, std::string(fallback));
}

bool HasKey(std::string_view key) {
    const Values& values = TheValues();
    return values.ints.contains(key) || values.floats.contains(key) || values.strings.contains(key);
}

void SetInt(std::string_view key, int value) {
    Set(TheValues().ints, key, value);
}

void SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) return base::ReportFailure("Preferences", fmt::format("{} is not a finite number", key));
    Set(TheValues().floats, key, value);
}

void SetString(std::string_view key, std::string_view value) {
    if (!IsStorable(key, value)) return base::ReportFailure("Preferences", fmt::format("{} is not UTF-8 text", key));
    Set(TheValues().strings, key, std::string(value));
}

void DeleteKey(std::string_view key) {
    if (!HasKey(key)) return;
    base::ForEachField(TheValues(), [name = std::string(key)](std::string_view, auto& table) { table.erase(name); });
    TheStore().changed = true;
}

void DeleteAll() {
    TheValues() = {};
    TheStore().changed = true;
}

void Save() {
    Store& store = TheStore();
    if (!store.changed || store.file.empty()) return;
    Writer().Hand(store.file, base::ToJsonText(store.values));
    store.changed = false;
}

// A save still being written may yet fail: its failure marks the changes to be written again, here and now, for
// after a pause or the end of the run there may be no next save.
bool SaveAndWait() {
    Writer().Wait();
    RaiseFailures();
    Save();
    Writer().Wait();
    return RaiseFailures();
}

void Open(const std::filesystem::path& file) {
    Writer().Wait();
    RaiseFailures();
    Store& store = TheStore();
    store = {.file = file};
    if (std::error_code ignored; !std::filesystem::exists(file, ignored)) return;

    const std::optional<std::string> text = engine::ReadOwnFile(file);
    if (!text) return SetAside(file, "it cannot be read");
    try {
        store.values = base::FromJsonText<Values>(*text);
    } catch (const base::JsonError& error) {
        SetAside(file, error.what());
    }
}

std::string PeekString(const std::filesystem::path& file, std::string_view key, std::string_view fallback) {
    Writer().Wait();
    try {
        return Get(base::FromJsonText<Values>(engine::ReadOwnFile(file).value_or("")).strings, key,
                   std::string(fallback));
    } catch (const base::JsonError&) {
        return std::string(fallback);
    }
}

}  // namespace engine::Preferences
